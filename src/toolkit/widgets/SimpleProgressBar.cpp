/*
 * Shows a fraction from 0 to 1 by the object's horizontal scale, set at once or tweened; height
 * and depth stay at 1.
 */
#include "toolkit/widgets/SimpleProgressBar.h"

#include <fmt/core.h>

#include "toolkit/QLTween.h"

void SimpleProgressBar::SetProgress(float perc, bool animate, float animationTime) {
    if (animate) {
        QLTween::ScaleTo(object(), {perc, 1, 1, animationTime, 0, QLTween::EaseType_easeOutQuad, true});
    } else {
        object().SetLocalScale({perc, 1, 1});
    }
}

void SimpleProgressBar::AnimToProgress(float fromPerc, float toPerc, float time, float delay) {
    Log::Info(fmt::format("fromPerc: {}", fromPerc));
    Log::Info(fmt::format("toPerc: {}", toPerc));
    // Set before the tween, so the bar stands at its start value during the delay.
    object().SetLocalScale({fromPerc, 1, 1});
    QLTween::ScaleTo(object(), {toPerc, 1, 1, time, delay, QLTween::EaseType_easeInOutQuad, true});
}
