#pragma once

#include "engine/Names.h"
#include "engine/input/Input.h"

// While its object is active, the game sees neither card taps nor the back key: for a popup that may appear over any
// screen without that screen knowing. Controls still work.
class InputCapture : public engine::Component {
public:
    void OnEnable() override { Input::BeginCapture(); }
    void OnDisable() override { Input::EndCapture(); }
};
