/*
 * Does the rotation work in double precision through glm and narrows the results to float, beside
 * a few rectangle and float helpers. Every Quat is normalised on its way into glm, so products and
 * turned vectors do not grow or shrink with the length of the input.
 */
#include "engine/base/Math.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/ext/quaternion_double.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

glm::dquat ToGlm(Quat q) {
    return glm::normalize(glm::dquat(q.w, q.x, q.y, q.z));
}
Quat FromGlm(glm::dquat q) {
    return {float(q.x), float(q.y), float(q.z), float(q.w)};
}

// Rounded to a thousandth first, so that rounding noise below zero reads as 0 and not as 359.9999.
float WrappedDegrees(double radians) {
    const double degrees = std::round(glm::degrees(radians) * 1000) / 1000;
    // Minus 90 becomes 270, and abs turns the negative zero that rounding can leave into a plain
    // 0.
    return float(degrees < 0 ? degrees + 360 : std::abs(degrees));
}

}  // namespace

Rect Rect::Intersection(const Rect& other) const {
    const Vec2 low{std::max(min.x, other.min.x), std::max(min.y, other.min.y)};
    // Rectangles that do not meet give an empty one, not a negative size: spans 0 to 1 and 3 to 4
    // give low 3 and high max(3, 1) = 3.
    return {low, {std::max(low.x, std::min(max.x, other.max.x)), std::max(low.y, std::min(max.y, other.max.y))}};
}

Rect Rect::Union(const Rect& other) const {
    return {{std::min(min.x, other.min.x), std::min(min.y, other.min.y)},
            {std::max(max.x, other.max.x), std::max(max.y, other.max.y)}};
}

Quat Quat::FromEuler(Vec3 degrees) {
    const auto about = [](float angle, glm::dvec3 axis) { return glm::angleAxis(glm::radians(double(angle)), axis); };
    return FromGlm(about(degrees.y, {0, 1, 0}) * about(degrees.x, {1, 0, 0}) * about(degrees.z, {0, 0, 1}));
}

Vec3 Quat::ToEuler() const {
    const glm::dmat3 m = glm::mat3_cast(ToGlm(*this));  // m[column][row]
    // Rounding can push the entry just past 1, where asin would return NaN.
    const double sinX = std::clamp(-m[2][1], -1.0, 1.0);
    const float aboutX = WrappedDegrees(std::asin(sinX));
    // Pointing straight up or down, y and z turn about the same axis.
    if (std::abs(sinX) > 0.9999999) return {aboutX, WrappedDegrees(std::atan2(-m[0][2], m[0][0])), 0};
    // Each pair shares the factor cos x, which cancels. Since asin stays within 90 degrees of
    // zero, angles may come back as another triple for the same rotation: (100, 0, 0) returns as
    // (80, 180, 180).
    return {aboutX, WrappedDegrees(std::atan2(m[2][0], m[2][2])), WrappedDegrees(std::atan2(m[0][1], m[1][1]))};
}

Quat operator*(Quat a, Quat b) {
    return FromGlm(ToGlm(a) * ToGlm(b));
}

Vec3 operator*(Quat rotation, Vec3 v) {
    if (rotation == Quat{}) return v;
    const glm::dvec3 turned = ToGlm(rotation) * glm::dvec3(v.x, v.y, v.z);
    return {float(turned.x), float(turned.y), float(turned.z)};
}

float Distance(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}
float Distance(Vec3 a, Vec3 b) {
    return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z);
}

bool Approximately(float a, float b) {
    const float tolerance = 0.000001f * std::max(std::abs(a), std::abs(b));
    // The floor of eight denormals lets 0 equal 0, which the strict comparison would otherwise
    // refuse.
    return std::abs(a - b) < std::max(tolerance, 8 * std::numeric_limits<float>::denorm_min());
}

int RoundToInt(float value) {
    return int(std::lrint(value));
}

}  // namespace engine
