/*
 * Gives objects their idle motion by adding an Animator and defining one state on it. Spin, Pulse
 * and Bob differ only in the property and keys they hand to Looping, while Flipbook fills in
 * frames instead of a track. The turning and bobbing pieces at the end are pictures put together
 * with these.
 */
#include "engine/ui/Animator.h"
#include "scenes/kit/Kit.h"

namespace scenes {
namespace {

using engine::Animation;
using Property = Animation::Property;

Animator& Looping(Object& object, std::string name, float seconds, Animation::Track track) {
    return object.Add<Animator>().Define(std::move(name), {.duration = seconds, .tracks = {std::move(track)}});
}

// Ends on the value it starts from, so a repeat shows no jump.
std::vector<Animation::Key> ThereAndBack(float rest, float peak, float seconds) {
    return {{0, rest}, {seconds / 2, peak}, {seconds, rest}};
}

}  // namespace

Animator& Spin(Object& object, float secondsPerTurn) {
    // A full turn ends at the angle it began with, which hides the seam.
    return Looping(object, "Spin", secondsPerTurn, {Property::Angle, {{0, 0}, {secondsPerTurn, -360}}, false});
}

Animator& Pulse(Object& object, float scale, float seconds) {
    return Looping(object, "Pulse", seconds, {Property::Scale, ThereAndBack(1, scale, seconds)});
}

Animator& Bob(Object& object, float height, float seconds) {
    // Read once, at this call: place the object first, because the keys hold absolute heights and
    // do not follow a later move.
    const float rest = object.anchoredPosition().y;
    return Looping(object, "Bob", seconds, {Property::Y, ThereAndBack(rest, rest + height, seconds)});
}

Animator& Flipbook(Object& object, std::string state, std::string_view prefix, int count, float seconds) {
    Animation animation{.duration = seconds};
    // Sprite numbers start at 1, so a count of 3 loads <prefix>1, <prefix>2 and <prefix>3.
    for (int i = 1; i <= count; ++i) animation.frames.push_back(Sprite::Named(std::string(prefix) + std::to_string(i)));
    return object.Add<Animator>().Define(std::move(state), std::move(animation));
}

Object& Sunburst(Object& parent, std::string name, const Place& place) {
    return Spin(Picture(parent, std::move(name), "ui/sunburst", place).object(), 16).object();
}

Object& Spinner(Object& parent, std::string name, const Place& place) {
    return Spin(Picture(parent, std::move(name), "ui/spinner", place).object(), 1.1f).object();
}

Object& Pointer(Object& parent, std::string name, const Place& place, float angle) {
    // Three objects, so that the game can move the outer one while the inner one bobs along its own axis.
    Object& pointer = Group(parent, std::move(name), place);
    Object& turned = Group(pointer, "turned");
    turned.SetLocalEulerAngles({0, 0, angle});
    // Up in the turned object is away from the target. At 90 degrees it is left, so the arrow
    // draws back 26 units to the left and returns to the right.
    Bob(Picture(turned, "arrow", "ui/arrow", At(0, 0, place.size.x, place.size.y)).object(), 26, 0.9f);
    return pointer;
}

}  // namespace scenes
