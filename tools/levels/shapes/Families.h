#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "levels/Dice.h"
#include "levels/shapes/Piece.h"

namespace levels {

// One idea for a board. `draw` settles what the idea leaves open by throwing dice; a drawing that cannot be stacked or
// played is simply dropped, so a family can be generous with its choices.
struct Family {
    std::string_view name;
    std::function<Piece(Dice&)> draw;
    bool showPiece = false;  // fit for a track's final
};

const std::vector<Family>& AllFamilies();

std::vector<Family> StraightFamilies();
std::vector<Family> CurvedFamilies();
std::vector<Family> RaceDayFamilies();
std::vector<Family> MosaicFamilies();

// The figure, and more often than not a small pile on either side of it, if there is room.
Piece Flanked(Dice& dice, const Piece& figure);
// One figure with flanks, or as many side by side as there is room for.
Piece Arranged(Dice& dice, const Piece& figure);
// The piece, and one time in three inside out.
Piece EitherWay(Dice& dice, const Piece& piece);
// The piece, more often than not with cards tucked under it: the same picture, but harder.
Piece Deepened(Dice& dice, const Piece& piece);
// A relief that is the same from both ends of an odd number of cards.
Relief EvenRelief(Dice& dice);
Relief AnyRelief(Dice& dice);
// An odd number, both ends included.
int Odd(Dice& dice, int low, int high);

}  // namespace levels
