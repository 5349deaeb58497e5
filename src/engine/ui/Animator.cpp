/*
 * Plays keyframed animations by name: Update moves time_ on by scaled time and writes the tracks
 * and the sprite frame for that moment onto the object. current_ is either empty or a name that
 * Define stored, which is why at() finds it. Play on an active component and OnEnable also write
 * at once, without waiting for the next Update.
 */
#include "engine/ui/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "engine/time/PassingMotion.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

// Needs at least one key, in rising order of time. Before the first key or after the last, the
// nearest value holds. Keys that share a time make a jump and no division by zero, because
// upper_bound puts after strictly later than before. Smoothed, a quarter of the way gives about
// 0.156.
float Sample(const Animation::Track& track, float time) {
    const auto after = std::ranges::upper_bound(track.keys, time, {}, &Animation::Key::time);
    if (after == track.keys.begin()) return after->value;
    const Animation::Key& before = *(after - 1);
    if (after == track.keys.end()) return before.value;
    const float t = (time - before.time) / (after->time - before.time);
    return Lerp(before.value, after->value, track.smooth ? t * t * (3 - 2 * t) : t);
}

void Set(Object& object, Animation::Property property, float value) {
    using enum Animation::Property;
    const Vec3 scale = object.localScale();
    switch (property) {
        case X: object.SetAnchoredPosition({value, object.anchoredPosition().y}); break;
        case Y: object.SetAnchoredPosition({object.anchoredPosition().x, value}); break;
        case Scale: object.SetLocalScale(value); break;
        case ScaleX: object.SetLocalScale({value, scale.y, scale.z}); break;
        case ScaleY: object.SetLocalScale({scale.x, value, scale.z}); break;
        case Angle: object.SetLocalEulerAngles({0, 0, value}); break;
        case Alpha:
            object.Visit([value](Object& each) {
                if (each.graphic()) each.graphic()->color.a = value;
            });
            break;
    }
}

}  // namespace

Animator& Animator::Define(std::string name, Animation animation, bool mayBeDefault) {
    // current_ is set too, so the default plays without a call to Play.
    if (default_.empty() && mayBeDefault) current_ = default_ = name;
    animations_[std::move(name)] = std::move(animation);
    return *this;
}

void Animator::Play(const std::string& name, float normalizedTime) {
    const auto found = animations_.find(name);
    if (found == animations_.end()) {
        Log::Error(object().path() + " has no animation " + name);
        return;
    }
    current_ = name;
    // Only Play records names, so the default's automatic run does not count as an earlier one.
    again_ = !played_.insert(name).second;
    time_ = normalizedTime * found->second.duration;
    finished_ = false;
    if (isActiveAndEnabled()) Apply(found->second);
}

void Animator::OnEnable() {
    if (!current_.empty() && !finished_) Apply(animations_.at(current_));
}

void Animator::OnDisable() {
    // Here only the component was switched off, so the state stays for OnEnable to resume.
    if (activeInHierarchy()) return;
    current_ = default_;
    time_ = 0;
    finished_ = false;
    played_.clear();
    again_ = false;
}

void Animator::Update() {
    if (current_.empty() || finished_) return;
    const Animation& animation = animations_.at(current_);
    time_ += Time::deltaTime() * speed;
    finished_ = !animation.loop && time_ >= animation.duration;
    // Played once, it passes; played again and again without the player, as a badge that glows every few seconds, it
    // is one of the screen's idle loops.
    if (!animation.loop && !again_ && speed != 0) PassingMotion::Note();
    // Keeps the overshoot: 1.05 in a loop of 1 second goes on from 0.05.
    if (animation.loop && time_ >= animation.duration) time_ = std::fmod(time_, animation.duration);
    Apply(animation);
}

void Animator::Apply(const Animation& animation) {
    for (const Animation::Track& track : animation.tracks) {
        if (!track.keys.empty()) Set(object(), track.property, Sample(track, time_));
    }
    if (animation.frames.empty()) return;
    const int count = int(animation.frames.size());
    // With 4 frames over 1 second, 0.6 shows index 2; the clamp covers a time at or past the end.
    object().Get<Image>().sprite =
        animation.frames.at(std::clamp(int(time_ / animation.duration * float(count)), 0, count - 1));
}

}  // namespace engine
