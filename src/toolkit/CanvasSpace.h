#pragma once

#include "engine/Names.h"

// The point of the canvas's rectangle, measured from its pivot, at which the camera shows a world position.
Vec2 WorldToCanvas(const Object& canvas, const Camera& camera, Vec3 position);
