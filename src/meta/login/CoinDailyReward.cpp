/*
 * Sends a coin to a random point nearby, shrinks it after about a second and destroys it once both
 * tweens have ended.
 */
#include "meta/login/CoinDailyReward.h"

#include "engine/base/Random.h"
#include "toolkit/QLTween.h"

void CoinDailyReward::OnCreate() {
    const float shown = Random::Range(0.85f, 1.1f);
    const Vec3 offset{Random::Range(-spread, spread), Random::Range(-spread, spread), 0};
    QLTween::MoveTo(object(), {object().position() + offset, 0.5f, 0, QLTween::EaseType_easeOutQuad, false});
    QLTween::ScaleOut(object(), 0.2f, shown, QLTween::EaseType_linear);
    object().Destroy(shown + 1);
}
