#pragma once

#include "engine/Names.h"

// Starts the loop of its object's animator part of the way through, so that copies run out of step.
class AnimationOffset : public engine::Component {
public:
    float offset = -1;  // a share of the loop; a random one when negative

    void Start() override;
};
