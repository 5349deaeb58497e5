#pragma once

#include "engine/Names.h"

// How popups arrive.
namespace PopupMotion {

// From nothing to full size, with an overshoot.
void ScaleIn(Object& content, float time = 0.5f, float delay = 0);
// From transparent to the given alpha, linearly.
void FadeIn(Object& backdrop, float time, float alpha = 1, float delay = 0);

// Rays that swell out of nothing, and a second later shrink away again.
void Flare(Object& sunburst, float delay, float leavingTime);

// Switches a hidden object on, springing up from the given scale; one that is shown stays as it is.
void PopIn(Object& object, float fromScale, float time);

}  // namespace PopupMotion
