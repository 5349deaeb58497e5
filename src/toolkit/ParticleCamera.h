#pragma once

#include "engine/Names.h"

// Turns the camera on its object into one that sees a unit to the pixel, takes one picture through it at half the
// screen's size, and switches its object off.
class ParticleCamera : public engine::Component {
public:
    Sprite renderTexture;

    void OnCreate() override;
};
