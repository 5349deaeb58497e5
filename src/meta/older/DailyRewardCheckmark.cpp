/*
 * Shows a tile as collected or open, and cross-fades between the two. Both animations first switch
 * on all the parts through ShowParts and only then set the starting alphas, since ShowParts makes
 * the tile opaque.
 */
#include "meta/older/DailyRewardCheckmark.h"

#include "engine/ui/Text.h"
#include "toolkit/ColorTool.h"
#include "toolkit/QLTween.h"
#include "toolkit/sound/SoundManager.h"

void DailyRewardCheckmark::ShowParts(bool collected, bool open) {
    // An earlier opening may have left some of them faded out.
    ColorTool::SetAlpha(object(), 1);
    image->SetActive(collected);
    greenText->SetActive(collected);
    whiteText->SetActive(open);
}

// With the default delay of 1, the mark lands at 1.25 seconds and the captions have changed over
// at 1.3.
void DailyRewardCheckmark::ShowInAnimation() {
    ShowParts(true, true);
    QLTween::FadeOut(image, 0.01f, 0, QLTween::EaseType_linear, 0);
    image->SetLocalScale(1.8f);
    QLTween::ScaleIn(image, 0.25f, tweenDelay, QLTween::EaseType_easeOutBack);
    QLTween::FadeIn(image, 0.25f, tweenDelay, QLTween::EaseType_linear, 1);
    SoundManager::instance->PlaySoundWithDelay(SoundManager::snd_GetStar1, tweenDelay);
    ColorTool::SetAlpha(greenText->object(), 0);
    QLTween::FadeIn(greenText->object(), 0.25f, tweenDelay + 0.05f, QLTween::EaseType_linear, 1);
    QLTween::FadeOut(whiteText->object(), 0.25f, tweenDelay + 0.05f, QLTween::EaseType_linear, 0);
}

void DailyRewardCheckmark::ShowOutAnimation(float delay) {
    ShowParts(true, true);
    // Only the open caption starts clear; the mark and the collected caption are what fades away.
    ColorTool::SetAlpha(whiteText->object(), 0);
    QLTween::FadeOut(image, 0.5f, delay, QLTween::EaseType_linear, 0);
    QLTween::FadeOut(greenText->object(), 0.5f, delay, QLTween::EaseType_linear, 0);
    QLTween::FadeIn(whiteText->object(), 0.5f, delay, QLTween::EaseType_linear, 1);
}
