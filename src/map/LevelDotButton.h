#pragma once

#include "engine/Names.h"
#include "engine/ui/Control.h"

// The button on a level dot's object. It hands the dot its presses, and tells it while a finger rests on it.
class LevelDotButton : public engine::Button {
public:
    void OnPointerDown() override;
    void OnClick() override;

private:
    Sequence ReleaseWithPointer();
};
