#pragma once

#include "engine/render/Sprite.h"

namespace engine {

class Camera;

// What the camera sees of the scene now, kept as a picture of that size.
Sprite Snapshot(const Camera& camera, Vec2 size);

}  // namespace engine
