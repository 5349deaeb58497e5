/*
 * Listens to TouchInput::OnTouch while enabled, and turns a landing touch into a world point and
 * then into a call to the card hit there.
 */
#include "cardtable/TouchRayCaster.h"

#include "cardtable/Card.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Collider.h"

void TouchRayCaster::OnEnable() {
    TouchInput::OnTouch.Add(this, &TouchRayCaster::OnTouch);
}

void TouchRayCaster::Start() {
    cam = object().Find<Camera>();
    if (!cam) Log::Warning("No Camera component found! Script must be attached to a Camera.");
}

void TouchRayCaster::OnDisable() {
    TouchInput::OnTouch.Remove(this, &TouchRayCaster::OnTouch);
}

void TouchRayCaster::OnTouch(const TouchInputEvent& event) {
    CastRay(event.touchPosition, event.touchPhase);
}

void TouchRayCaster::CastRay(Vec2 position, engine::TouchPhase phase) {
    if (!enableRaycast || !cam || phase != engine::TouchPhase::Began) return;
    // Gives one object at most; if that has no CardCollider, the touch goes to no card.
    const Object* hit = engine::RayCollider::Raycast(cam->ScreenToWorldPoint(position).xy());
    if (auto* collider = hit ? hit->Find<CardCollider>() : nullptr) collider->TouchDown();
}
