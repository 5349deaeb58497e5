/*
 * Puts an object into its first state at once and leaves the rest to QLTween, so that during a
 * delay it doesn't show at its old scale or alpha.
 */
#include "toolkit/PopupMotion.h"

#include "toolkit/ColorTool.h"
#include "toolkit/QLTween.h"

void PopupMotion::ScaleIn(Object& content, float time, float delay) {
    content.SetLocalScale(0);
    QLTween::ScaleIn(content, time, delay, QLTween::EaseType_easeOutBack);
}

void PopupMotion::FadeIn(Object& backdrop, float time, float alpha, float delay) {
    ColorTool::SetAlpha(backdrop, 0);
    QLTween::FadeIn(backdrop, time, delay, QLTween::EaseType_linear, alpha);
}

// With a delay of 0 the rays reach full alpha at 0.25 and full size at 0.5, stand still until 1,
// then shrink and fade together over `leavingTime`.
void PopupMotion::Flare(Object& sunburst, float delay, float leavingTime) {
    sunburst.SetActive(true);
    sunburst.SetLocalScale(0);
    QLTween::ScaleIn(sunburst, 0.5f, delay, QLTween::EaseType_easeOutQuad);
    FadeIn(sunburst, 0.25f, 1, delay);
    QLTween::ScaleOut(sunburst, leavingTime, delay + 1, QLTween::EaseType_easeInQuad);
    QLTween::FadeOut(sunburst, leavingTime, delay + 1, QLTween::EaseType_linear, 0);
}

void PopupMotion::PopIn(Object& object, float fromScale, float time) {
    // Keeps a repeated call from restarting the spring on an object that is already on.
    if (object.activeSelf()) return;
    object.SetActive(true);
    object.SetLocalScale(fromScale);
    QLTween::ScaleIn(object, time, 0, QLTween::EaseType_easeOutElastic);
}
