/*
 * Declares the record that describes one tween and the operations that start or stop tweens. A
 * caller builds a QLTweenObject, sets alpha or callbacks on its fields where needed, and passes it
 * with the target to the operation for the wanted kind and mode. The record is read only during
 * that call: callbacks, their targets and their params are copied into the engine's actions, so a
 * temporary will do.
 */
#pragma once

#include <limits>
#include <string_view>

#include "engine/Names.h"
#include "engine/tween/Tween.h"

// Declared ahead because the two types need each other: QLTween takes the record by reference, and
// the record's default alpha needs QLTween to be complete.
struct QLTweenObject;

// The only road from game code to the engine's tweens.
class QLTween {
public:
    // Marks a coordinate or an alpha that is not given. (The plain spelling belongs to the preprocessor.)
    static constexpr float NULL_ = std::numeric_limits<float>::lowest();

    // engine::FindEase looks these up as text when a tween is built, so a misspelt value compiles
    // and shows up only as an error in the log.
    static constexpr std::string_view EaseType_easeInQuad = "easeInQuad";
    static constexpr std::string_view EaseType_easeOutQuad = "easeOutQuad";
    static constexpr std::string_view EaseType_easeInOutQuad = "easeInOutQuad";
    static constexpr std::string_view EaseType_easeInCubic = "easeInCubic";
    static constexpr std::string_view EaseType_easeOutCubic = "easeOutCubic";
    static constexpr std::string_view EaseType_easeInOutCubic = "easeInOutCubic";
    static constexpr std::string_view EaseType_easeInQuart = "easeInQuart";
    static constexpr std::string_view EaseType_easeOutQuart = "easeOutQuart";
    static constexpr std::string_view EaseType_easeInOutQuart = "easeInOutQuart";
    static constexpr std::string_view EaseType_easeInQuint = "easeInQuint";
    static constexpr std::string_view EaseType_easeOutQuint = "easeOutQuint";
    static constexpr std::string_view EaseType_easeInOutQuint = "easeInOutQuint";
    static constexpr std::string_view EaseType_easeInSine = "easeInSine";
    static constexpr std::string_view EaseType_easeOutSine = "easeOutSine";
    static constexpr std::string_view EaseType_easeInOutSine = "easeInOutSine";
    static constexpr std::string_view EaseType_easeInExpo = "easeInExpo";
    static constexpr std::string_view EaseType_easeOutExpo = "easeOutExpo";
    static constexpr std::string_view EaseType_easeInOutExpo = "easeInOutExpo";
    static constexpr std::string_view EaseType_easeInCirc = "easeInCirc";
    static constexpr std::string_view EaseType_easeOutCirc = "easeOutCirc";
    static constexpr std::string_view EaseType_easeInOutCirc = "easeInOutCirc";
    static constexpr std::string_view EaseType_linear = "linear";
    static constexpr std::string_view EaseType_spring = "spring";
    static constexpr std::string_view EaseType_easeInBounce = "easeInBounce";
    static constexpr std::string_view EaseType_easeOutBounce = "easeOutBounce";
    static constexpr std::string_view EaseType_easeInOutBounce = "easeInOutBounce";
    static constexpr std::string_view EaseType_easeInBack = "easeInBack";
    static constexpr std::string_view EaseType_easeOutBack = "easeOutBack";
    static constexpr std::string_view EaseType_easeInOutBack = "easeInOutBack";
    static constexpr std::string_view EaseType_easeInElastic = "easeInElastic";
    static constexpr std::string_view EaseType_easeOutElastic = "easeOutElastic";
    static constexpr std::string_view EaseType_easeInOutElastic = "easeInOutElastic";

    // The operations from here to RotateBy differ only in the kind and mode they hand to the
    // engine; the record is converted in the same way for each.
    static void MoveTo(Object& target, const QLTweenObject& tweenobject);
    static void MoveFrom(Object& target, const QLTweenObject& tweenobject);
    static void MoveBy(Object& target, const QLTweenObject& tweenobject);
    static void ScaleTo(Object& target, const QLTweenObject& tweenobject);
    static void ScaleFrom(Object& target, const QLTweenObject& tweenobject);
    static void ScaleBy(Object& target, const QLTweenObject& tweenobject);
    static void FadeTo(Object& target, const QLTweenObject& tweenobject);
    static void FadeFrom(Object& target, const QLTweenObject& tweenobject);
    static void RotateTo(Object& target, const QLTweenObject& tweenobject);
    static void RotateFrom(Object& target, const QLTweenObject& tweenobject);
    static void RotateBy(Object& target, const QLTweenObject& tweenobject);  // in whole turns

    // To scale 1 and to scale 0, whatever scale the object was built with.
    static void ScaleIn(Object& target, float time, float delay, std::string_view easeType);
    static void ScaleOut(Object& target, float time, float delay, std::string_view easeType);
    // Both fade the object and its descendants to the given alpha.
    static void FadeIn(Object& target, float time, float delay, std::string_view easeType, float alpha);
    // Works exactly as FadeIn does. `alpha` is where the fade ends, so disappearing completely
    // takes 0.
    static void FadeOut(Object& target, float time, float delay, std::string_view easeType, float alpha);

    // Call it before starting a new motion on an object that may still be moving, as
    // PopupOpening::Play does; otherwise the earlier tween would go on.
    static void Stop(Object& target, bool stopTweenOnChildren);

    // The engine's arguments for a record; the caller still chooses the kind of tween.
    static engine::Tween createHashtable(const QLTweenObject& tweenobject);
};

// The parameters of one tween: QLTween::MoveTo(card, {x, y, z, 0.5f, 0, QLTween::EaseType_linear, false}).
struct QLTweenObject {
    // Time comes before delay, and both are floats, so swapping them compiles. Alpha and the
    // callbacks keep their defaults until they are set on the fields.
    QLTweenObject(float x, float y, float z, float time, float delay, std::string_view easeType, bool islocal)
        : time(time), delay(delay), easeType(easeType), x(x), y(y), z(z), islocal(islocal) {}
    // The components are handed on unchanged, so NULL_ in one of them leaves that axis out here
    // too.
    QLTweenObject(Vec3 value, float time, float delay, std::string_view easeType, bool islocal)
        : QLTweenObject(value.x, value.y, value.z, time, delay, easeType, islocal) {}

    // A callback gets its params, and is dropped when it has a target that is gone.
    using Callback = std::function<void(const std::any& params)>;

    float time;
    float delay;
    // A view and not a copy: the text must stay alive until the tween has been started. The
    // EaseType constants do, a temporary string may not.
    std::string_view easeType;
    float x, y, z;
    // Not given unless set, so a move, scale or rotation carries no alpha.
    float alpha = QLTween::NULL_;
    bool islocal;
    Callback onstart;
    // The object that the callback depends on, which need not be the one being tweened. If it is
    // set and gone when the moment comes, the callback is skipped; if it is left empty, the
    // callback runs regardless. The targets of the other two callbacks work alike.
    Ref<Object> onstarttarget;
    // Copied when the tween is built, so a later change to the record doesn't reach the callback.
    std::any onstartparams;
    Callback onupdate;
    Ref<Object> onupdatetarget;
    std::any onupdateparams;
    Callback oncomplete;
    Ref<Object> oncompletetarget;
    std::any oncompleteparams;
};
