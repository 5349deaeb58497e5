/*
 * Plays out a reward's whole life from Start: the moves, the fade or shrink, and the destruction
 * are all scheduled at once, with no Update. The flying kinds share Fly, whose returned delay is
 * the base for their later times, so these must be kept in step with the flight time passed in.
 */
#include "gamescreen/FlyingRewards.h"

#include "engine/base/Random.h"
#include "engine/text/Strings.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Text.h"
#include "toolkit/QLTween.h"
#include "toolkit/sound/SoundManager.h"

void AddCoinsLabel::Start() {
    textLabel->SetText("+" + engine::FormatNumber(coinsAmount));
    QLTween::MoveTo(object(), {object().position() + Vec3{0, 0.5f, 0}, 2, 0, QLTween::EaseType_easeOutQuad, false});
    // The fade begins at 1.5 s and lasts 0.5 s, ending as the rise does and the object is
    // destroyed.
    QLTween::FadeOut(object(), 0.5f, 1.5f, QLTween::EaseType_linear, 0);
    object().Destroy(2);
}

float FlyingReward::Fly(float scatterTime, float flightTime, std::string_view flightEase) {
    // The shortest random delay equals the usual scatter time of 0.25 s, so the scatter is over
    // before the flight begins.
    const float delay = endDelay == kRandomDelay ? Random::Range(0.25f, 0.75f) : endDelay;
    const Vec3 start = object().position();
    if (spread != 0) {
        const Vec3 scatter{Random::Range(-spread, spread), Random::Range(-spread, spread), 0};
        QLTween::MoveTo(object(), {start + scatter, scatterTime, 0, QLTween::EaseType_easeOutQuad, false});
    }
    // The screen that held the target may have closed meanwhile; the reward then vanishes where it is.
    if (const Object* target = targetPosGOName.empty() ? nullptr : Scene::Find(targetPosGOName)) {
        // Landing points vary sideways by up to a quarter unit; the reward keeps its own depth,
        // not the target's.
        const Vec3 goal{target->position().x + Random::Range(-0.25f, 0.25f), target->position().y, start.z};
        QLTween::MoveTo(object(), {goal, flightTime, delay, flightEase, false});
    }
    // Returned even without a target, so the caller still removes the object on time.
    return delay;
}

void UICoin::Start() {
    object().Get<Animator>().Play("CoinAnimation", Random::Value());
    const float delay = Fly(spreadSpeed, 1, QLTween::EaseType_easeInOutQuad);
    // Shrinks during the last 0.2 s of the one-second flight.
    QLTween::ScaleOut(object(), 0.2f, delay + 0.8f, QLTween::EaseType_linear);
    object().Destroy(delay + 1);
}

void UIHorseshoe::Start() {
    const float delay = Fly(0.25f, 1, QLTween::EaseType_easeInOutQuad);
    QLTween::ScaleOut(object(), 0.2f, delay + 0.7f, QLTween::EaseType_linear);
    object().Destroy(delay + 1);
}

void UIHorseshoeGame::Start() {
    const float delay = Fly(0.25f, 1.5f, QLTween::EaseType_easeInBack);
    QLTween::FadeOut(object(), 0.25f, delay + 1.3f, QLTween::EaseType_linear, 0);
    // The clank falls at the end of the fade (1.3 + 0.25), just after the flight of 1.5 s has
    // landed.
    if (playClankSound) SoundManager::instance->PlaySoundWithDelay(SoundManager::snd_horseshoe_clank, delay + 1.55f);
    object().Destroy(delay + 2.25f);
}
