#pragma once

#include "levels/Dice.h"
#include "levels/Geometry.h"

namespace levels {

// Turns up plainly covered cards whose rank can be read, all of them or those of some layers, and alike on both sides.
void ShowCoveredCards(Board& board, Dice& dice);

// Puts a card of this kind where it matters, on the middle line if it can; some kinds come as a mirrored pair
// otherwise. False when the board has no good place for it.
bool PlaceSpecialCard(Board& board, Kind kind, Dice& dice);

}  // namespace levels
