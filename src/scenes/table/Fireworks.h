#pragma once

#include "engine/Names.h"

class GameCore;

namespace scenes {

// The ten bursts of a cleared board, each switched off at its place in the sky. The parent must lie at the origin.
void AddFireworks(Object& parent, GameCore& gameCore);

}  // namespace scenes
