/*
 * Shows a switch as on or off by swapping its picture, its optional icon and its label, which goes
 * through the virtual LabelFor so that a subclass can choose the wording.
 */
#include "meta/options/OnOffButton.h"

#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void OnOffButton::Set(bool on) {
    object().Get<Image>().sprite = on ? OnSprite : OffSprite;
    if (icon) icon->sprite = on ? OnIcon : OffIcon;
    const std::string label = LabelFor(on ? OnText : OffText);
    if (buttonText) {
        buttonText->SetText(label);
    } else if (buttonTextTM) {
        buttonTextTM->SetText(label);
    }
    if (!buttonTextTMOff) return;
    buttonTextTMOff->SetText(label);
    buttonTextTMOff->SetActive(!on);
    // Reached only with a buttonTextTMOff, which therefore needs a buttonTextTM beside it.
    buttonTextTM->SetActive(on);
}

std::string OnOffButton::LabelFor(const std::string& text) const {
    return engine::Translate(text);
}
