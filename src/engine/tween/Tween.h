#pragma once

#include <optional>
#include <string_view>

#include "engine/base/Event.h"

namespace engine {

class Object;

// Maps progress from 0 to 1 onto a curve from 0 to 1.
using Ease = float (*)(float);

// "linear", "spring", or "easeIn", "easeOut", "easeInOut" followed by Quad, Cubic, Quart, Quint, Sine, Expo, Circ,
// Bounce, Back or Elastic. Null for any other name.
Ease FindEase(std::string_view name);

// One change of an object over scaled time. A delayed tween reads its start value when its delay ends, and then ends
// any running tween of the same kind on that object. Tweens on an inactive object wait.
struct Tween {
    enum class Kind { Move, Scale, Rotate, Fade };
    // From jumps to the values at the call and travels back. By adds, or multiplies a scale, or counts whole turns.
    enum class Mode { To, From, By };

    Kind kind = Kind::Move;
    Mode mode = Mode::To;
    std::optional<float> x, y, z;  // an axis that is not given is left alone
    std::optional<float> alpha;    // a fade covers the object and all its descendants
    float time = 0;
    float delay = 0;
    Ease ease = nullptr;  // linear when null
    bool local = true;
    Action onStart, onUpdate, onComplete;
};

void StartTween(Object& target, Tween tween);
// Ends running and queued tweens where they stand.
void StopTweens(Object& target, bool includeDescendants);

// Called by the frame loop.
void AdvanceTweens();

}  // namespace engine
