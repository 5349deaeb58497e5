#pragma once

#include "engine/Names.h"

// Switches the button on the same object on or off and cross-fades its label to match.
class ButtonTextFader : public engine::Component {
public:
    Ref<Text> buttonText;
    Color activeColor, inactiveColor;
    float fadeDuration = 0.1f;

    void SetInteractible(bool isInteractible);

    void OnCreate() override;

private:
    Sequence CrossFade(Color target);

    Ref<Button> button;
    SequenceHandle crossFade;
};
