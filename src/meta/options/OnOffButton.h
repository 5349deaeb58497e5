#pragma once

#include <string>

#include "engine/Names.h"

// The two looks of a switch: a picture on its own object, and a translated label.
class OnOffButton : public engine::Component {
public:
    Sprite OnSprite, OffSprite;
    Ref<Image> icon;  // optional: the symbol of what it switches, which shows the state as well
    Sprite OnIcon, OffIcon;
    std::string OnText, OffText;  // terms
    Ref<Text> buttonText;
    Ref<RichText> buttonTextTM;     // used when there is no buttonText
    Ref<RichText> buttonTextTMOff;  // optional; takes the place of buttonTextTM while off

    void On() { Set(true); }
    void Off() { Set(false); }
    void Set(bool on);

protected:
    virtual std::string LabelFor(const std::string& text) const;
};

// The debug panels' switch, whose labels are shown as typed.
class OnOffButtonDebug : public OnOffButton {
protected:
    std::string LabelFor(const std::string& text) const override { return text; }
};
