#pragma once

#include "engine/Names.h"

namespace scenes {

// The play scene, "Game".
void BuildRaceScene(Object& root);

}  // namespace scenes
