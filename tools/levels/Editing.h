#pragma once

#include <string>
#include <vector>

#include "cardtable/LevelFile.h"

namespace drive {
class Driver;
}

namespace levels {

// "MoveUp", "Left", "Flip" and the other buttons of a placeholder.
std::vector<std::string> EditOperations();

// Presses one of those buttons on a card, counted from 0. When a card goes below the bottom layer, all move up by one.
// Throws std::invalid_argument for a card or an operation that there is not.
void Edit(LevelFile& level, int card, const std::string& operation);

// Has the editor's test driver open the real play scene on this level, for a player who is past the tutorials.
// Returns when the board is built. Throws std::runtime_error when the driver does not take the level for a layout.
void StartTestRace(drive::Driver& driver, const LevelFile& level);

}  // namespace levels
