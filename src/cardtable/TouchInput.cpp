/*
 * Turns the pointer's state, polled once a frame, into touch events for the subscribers of
 * OnTouch.
 */
#include "cardtable/TouchInput.h"

using engine::TouchPhase;

void TouchInput::Update() {
    const Vec2 position = Input::pointerPosition();
    // Comes before the press is handled, so the frame of a press reports no Moved or Stationary
    // too.
    if (mouseIsDown) HandleTouch(position, position == lastMousePosition ? TouchPhase::Stationary : TouchPhase::Moved);
    if (Input::pointerWentDown() && !mouseIsDown) {
        mouseIsDown = true;
        HandleTouch(position, TouchPhase::Began);
    }
    // A quick click goes down and up within one frame.
    if (Input::pointerWentUp()) {
        mouseIsDown = false;
        HandleTouch(position, TouchPhase::Ended);
    }
}

void TouchInput::HandleTouch(Vec2 position, TouchPhase phase) {
    lastMousePosition = position;
    OnTouch.Raise({position, phase});
}
