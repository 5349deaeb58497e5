#pragma once

#include <vector>

#include "engine/render/Affine.h"
#include "engine/scene/Camera.h"

namespace engine {

class DrawList;
class Object;

// An active object that can be seen or hit, as it lies on the screen.
struct Placed {
    Object* object;
    Affine toPixels;  // window pixels from the top left
    Color tint;
    Rect clip;
    bool waitsForStart;  // it, or something above it
    int layer;
    int canvasNumber;  // 0 in the world

    bool Covers(Vec2 windowPoint) const;
};

// Flattens the scene tree into the order of drawing, which is also the order of hit testing.
class TreeWalk {
public:
    enum class Purpose { Drawing, HitTesting };

    // Back to front. Valid until the tree changes or the next walk.
    static const std::vector<Placed>& Flatten(Purpose purpose, float cameraSize = Camera::mainSize());
    // The whole scene, as it looks now.
    static void Draw(DrawList& list, float cameraSize = Camera::mainSize());

private:
    explicit TreeWalk(Purpose purpose) : purpose_(purpose) {}

    void Visit(Object& object, Placed placed);

    Purpose purpose_;
    int canvases_ = 0;
};

}  // namespace engine
