/*
 * Judges visibility by projecting the corners of an object's rectangle to screen points and
 * counting those inside the screen; both yes-or-no questions rest on that count.
 */
#include "toolkit/layout/RendererExtensions.h"

#include "engine/scene/Camera.h"

int RendererExtensions::CountCornersVisibleFrom(const Object& rectTransform, const Camera& camera) {
    const engine::Rect screen{{0, 0}, {float(Screen::width()), float(Screen::height())}};
    const engine::Rect rect = rectTransform.rect();
    int visible = 0;
    // Pairs each x with each y, which makes four corners, so a count of 4 means fully visible.
    for (const float x : {rect.min.x, rect.max.x}) {
        for (const float y : {rect.min.y, rect.max.y}) {
            if (screen.Contains(camera.WorldToScreenPoint(rectTransform.LocalToWorld({x, y, 0})))) ++visible;
        }
    }
    return visible;
}

// One corner is enough, and only corners count, not what lies between them.
bool RendererExtensions::IsVisibleFrom(const Object& rectTransform, const Camera& camera) {
    return CountCornersVisibleFrom(rectTransform, camera) > 0;
}

bool RendererExtensions::IsFullyVisibleFrom(const Object& rectTransform, const Camera& camera) {
    return CountCornersVisibleFrom(rectTransform, camera) == 4;
}
