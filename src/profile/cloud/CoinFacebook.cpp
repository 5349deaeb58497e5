/*
 * Plays a coin's short life from Start: a random hop, a delayed shrink, then its removal.
 */
#include "profile/cloud/CoinFacebook.h"

#include "engine/base/Random.h"
#include "toolkit/QLTween.h"

void CoinFacebook::Start() {
    const float delay = Random::Range(0.7f, 1.2f);
    const Vec3 hop{Random::Range(-spread, spread), Random::Range(-0.2f, spread), 0};
    QLTween::MoveTo(object(), {object().position() + hop, 0.5f, 0, QLTween::EaseType_easeOutQuad, false});
    QLTween::ScaleOut(object(), 0.2f, delay, QLTween::EaseType_linear);
    // One second after the shrinking begins, which leaves it time to play out.
    object().Destroy(delay + 1);
}
