#pragma once

#include "engine/Names.h"
#include "engine/input/Input.h"

struct TouchInputEvent {
    Vec2 touchPosition;  // a screen point
    engine::TouchPhase touchPhase;
};

// Reports the finger, or the mouse that stands in for it, in every frame in which it is down. Taps on cards take this
// road and not the interface's. One in the play scene.
class TouchInput : public engine::Component {
public:
    using TouchInputEventHandler = std::function<void(const TouchInputEvent&)>;

    static inline Event<const TouchInputEvent&> OnTouch;

    void HandleTouch(Vec2 position, engine::TouchPhase phase);

    void Update() override;

private:
    bool mouseIsDown = false;
    Vec2 lastMousePosition;
};

// Markers without behaviour, for the objects that take taps and those that keep them away.
class TapArea : public engine::Component {};
class TouchBlocker : public engine::Component {};
