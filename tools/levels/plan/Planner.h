#pragma once

#include <string_view>
#include <vector>

#include "cardtable/LevelFile.h"

namespace levels {

struct PlannedLevel {
    LevelFile level;
    std::string_view family;
};

// Every level of the game, in the order of their slots, the same on every run. Throws std::runtime_error when the
// families have run out of boards for one of them.
std::vector<PlannedLevel> PlanLevels();

}  // namespace levels
