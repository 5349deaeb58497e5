// Pictures of upright cards on a grid, half a card to a column.

#include <cstdlib>

#include "levels/shapes/Families.h"

namespace levels {
namespace {

// A '#' is a card. The cards marked 'a', 'b' and 'c' are there or not, all of one letter together.
struct Mosaic {
    std::string_view name;
    bool showPiece;
    // Top row first. Rows have an odd number of cells, so that one cell falls on the middle
    // column: of 13 cells, number 6 becomes column 0 and the rest run from -6 to 6.
    std::vector<std::string_view> rows;
};

// clang-format off
const std::vector<Mosaic> kMosaics = {
    {"crown", true, {
        "a.....#.....a",
        ".#...#.#...#.",
        "..#.#.b.#.#..",
        ".c.#.#.#.#.c.",
        "..#.#.#.#.#..",
    }},
    {"bow tie", false, {
        "a...............a",
        ".#.b.........b.#.",
        "#.#.#...c...#.#.#",
        ".#.#.#.#.#.#.#.#.",
        "#.#.....c.....#.#",
        ".a.............a.",
    }},
    {"binoculars", false, {
        "...#.#.....#.#...",
        "..#...#.a.#...#..",
        ".#.....#.#.....#.",
        "b.#...#.c.#...#.b",
        "...#.#.....#.#...",
    }},
    {"anchor", false, {
        "........#........",
        ".....a.#.#.a.....",
        "b.......#.......b",
        ".#......#......#.",
        "c.#.#...#...#.#.c",
        "...#.#.#.#.#.#...",
    }},
    {"castle", true, {
        ".a......b......a.",
        "#.#....#.#....#.#",
        ".#....c.#.c....#.",
        "#.#..#.#.#.#..#.#",
        ".#..#.#...#.#..#.",
    }},
    {"bell", false, {
        "....a....",
        "...#.#...",
        "..#.#.#..",
        "..#.#.#..",
        ".#.#.#.#.",
        "b...c...b",
    }},
    {"top hat", false, {
        "...#.#.#...",
        "....#.#....",
        "...#.#.#...",
        "a...#.#...a",
        ".#.#.#.#.#.",
        "..b.b.b.b..",
    }},
    {"stirrup", false, {
        "....a....",
        "...#.#...",
        "..#...#..",
        ".#.....#.",
        "#.b...b.#",
        ".#.#.#.#.",
    }},
    {"grandstand", false, {
        "a.......b.......a",
        ".#.#.#.#.#.#.#.#.",
        "#.......#.......#",
        ".#.....#.#.....#.",
        "#.#.c.#.#.#.c.#.#",
    }},
    {"star", true, {
        "......#......",
        ".....#.#.....",
        "a.#.#.#.#.#.a",
        "...#.#.#.#...",
        "....#.b.#....",
        "...#.....#...",
    }},
    {"trellis", false, {
        "..#...#...#...#..",
        ".#.#.#.#.#.#.#.#.",
        "a...#...#...#...a",
        ".b.#.#.#.#.#.#.b.",
        "..c...#...#...c..",
    }},
    {"scales", false, {
        ".......a.......",
        "..#.#.#.#.#.#..",
        ".#.....#.....#.",
        "#.#...c.c...#.#",
        ".b.....#.....b.",
        "......#.#......",
    }},
    {"kite", false, {
        "......#......",
        ".....#.#.....",
        "b...#.a.#...b",
        ".#.#.a.a.#.#.",
        "c.#.#...#.#.c",
        ".....#.#.....",
    }},
};
// clang-format on

// The height of a cell, counted in rows from the top and in columns from the middle. Each of these changes by one from
// a card to its diagonal neighbours, as the layers must.
using Slope = std::function<int(int column, int row)>;

// Throws all its numbers before choosing, whichever slope then uses them. The ridge is neither the
// first nor the last row, which takes at least three rows. The slopes hold copies of these
// numbers, so they stay valid after the return.
Slope AnySlope(Dice& dice, int rows) {
    const int ridge = dice.Between(1, rows - 2), depth = dice.Between(1, 3);
    const int sign = dice.OneIn(2) ? 1 : -1;
    // A zigzag between depth and 0: for a depth of 2, rows 0 to 4 give 2, 1, 0, 1, 2. It moves by
    // one at each step, so it keeps the rule for diagonal neighbours.
    const auto wave = [depth](int at) { return std::abs(at % (2 * depth) - depth); };
    switch (dice.Below(5)) {
        case 0: return [](int, int row) { return row; };
        // With a positive sign the ridge row is the lowest and the rows climb away from it; with a
        // negative one it is on top.
        case 1: return [=](int, int row) { return sign * std::abs(row - ridge); };
        case 2: return [=](int, int row) { return sign * wave(row); };
        // The column arrives without its sign, so a positive slope puts the outer cards on top and
        // a negative one the middle.
        case 3: return [=](int column, int) { return sign * column; };
        default: return [=](int, int row) { return sign * row; };
    }
}

Piece Draw(const Mosaic& mosaic, Dice& dice) {
    // Three bits, one for each letter: a throw of 5 is binary 101, which keeps 'a' and 'c' and
    // leaves out 'b'.
    const int rows = static_cast<int>(mosaic.rows.size()), letters = dice.Below(8);
    // Only a picture of fewer than six rows may get the wider row step; a taller one keeps 0.716
    // and throws no die for it.
    const double pitch = dice.Pick({0.5, 0.57, 0.66}), step = rows < 6 && dice.OneIn(2) ? 0.86 : 0.716;
    const Slope slope = AnySlope(dice, rows);
    Piece picture;
    for (int row = 0; row < rows; ++row) {
        const std::string_view cells = mosaic.rows[row];
        for (int cell = 0; cell < std::ssize(cells); ++cell) {
            if (cells[cell] == '.' || (cells[cell] != '#' && !(letters >> (cells[cell] - 'a') & 1))) continue;
            // Counted from the middle cell, so the picture is drawn evenly about x = 0.
            const int column = cell - static_cast<int>(cells.size()) / 2;
            // Rows go down from y = 0, and Arranged centres the result later. The slope gets the
            // distance from the middle column, so both halves have the same heights and the
            // picture stays symmetrical.
            picture.cards.push_back({{column * pitch, -row * step}, slope(std::abs(column), row)});
        }
    }
    return Arranged(dice, picture);
}

}  // namespace

std::vector<Family> MosaicFamilies() {
    std::vector<Family> families;
    // The loop variable must stay a reference: each drawing function keeps a reference to its
    // mosaic, which has to be the lasting entry in the table and not a copy that ends with the
    // loop.
    for (const Mosaic& mosaic : kMosaics) {
        families.push_back({mosaic.name, [&mosaic](Dice& dice) { return Draw(mosaic, dice); }, mosaic.showPiece});
    }
    return families;
}

}  // namespace levels
