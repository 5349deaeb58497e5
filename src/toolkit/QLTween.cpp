/*
 * Turns a QLTweenObject into an engine tween and starts it on the target. The To, From and By
 * operations only choose a kind and a mode; Run has createHashtable convert the record, adds the
 * two and starts the tween. ScaleIn, ScaleOut, FadeIn and FadeOut build the record themselves and
 * then take the same path.
 */
#include "toolkit/QLTween.h"

namespace {

using Kind = engine::Tween::Kind;
using Mode = engine::Tween::Mode;

// Either extreme of float means "not given" and becomes an empty optional. Other values pass
// through, so 0 is a real target and not a gap.
std::optional<float> Given(float value) {
    if (value == QLTween::NULL_ || value == std::numeric_limits<float>::max()) return std::nullopt;
    return value;
}

// `hasTarget` is fixed when the action is made, because later a target that is gone looks the same
// as one that was never set. Without it, callbacks that have no target would be dropped too.
Action ToAction(const QLTweenObject::Callback& callback, Ref<Object> target, const std::any& params) {
    if (!callback) return {};
    return [callback, target, hasTarget = bool(target), params] {
        if (target || !hasTarget) callback(params);
    };
}

// The record carries neither kind nor mode, so both are filled in after the conversion.
void Run(Object& target, Kind kind, Mode mode, const QLTweenObject& tweenobject) {
    engine::Tween tween = QLTween::createHashtable(tweenobject);
    tween.kind = kind;
    tween.mode = mode;
    engine::StartTween(target, std::move(tween));
}

}  // namespace

engine::Tween QLTween::createHashtable(const QLTweenObject& tweenobject) {
    const QLTweenObject& given = tweenobject;
    const engine::Ease ease = engine::FindEase(given.easeType);
    // An empty name passes without a message. An unknown one is logged, and the tween still goes
    // ahead with the empty ease.
    if (!ease && !given.easeType.empty()) Log::Error("There is no ease named " + std::string(given.easeType));
    return {.x = Given(given.x),
            .y = Given(given.y),
            .z = Given(given.z),
            .alpha = Given(given.alpha),
            .time = given.time,
            .delay = given.delay,
            .ease = ease,
            .local = given.islocal,
            .onStart = ToAction(given.onstart, given.onstarttarget, given.onstartparams),
            .onUpdate = ToAction(given.onupdate, given.onupdatetarget, given.onupdateparams),
            .onComplete = ToAction(given.oncomplete, given.oncompletetarget, given.oncompleteparams)};
}

void QLTween::MoveTo(Object& target, const QLTweenObject& tweenobject) {
    Run(target, Kind::Move, Mode::To, tweenobject);
}
void QLTween::MoveFrom(Object& target, const QLTweenObject& tweenobject) {
    Run(target, Kind::Move, Mode::From, tweenobject);
}
void QLTween::MoveBy(Object& target, const QLTweenObject& tweenobject) {
    Run(target, Kind::Move, Mode::By, tweenobject);
}
void QLTween::ScaleTo(Object& target, const QLTweenObject& tweenobject) {
    Run(target, Kind::Scale, Mode::To, tweenobject);
}
void QLTween::ScaleFrom(Object& target, const QLTweenObject& tweenobject) {
    Run(target, Kind::Scale, Mode::From, tweenobject);
}
void QLTween::ScaleBy(Object& target, const QLTweenObject& tweenobject) {
    Run(target, Kind::Scale, Mode::By, tweenobject);
}
void QLTween::FadeTo(Object& target, const QLTweenObject& tweenobject) {
    Run(target, Kind::Fade, Mode::To, tweenobject);
}
void QLTween::FadeFrom(Object& target, const QLTweenObject& tweenobject) {
    Run(target, Kind::Fade, Mode::From, tweenobject);
}
void QLTween::RotateTo(Object& target, const QLTweenObject& tweenobject) {
    Run(target, Kind::Rotate, Mode::To, tweenobject);
}
void QLTween::RotateFrom(Object& target, const QLTweenObject& tweenobject) {
    Run(target, Kind::Rotate, Mode::From, tweenobject);
}
void QLTween::RotateBy(Object& target, const QLTweenObject& tweenobject) {
    Run(target, Kind::Rotate, Mode::By, tweenobject);
}

void QLTween::ScaleIn(Object& target, float time, float delay, std::string_view easeType) {
    ScaleTo(target, {1, 1, 1, time, delay, easeType, true});
}

void QLTween::ScaleOut(Object& target, float time, float delay, std::string_view easeType) {
    ScaleTo(target, {0, 0, 0, time, delay, easeType, true});
}

void QLTween::FadeIn(Object& target, float time, float delay, std::string_view easeType, float alpha) {
    // A fade has no use for coordinates, so they are marked as not given. Alpha is no constructor
    // parameter and has to be set afterwards.
    QLTweenObject fade(NULL_, NULL_, NULL_, time, delay, easeType, true);
    fade.alpha = alpha;
    FadeTo(target, fade);
}

// Only the alpha makes this a fade out: PopupMotion::Flare passes 0, while passing 1 would do the
// same as FadeIn.
void QLTween::FadeOut(Object& target, float time, float delay, std::string_view easeType, float alpha) {
    FadeIn(target, time, delay, easeType, alpha);
}

void QLTween::Stop(Object& target, bool stopTweenOnChildren) {
    engine::StopTweens(target, stopTweenOnChildren);
}
