/*
 * Answers which running colliders touch a rectangle or lie under a point, by turning each
 * collider's box into four world corners. Overlapping tests them against the area with separating
 * edges, and Raycast tests whether they contain the point and then compares depth. Both go through
 * all running colliders of their kind on each call and keep no state.
 */
#include "engine/scene/Collider.h"

#include <algorithm>

#include "engine/scene/Registry.h"

namespace engine {
namespace {

using Quad = std::array<Vec2, 4>;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Two convex shapes are apart exactly when an edge of one of them has all of the other beyond it.
bool AnEdgeSeparates(const Quad& shape, const Quad& other) {
    // Two edges are enough, since the other two of a parallelogram are parallel to them.
    for (std::size_t i = 0; i < 2; ++i) {
        const Vec2 edge = shape.at(i + 1) - shape.at(i);
        const auto span = [&](const Quad& quad) {
            return std::minmax(
                {Cross(edge, quad[0]), Cross(edge, quad[1]), Cross(edge, quad[2]), Cross(edge, quad[3])});
        };
        // With <= shapes that only touch count as apart, and so does a box without width or
        // height, whose zero edge makes both spans 0.
        if (span(shape).second <= span(other).first || span(other).second <= span(shape).first) return true;
    }
    return false;
}

bool Contains(const Quad& quad, Vec2 point) {
    const Vec2 u = quad[1] - quad[0], v = quad[3] - quad[0], p = point - quad[0];
    const float area = Cross(u, v);
    if (area == 0) return false;
    // The point's position along the two sides, as fractions: inside, both run from 0 to 1.
    const float s = Cross(p, v) / area, t = Cross(u, p) / area;
    return s >= 0 && s <= 1 && t >= 0 && t <= 1;
}

}  // namespace

std::array<Vec2, 4> Collider::WorldCorners() const {
    const auto corner = [this](float x, float y) { return object().LocalToWorld(WithZ(size * Vec2{x, y})).xy(); };
    return {corner(-0.5f, -0.5f), corner(0.5f, -0.5f), corner(0.5f, 0.5f), corner(-0.5f, 0.5f)};
}

std::vector<Ref<Object>> AreaCollider::Overlapping(Rect area) {
    const Quad box{area.min, {area.max.x, area.min.y}, area.max, {area.min.x, area.max.y}};
    std::vector<Ref<Object>> found;
    for (const AreaCollider* collider : RunningComponents<AreaCollider>()) {
        const Quad corners = collider->WorldCorners();
        if (!AnEdgeSeparates(box, corners) && !AnEdgeSeparates(corners, box)) found.emplace_back(collider->object());
    }
    return found;
}

Object* RayCollider::Raycast(Vec2 worldPoint) {
    Object* nearest = nullptr;
    for (const RayCollider* collider : RunningComponents<RayCollider>()) {
        if (!Contains(collider->WorldCorners(), worldPoint)) continue;
        // At equal z the collider met first stays.
        if (!nearest || collider->object().position().z < nearest->position().z) nearest = &collider->object();
    }
    return nearest;
}

}  // namespace engine
