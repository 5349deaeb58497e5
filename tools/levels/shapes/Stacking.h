#pragma once

#include <optional>

#include "levels/shapes/Piece.h"

namespace levels {

// Centres a figure on the table and gives its cards the layers with which the game's cover query finds just what the
// drawing shows. Not every drawing has such layers: the result is empty unless the board keeps to the rules.
std::optional<Board> Stack(const Piece& figure);

}  // namespace levels
