#pragma once

#include <span>

#include "engine/render/Sprite.h"

namespace engine {

class DrawList;

// The colour at a point. It is asked at a shape's vertices and blended between them.
class Paint {
public:
    Paint(Color color) : at_([color](Vec2) { return color; }) {}
    explicit Paint(std::function<Color(Vec2)> at) : at_(std::move(at)) {}
    // From one colour at one height to another at another.
    static Paint Vertical(float y0, Color color0, float y1, Color color1);

    Color operator()(Vec2 point) const { return at_(point); }

private:
    std::function<Color(Vec2)> at_;
};

// Where and how a sprite goes into a painting.
struct Stamp {
    Vec2 at;
    Vec2 scale{1, 1};        // a negative x mirrors it
    Vec2 pivot{0.5f, 0};     // the point of the sprite that lands on `at`: the middle of its foot
    Color tint;              // multiplied in
    Color haze{1, 1, 1, 0};  // laid over it, as strongly as its alpha says
    float angle = 0;         // degrees counter-clockwise
};

// Paints one Sprite::Painted, back to front, in canvas units with the origin at the bottom left and y up.
// Whatever lies outside the picture costs next to nothing. Edges are smooth, except those of Box and Mesh.
class Painter {
public:
    Painter(DrawList& list, Vec2 size, float pixelsPerUnit);

    Vec2 size() const { return size_; }
    // Everything painted from now on is moved by this much: how one tile shows its stretch of a long picture.
    void SetOffset(Vec2 offset) { offset_ = offset; }

    void Box(Rect area, const Paint& paint);
    // The quads between two lines of equally many points, with hard edges, for gradients that join without a seam.
    void Mesh(std::span<const Vec2> upper, std::span<const Vec2> lower, const Paint& paint);
    // The same with both lines smoothed: a range of hills, a road.
    void Band(std::span<const Vec2> upper, std::span<const Vec2> lower, const Paint& paint);
    // A fan around its centre, so the paint can fade outwards.
    void Ellipse(Vec2 centre, Vec2 radii, const Paint& paint);
    void Line(std::span<const Vec2> points, float width, const Paint& paint);
    void Draw(const Sprite& sprite, const Stamp& stamp);
    // A whole frame, stretched over the picture.
    void Replay(const DrawList& frame);

private:
    Vec2 ToPixels(Vec2 point) const;
    void Triangle(Vec2 a, Vec2 b, Vec2 c, const Paint& paint);
    void Feather(std::span<const Vec2> edge, bool closed, float side, const Paint& paint);

    DrawList& list_;
    Vec2 size_;
    Vec2 offset_;
    float pixelsPerUnit_;
};

}  // namespace engine
