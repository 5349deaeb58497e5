#pragma once

#include <vector>

#include "levels/Geometry.h"

namespace levels {

// How the heights run along a line of cards.
enum class Relief {
    Rising,   // the last card is on top
    Falling,  // the first is
    Crest,    // the middle one is
    Trough,   // both ends are
    Woven,    // every other card is, the middle one among them
    Plaited,  // every other card is, the middle one not among them
    Ripple,   // every fourth card is, the middle one among them
    Dimple,   // every fourth card is, with the middle one at the bottom
    Swell,    // every sixth card is, the middle one among them
    Hollow,   // every sixth card is, with the middle one at the bottom
};

// How the cards on a path are turned.
enum class Facing { Upright, Along, Across };

// Some cards, drawn about an origin, from which figures are put together. A card's height only says which of two
// overlapping cards is the upper one; Stack works out the layers.
struct Piece {
    struct Card {
        Point at;
        int height = 0;
        double angle = 0;  // degrees, counter-clockwise
    };

    std::vector<Card> cards;
    int flankStyle = 0;  // which side piles a whole figure has been given, if any

    int size() const { return static_cast<int>(cards.size()); }
    Box Bounds() const;
    Board ToBoard() const;

    Piece At(double x, double y) const;
    Piece Centred() const;
    Piece Turned(double degrees) const;   // as a whole, about the origin
    Piece Leaning(double degrees) const;  // each card on its own spot
    Piece Upright() const;
    Piece Stretched(double x, double y) const;
    // Wrapped around a centre that is this far below the origin; above it, for a negative radius.
    Piece Bent(double radius) const;
    Piece Raised(int by) const;
    // With more cards tucked under each bottom card, peeping out on the side that is free.
    Piece Underlaid(int depth, double step) const;
    Piece InsideOut() const;  // the bottom cards on top
    Piece UpsideDown() const;
    Piece Reflected() const;  // left for right
    Piece Mirrored() const;   // together with its reflection
    Piece Repeated(int count, double pitch) const;
    // Copies turned about the origin, this many degrees apart and evenly to both sides.
    Piece Fanned(int count, double degrees) const;

    // Two cards at the same place become one.
    Piece& operator+=(const Piece& other);
    friend Piece operator+(Piece a, const Piece& b) { return a += b; }
};

Piece Single();
// These are centred on the origin. In a column and in tiers, the cards further down lie on top.
Piece Row(int count, double pitch = 1, Relief relief = Relief::Woven);
Piece Column(int count, double step = 0.5);
Piece Tiers(const std::vector<int>& counts, double step = 0.6, double pitch = 1);
Piece Peak(int rows, double step = 0.6, double pitch = 1);
// Upright cards, from the origin on.
Piece Line(int count, Point step, Relief relief = Relief::Rising);
// Cards pointing away from the origin, from left to right over the top, this many degrees apart.
Piece Arc(int count, double radius, double degrees, Relief relief);
// Cards at even distances along a smooth curve through the points.
Piece Path(const std::vector<Point>& points, int count, Relief relief, Facing facing);

}  // namespace levels
