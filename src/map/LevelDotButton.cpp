/*
 * A press calls the dot's ButtonDown and starts a sequence that calls ButtonUp once the pointer
 * lifts or leaves the object's rectangle; a click is passed on separately.
 */
#include "map/LevelDotButton.h"

#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "map/LevelDot.h"

void LevelDotButton::OnPointerDown() {
    object().Get<LevelDot>().ButtonDown();
    StartSequence(ReleaseWithPointer());
}

void LevelDotButton::OnClick() {
    object().Get<LevelDot>().ModuleButtonPressed();
}

Sequence LevelDotButton::ReleaseWithPointer() {
    // Sliding back onto the dot does not press it again, as the loop has ended by then.
    while (Input::pointerHeld() &&
           object().worldRect().Contains(Camera::main().ScreenToWorldPoint(Input::pointerPosition()).xy())) {
        co_await NextFrame();
    }
    object().Get<LevelDot>().ButtonUp();
}
