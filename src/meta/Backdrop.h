#pragma once

#include "engine/Names.h"

// How far the backdrop of a reward or store screen fades in.
constexpr float kBackdropAlpha = 0.8f;

// Activates the popup, scales its content in and fades its backdrop in, all in half a second.
void OpenPopup(Object& popup, Object& content, Object& backdrop);
