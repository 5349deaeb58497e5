/*
 * Flies a trophy to the counter with tweens that share one delay, then counts it and destroys the
 * object.
 */
#include "challenges/UITrophy.h"

#include "challenges/TrophyCounter.h"
#include "toolkit/QLTween.h"
#include "toolkit/sound/SoundManager.h"

void UITrophy::OnCreate() {
    counter = Scene::Get("TrophyAmountText").Get<TrophyCounter>();
    Move(0);
}

void UITrophy::Move(float delay) {
    constexpr float kFlightSeconds = 1, kScaleSeconds = 0.2f;
    // Only x and y come from the target; the trophy keeps its own depth.
    const Vec3 target = WithZ(Scene::Get(targetPosGOName).position().xy(), object().position().z);
    object().SetLocalScale(0);
    QLTween::ScaleIn(object(), kScaleSeconds, delay, QLTween::EaseType_linear);
    QLTween::MoveTo(object(), {target, kFlightSeconds, delay, QLTween::EaseType_easeInOutQuad, false});
    // Shrinking ends together with the flight: with no delay it runs from 0.8 to 1 second.
    QLTween::ScaleOut(object(), kScaleSeconds, delay + kFlightSeconds - kScaleSeconds, QLTween::EaseType_linear);
    After(delay + kFlightSeconds, [this] { Arrive(); });
    // This must stay later than Arrive, which runs at delay + 1 and still uses the component.
    object().Destroy(delay + 1.5f);
}

void UITrophy::Arrive() {
    counter->AddOne();
    SoundManager::instance->PlaySound(SoundManager::snd_trophy_collect);
}
