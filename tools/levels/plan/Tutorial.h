#pragma once

#include "cardtable/LevelFile.h"

namespace levels {

// Level 1, which the game leans on when it teaches.
LevelFile TutorialLevel();

}  // namespace levels
