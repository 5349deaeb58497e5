#pragma once

#include <string>
#include <vector>

#include "levels/Geometry.h"

namespace levels {

// The least by which a card overlaps one that it covers.
constexpr double kVisibleOverlap = 0.1;
// Nothing is decided by less than this, so that rounding cannot make the game see another board than the tool does.
constexpr double kClearance = 0.015;

// What is wrong, a sentence each. Cards are numbered from 0, in the file's order.
using Faults = std::vector<std::string>;

// The rules of place: the cards are on the table, what looks covered is covered, and nothing else is.
Faults CheckBoard(const Board& board);
// Those, and the rules of medals, bombs and collectible cards.
Faults CheckLevel(const LevelFile& level);

// Whether the cards that a bomb at this place would leave behind still cover each other the way they look.
bool BlastLeavesSoundBoard(const Board& board, const CoverGraph& graph, int bomb);
// The most cards that one bomb takes with it.
int LargestBlast(const Board& board);

// Equal for two boards whose cards lie at the same places, shifted or mirrored, however they are stacked.
std::vector<int> ArrangementOf(const Board& board);

}  // namespace levels
