#pragma once

#include "engine/Names.h"
#include "engine/ui/Control.h"

// Acts as soon as the pointer goes down on its object: how a backdrop closes its popup.
class OnButtonDown : public engine::Control {
public:
    OnButtonDown() { showsPress = false; }

    Action Callback;

    void OnPointerDown() override {
        if (Callback) Callback();
    }
};
