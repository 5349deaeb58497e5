/*
 * Turns a viewport fraction into canvas units: 0.75 with pivot 0.5 and width 800 gives 200.
 */
#include "toolkit/CanvasSpace.h"

#include "engine/scene/Camera.h"

Vec2 WorldToCanvas(const Object& canvas, const Camera& camera, Vec3 position) {
    return (camera.WorldToViewportPoint(position) - canvas.pivot()) * canvas.size();
}
