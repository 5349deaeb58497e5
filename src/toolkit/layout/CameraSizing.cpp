/*
 * Derives a camera's orthographic size from the window's proportions or from a canvas's height.
 * CanvasCameraScaler does so on creation, CameraZoom only when ChangeZoom is called.
 */
#include "toolkit/layout/CameraSizing.h"

#include <algorithm>

#include "engine/scene/Camera.h"
#include "engine/ui/Canvas.h"

void CanvasCameraScaler::OnCreate() {
    if (!CanvasScaler) CanvasScaler = object().Get<Canvas>();
    if (!Camera) Camera = engine::Camera::main();
    ChangeZoom();
}

void CanvasCameraScaler::ChangeZoom() {
    // A 900 by 2000 window gives 0.45; a 3:4 one is held at MaxSizeScale.
    const float scale = std::min(MaxSizeScale, Screen::windowSize().x / Screen::windowSize().y);
    Camera->orthographicSize = CanvasScaler->referenceResolution.x / scale / Zoom;
}

void CameraZoom::ChangeZoom() {
    // At its reference height the canvas gives tabletZoom; taller by referenceHeightPhone -
    // referenceHeightTablet, it gives phoneZoom. The two heights must differ.
    const float shortfall = referenceCanvas->referenceResolution.y - referenceCanvas->object().size().y;
    const float towardsPhone = shortfall / (referenceHeightTablet - referenceHeightPhone);
    object().Get<Camera>().orthographicSize = tabletZoom - towardsPhone * (tabletZoom - phoneZoom);
}
