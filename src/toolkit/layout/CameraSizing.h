#pragma once

#include "engine/Names.h"

// Sizes a camera to the screen's proportions when it is created, so that a taller screen sees more.
class CanvasCameraScaler : public engine::Component {
public:
    Ref<Canvas> CanvasScaler;    // its own object's when empty
    Ref<engine::Camera> Camera;  // the main one when empty
    float Zoom = 410;
    float MaxSizeScale = 0.54f;

    void ChangeZoom();

    void OnCreate() override;
};

// Sizes the camera on its object between a tablet's and a phone's value, by the height of a canvas.
class CameraZoom : public engine::Component {
public:
    Ref<Canvas> referenceCanvas;
    float referenceHeightTablet = 0, referenceHeightPhone = 0, tabletZoom = 0, phoneZoom = 0;

    void ChangeZoom();
};
