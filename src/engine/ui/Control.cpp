/*
 * Keeps a control's look in step with its state: each setter stores its flag, then recomputes both
 * drawTint and drawScale.
 */
#include "engine/ui/Control.h"

#include "engine/scene/Object.h"

namespace engine {
namespace {
constexpr Color kPressedTint{0.82f, 0.82f, 0.82f, 1};
constexpr Color kDisabledTint{0.55f, 0.58f, 0.58f, 1};
constexpr float kPressedScale = 0.95f;
}  // namespace

void Control::OnEnable() {
    object().hitTarget = true;
    RefreshLook();
}

void Control::OnDisable() {
    // Without this, a control switched off while held would still look pressed when it comes back.
    SetPressed(false);
}

void Control::SetInteractable(bool interactable) {
    interactable_ = interactable;
    RefreshLook();
}

void Control::SetPressed(bool pressed) {
    pressed_ = pressed;
    RefreshLook();
}

void Control::RefreshLook() {
    const bool looksPressed = pressed_ && interactable_ && showsPress;
    const bool looksDisabled = !interactable_ && showsDisabled;
    object().drawTint = looksDisabled ? kDisabledTint : looksPressed ? kPressedTint : Color{};
    object().drawScale = looksPressed ? kPressedScale : 1;
}

// The looks are set even without a change, which lets OnCreate match them to the initial state.
void Toggle::SetIsOn(bool on, bool notify) {
    const bool changed = std::exchange(isOn_, on) != on;
    if (onLook) onLook->SetActive(on);
    if (offLook) offLook->SetActive(!on);
    if (changed && notify) onValueChanged.Raise(on);
}

}  // namespace engine
