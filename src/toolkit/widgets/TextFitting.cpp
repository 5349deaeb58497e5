/*
 * Two components size an object to its text, one by width in its update, the other by height in an
 * endless sequence.
 */
#include "toolkit/widgets/TextFitting.h"

#include "engine/ui/Text.h"

void TextSizeFitter::Start() {
    rt = object();
    txt = object().Get<Text>();
    offsetY = 0;
    Update();
}

void TextSizeFitter::Update() {
    currentAmountOfChars = int(txt->text().size());
    currentWidth = txt->preferredWidth() + offsetY;
    rt->SetSizeDelta({currentWidth, rt->sizeDelta().y});
}

void UITextBestFitWithoutCutting::Start() {
    text = object().Get<Text>();
    StartSequence(KeepFitting());
}

Sequence UITextBestFitWithoutCutting::KeepFitting() {
    while (true) {
        co_await NextFrame();
        const float letters = text->fittedSize();
        // With letters 20 high, a height of 40 is cut to 20, while 39 stays.
        if (object().size().y >= 2 * letters) object().SetSizeDelta({object().sizeDelta().x, letters});
    }
}
