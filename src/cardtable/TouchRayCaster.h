#pragma once

#include "cardtable/TouchInput.h"

// Gives a touch, at the moment it lands, to the nearest card under it. On the play scene's camera.
class TouchRayCaster : public engine::Component {
public:
    bool enableRaycast = true;

    void enable() { enableRaycast = true; }
    void disable() { enableRaycast = false; }
    void OnTouch(const TouchInputEvent& event);
    void CastRay(Vec2 position, engine::TouchPhase phase);

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    Ref<Camera> cam;
};
