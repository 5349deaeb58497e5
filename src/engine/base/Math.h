/*
 * Small value types for points, rectangles, colours and rotations, with arithmetic that works
 * component by component except for rotations. The simple operators are constexpr and inline,
 * while what needs glm or the standard maths functions is defined out of line, which keeps those
 * headers away from the users of this one. The == operators compare floats exactly; Approximately
 * is there for values that were computed.
 */
#pragma once

#include <cstdint>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;
    bool operator==(const Vec2&) const = default;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec2 xy() const { return {x, y}; }
    bool operator==(const Vec3&) const = default;
};

constexpr Vec2 operator+(Vec2 a, Vec2 b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Vec2 operator-(Vec2 a, Vec2 b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr Vec2 operator-(Vec2 a) {
    return {-a.x, -a.y};
}
constexpr Vec2 operator*(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}
constexpr Vec2 operator*(Vec2 a, float k) {
    return {a.x * k, a.y * k};
}
constexpr Vec2 operator/(Vec2 a, float k) {
    return {a.x / k, a.y / k};
}
constexpr Vec3 operator+(Vec3 a, Vec3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vec3 operator-(Vec3 a, Vec3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr Vec3 operator-(Vec3 a) {
    return {-a.x, -a.y, -a.z};
}
constexpr Vec3 operator*(Vec3 a, Vec3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}
constexpr Vec3 operator*(Vec3 a, float k) {
    return {a.x * k, a.y * k, a.z * k};
}
constexpr Vec3 WithZ(Vec2 v, float z = 0) {
    return {v.x, v.y, z};
}

// An upright rectangle.
struct Rect {
    Vec2 min, max;

    // A centre of (5, 5) and a size of (4, 2) span (3, 4) to (7, 6). A negative size would put min
    // above max, and nothing here sorts them.
    static constexpr Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }
    constexpr Vec2 size() const { return max - min; }
    constexpr Vec2 centre() const { return (min + max) / 2; }
    constexpr float width() const { return max.x - min.x; }
    constexpr float height() const { return max.y - min.y; }
    // Moves every side outwards, so the width grows by twice the amount. A negative amount
    // shrinks, and one beyond half the size makes the corners cross.
    constexpr Rect Grown(float by) const { return {min - Vec2{by, by}, max + Vec2{by, by}}; }
    // The low edges belong to the rectangle and the high ones do not, so a point on the border of
    // two neighbours is in just one of them.
    constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    // Touching is not overlapping: spans 0 to 1 and 1 to 2 fail the strict comparison.
    constexpr bool Overlaps(const Rect& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    Rect Intersection(const Rect& other) const;
    Rect Union(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

// Red, green, blue and straight alpha, each from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    // Takes 0xRRGGBB and ignores the bits above: 0xFF8000 gives 1, 128 / 255 or about 0.502, and
    // 0.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
};

constexpr Color operator*(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// A rotation. Euler angles are degrees, applied about z, then x, then y.
struct Quat {
    // The default is the identity, which leaves vectors as they are.
    float x = 0, y = 0, z = 0, w = 1;

    static Quat FromEuler(Vec3 degrees);
    Vec3 ToEuler() const;  // each angle in [0, 360)
    // The conjugate, which is the inverse for a rotation of unit length only; it does not divide
    // by the length.
    Quat Inverse() const { return {-x, -y, -z, w}; }
    bool operator==(const Quat&) const = default;
};

// The right-hand rotation is applied first, so the order of the factors matters.
Quat operator*(Quat a, Quat b);
Vec3 operator*(Quat rotation, Vec3 v);

constexpr float kPi = 3.14159265358979f;

// t is not clamped: 1.5 goes half the distance beyond b.
constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * t;
}
constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * t;
}
constexpr Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

float Distance(Vec2 a, Vec2 b);
float Distance(Vec3 a, Vec3 b);
// Equal to within a millionth of the larger magnitude.
bool Approximately(float a, float b);
// Halves go to the even neighbour.
int RoundToInt(float value);

}  // namespace engine
