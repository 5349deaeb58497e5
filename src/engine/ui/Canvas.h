#pragma once

#include "engine/scene/Component.h"

namespace engine {

// The root of a tree of interface objects. It fills the screen, centred on the origin of the camera's world, and is
// 1080 canvas units high. A canvas inside another one keeps its own rectangle and only changes the order.
class Canvas : public Component {
public:
    static constexpr float kHeight = 1080;
    static constexpr float kUnitsPerWorldUnit = 135;

    explicit Canvas(int order = 0) : order(order) {}

    // Canvases are drawn by rising order, then in tree order. The world's sprites come between -1 and 0.
    int order;
    // The canvas keeps the reference's width at a match of 0 and its height at 1.
    Vec2 referenceResolution{1920, kHeight};
    float matchWidthOrHeight = 1;

    // Sizes the object to the screen. The engine does it when the canvas is added and in every frame.
    void Fit();
};

}  // namespace engine
