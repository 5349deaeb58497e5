#pragma once

#include <optional>

#include "engine/base/Math.h"

namespace engine {

// Takes points from an object's own space to another one: three axes and an origin.
struct Affine {
    Vec3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1}, origin;

    constexpr Vec3 Turn(Vec3 v) const { return x * v.x + y * v.y + z * v.z; }
    constexpr Vec2 operator()(Vec2 p) const { return origin.xy() + x.xy() * p.x + y.xy() * p.y; }
    // The area of the unit square as seen along z; its sign tells which side shows.
    constexpr float determinant() const { return x.x * y.y - x.y * y.x; }

    Rect Bounds(Rect area) const {
        const auto corner = [this](Vec2 p) { return Rect{(*this)(p), (*this)(p)}; };
        return corner(area.min)
            .Union(corner(area.max))
            .Union(corner({area.min.x, area.max.y}))
            .Union(corner({area.max.x, area.min.y}));
    }

    // The point of its own x-y plane that is seen at p; nothing when the plane is edge-on or scaled to nothing.
    std::optional<Vec2> Unproject(Vec2 p) const {
        const float area = determinant();
        if (area == 0) return std::nullopt;
        const Vec2 d = p - origin.xy();
        return Vec2{d.x * y.y - d.y * y.x, x.x * d.y - x.y * d.x} / area;
    }
};

}  // namespace engine
