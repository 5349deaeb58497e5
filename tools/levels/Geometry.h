#pragma once

#include <bit>
#include <cstdint>
#include <numbers>
#include <vector>

#include "cardtable/LevelFile.h"

namespace levels {

using Placeholder = LevelFile::Placeholder;
using Board = std::vector<Placeholder>;
using Kind = CardType::Type;

constexpr double kCardWidth = 0.9, kCardHeight = 1.4;
constexpr int kFewestCards = 14, kMostCards = 40;
constexpr double kSteepestAngle = 85;

struct Point {
    double x = 0, y = 0;
};

struct Box {
    double left, right, bottom, top;

    double width() const { return right - left; }
    double height() const { return top - bottom; }
    Point centre() const { return {(left + right) / 2, (bottom + top) / 2}; }
};

// Where cards may lie: clear of the bars at 4:3.
constexpr Box kTable{-5.1, 5.1, -1.9, 3.1};

constexpr double Radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}
constexpr double Degrees(double radians) {
    return radians * 180 / std::numbers::pi;
}
// Counter-clockwise about the origin.
Point Rotate(Point point, double degrees);

Box BoundsOf(const Board& board);
// How far two cards reach into each other; negative when there is a gap between them.
double Overlap(const Placeholder& a, const Placeholder& b);
// The same as the game's cover query sees it, which takes the card that asks to be upright.
double QueryOverlap(const Placeholder& a, const Placeholder& b);
// Whether no higher card hides the two corners that carry the rank and the suit.
bool IsReadable(const Board& board, int card);
// Whether enough of its lower part is hidden that nobody would tap it, even when it lies face up.
bool LooksCovered(const Board& board, int card);

// Cards of one board, a bit for each index.
using CardSet = std::uint64_t;

constexpr CardSet Only(int card) {
    return CardSet{1} << card;
}
constexpr int CountOf(CardSet cards) {
    return std::popcount(cards);
}
template <typename Visit>
void ForEach(CardSet cards, Visit visit) {
    for (; cards; cards &= cards - 1) visit(std::countr_zero(cards));
}

// Which card covers which, as the game will find it. For boards of up to 63 cards.
struct CoverGraph {
    std::vector<CardSet> parents, children;

    explicit CoverGraph(const Board& board);

    int size() const { return static_cast<int>(parents.size()); }
    CardSet Uncovered() const;
    // Everything that has to go before the card is free, when the `missing` cards are not there to link a chain.
    CardSet Above(int card, CardSet missing = 0) const;
};

}  // namespace levels
