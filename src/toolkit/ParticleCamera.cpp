/*
 * Sets the camera's size before the snapshot, so that the picture is taken with it, and switches
 * the object off last.
 */
#include "toolkit/ParticleCamera.h"

#include "engine/render/Snapshot.h"
#include "engine/scene/Camera.h"

void ParticleCamera::OnCreate() {
    const int halfWidth = Screen::width() / 2, halfHeight = Screen::height() / 2;
    auto& camera = object().Get<Camera>();
    camera.orthographicSize = float(halfHeight);
    renderTexture = engine::Snapshot(camera, {float(halfWidth), float(halfHeight)});
    SetActive(false);
}
