#pragma once

#include "engine/Names.h"

// Tells whether an interface object is on screen, by the corners of its rectangle.
class RendererExtensions {
public:
    static int CountCornersVisibleFrom(const Object& rectTransform, const Camera& camera);
    static bool IsVisibleFrom(const Object& rectTransform, const Camera& camera);
    static bool IsFullyVisibleFrom(const Object& rectTransform, const Camera& camera);
};
