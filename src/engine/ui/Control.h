#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Something that the player can press. It takes the presses on its object's rectangle and on hit targets below it.
class Control : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    // A control that is not interactable is drawn dimmed, and swallows its presses.
    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable);

    bool showsPress = true;     // darkens and shrinks a little while held
    bool showsDisabled = true;  // dimmed while not interactable

    // --- Called by the pointer router.

    virtual void OnPointerDown() {}
    // Released over the control, without having turned into a drag.
    virtual void OnClick() {}
    void SetPressed(bool pressed);

private:
    void RefreshLook();

    bool interactable_ = true;
    bool pressed_ = false;
};

class Button : public Control {
public:
    Event<> onClick;

    void OnClick() override { onClick.Raise(); }
};

// A two-state switch that shows one of two objects.
class Toggle : public Control {
public:
    Ref<Object> onLook, offLook;
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Raises onValueChanged when the state changes, unless told not to.
    void SetIsOn(bool on, bool notify = true);

    void OnCreate() override { SetIsOn(isOn_, false); }
    void OnClick() override { SetIsOn(!isOn_); }

private:
    bool isOn_ = false;
};

}  // namespace engine
