/*
 * Measures how cards overlap, and from that works out what hides a card and what blocks it. Cards
 * are rectangles turned about their centres, and are compared in the frame of one of them. Two
 * notions are kept apart: Overlap and the spot counts tell what a player sees, while QueryOverlap
 * and the graph built on it follow the game's cover query.
 */
#include "levels/Geometry.h"

#include <algorithm>
#include <cmath>

namespace levels {
namespace {

// Two cards whose centres are this far apart cannot come near each other, however they are turned.
constexpr double kOutOfReach = 1.8;

// Half the length of a card's shadow on an axis, for a card that is turned by this much against the axis.
Point HalfExtent(double degrees) {
    if (degrees == 0) return {kCardWidth / 2, kCardHeight / 2};
    const double cos = std::abs(std::cos(Radians(degrees))), sin = std::abs(std::sin(Radians(degrees)));
    return {(kCardWidth * cos + kCardHeight * sin) / 2, (kCardWidth * sin + kCardHeight * cos) / 2};
}

// Works in a's own frame, where a is upright, and takes the smaller of the two reaches. Upright
// cards 0.8 apart in x and level in y give min(0.45 + 0.45 - 0.8, 1.4) = 0.1.
double OverlapAlongAxesOf(const Placeholder& a, const Placeholder& b) {
    const Point offset = Rotate({b.x - a.x, b.y - a.y}, -a.angle);
    const Point other = HalfExtent(b.angle - a.angle);
    return std::min(kCardWidth / 2 + other.x - std::abs(offset.x), kCardHeight / 2 + other.y - std::abs(offset.y));
}

bool Contains(const Placeholder& card, Point point) {
    const Point local = Rotate({point.x - card.x, point.y - card.y}, -card.angle);
    return std::abs(local.x) < kCardWidth / 2 && std::abs(local.y) < kCardHeight / 2;
}

// How many points of a grid on a card, measured from its centre, lie under higher cards.
int HiddenSpots(const Board& board, int card, std::initializer_list<double> xs, std::initializer_list<double> ys) {
    const Placeholder& own = board.at(card);
    int hidden = 0;
    for (const double x : xs) {
        for (const double y : ys) {
            const Point turned = Rotate({x, y}, own.angle);
            hidden += std::ranges::any_of(board, [&](const Placeholder& other) {
                return other.layer > own.layer && Contains(other, {own.x + turned.x, own.y + turned.y});
            });
        }
    }
    return hidden;
}

}  // namespace

Point Rotate(Point point, double degrees) {
    if (degrees == 0) return point;
    const double cos = std::cos(Radians(degrees)), sin = std::sin(Radians(degrees));
    return {point.x * cos - point.y * sin, point.x * sin + point.y * cos};
}

Box BoundsOf(const Board& board) {
    // Starts inside out, so the first card sets all four sides; an empty board keeps the
    // infinities.
    Box box{HUGE_VAL, -HUGE_VAL, HUGE_VAL, -HUGE_VAL};
    for (const Placeholder& card : board) {
        const Point half = HalfExtent(card.angle);
        box = {std::min(box.left, card.x - half.x), std::max(box.right, card.x + half.x),
               std::min(box.bottom, card.y - half.y), std::max(box.top, card.y + half.y)};
    }
    return box;
}

// Two rectangles are apart exactly when one of their four axes shows a gap, so the axes of both
// cards are needed. The early -1 just says far apart and is no measured gap.
double Overlap(const Placeholder& a, const Placeholder& b) {
    if (std::abs(a.x - b.x) > kOutOfReach || std::abs(a.y - b.y) > kOutOfReach) return -1;
    return std::min(OverlapAlongAxesOf(a, b), OverlapAlongAxesOf(b, a));
}

double QueryOverlap(const Placeholder& a, const Placeholder& b) {
    return std::max(Overlap({.x = a.x, .y = a.y}, b), Overlap(a, {.x = b.x, .y = b.y}));
}

bool IsReadable(const Board& board, int card) {
    return HiddenSpots(board, card, {-0.36, -0.12, 0.12, 0.36}, {0.26, 0.62}) == 0;
}

// A hidden spot counts once, however many cards lie on it; three of these twelve are enough.
bool LooksCovered(const Board& board, int card) {
    return HiddenSpots(board, card, {-0.33, -0.11, 0.11, 0.33}, {-0.55, -0.25, 0.05}) >= 3;
}

CoverGraph::CoverGraph(const Board& board) : parents(board.size()), children(board.size()) {
    for (int upper = 0; upper < size(); ++upper) {
        for (int lower = 0; lower < size(); ++lower) {
            // Links join neighbouring layers only; a card two layers up can still block this one
            // through a chain.
            if (board[upper].layer != board[lower].layer + 1 || QueryOverlap(board[upper], board[lower]) <= 0) continue;
            parents[lower] |= Only(upper);
            children[upper] |= Only(lower);
        }
    }
}

CardSet CoverGraph::Uncovered() const {
    CardSet uncovered = 0;
    for (int card = 0; card < size(); ++card) {
        if (!parents[card]) uncovered |= Only(card);
    }
    return uncovered;
}

// Climbs one layer per round, so it ends at the top. If B covers A and C covers B, the result for
// A is B and C; with B missing it is empty, because the way to C is cut.
CardSet CoverGraph::Above(int card, CardSet missing) const {
    CardSet above = 0;
    for (CardSet layer = parents.at(card) & ~missing; layer;) {
        above |= layer;
        CardSet next = 0;
        ForEach(layer, [&](int parent) { next |= parents[parent]; });
        layer = next & ~missing;
    }
    return above;
}

}  // namespace levels
