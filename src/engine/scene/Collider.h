#pragma once

#include <array>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

// A flat box around its object's origin, in the object's own units; it moves, turns and scales with the object.
class Collider : public Component {
public:
    explicit Collider(Vec2 size) : size(size) {}

    Vec2 size;

    std::array<Vec2, 4> WorldCorners() const;
};

// A collider that area queries find.
class AreaCollider : public Collider {
public:
    using Collider::Collider;

    // The objects whose collider reaches into the upright world rectangle, in the order in which they were made.
    static std::vector<Ref<Object>> Overlapping(Rect area);
};

// A collider that rays hit, from either side.
class RayCollider : public Collider {
public:
    using Collider::Collider;

    // The object of the nearest (lowest z) collider on the camera's ray through the world point, or null.
    static Object* Raycast(Vec2 worldPoint);
};

}  // namespace engine
