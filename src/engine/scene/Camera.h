#pragma once

#include "engine/scene/Component.h"

namespace engine {

// The area that the game fills, in pixels: the window, less the bars of one that is narrower than 4:3 or wider than
// 21:9. Screen points have their origin at its bottom left.
class Screen {
public:
    static int width();
    static int height();
    static float aspect();
    static float dpi();

    static void SetWindow(int width, int height);
    static void SetDpi(float dpi);
    static Vec2 windowSize();
    // Window points have their origin at the window's top left.
    static Vec2 FromWindowPoint(Vec2 point);
    static Vec2 ToWindowPoint(Vec2 point);
};

// The orthographic camera, centred on the origin and looking along +z. Every scene has one.
class Camera : public Component {
public:
    static constexpr float kDefaultSize = 4;

    // The scene's camera; throws when it has none.
    static Camera& main();
    // Its size, or the default while there is no camera.
    static float mainSize();

    float orthographicSize = kDefaultSize;  // half the height that it sees, in world units

    Vec2 WorldToViewportPoint(Vec3 point) const;  // (0, 0) to (1, 1) across the screen
    Vec2 WorldToScreenPoint(Vec3 point) const;
    Vec3 ScreenToWorldPoint(Vec2 point) const;  // at z = 0
};

}  // namespace engine
