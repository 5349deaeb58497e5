/*
 * Turns boards into the text of one SVG picture, a grid of captioned cells. DrawSheet writes the
 * root element and one shared card outline, DrawCell lays out a board inside its cell, and
 * DrawCard places that outline once per card. Lengths are in table units; only the root's width
 * and height are in pixels, and its viewBox ties the two together. SVG counts y downwards, so a
 * card's y and angle change sign on the way out.
 */
#include "levels/Sheet.h"

#include <algorithm>
#include <map>
#include <numeric>

#include <fmt/core.h>

namespace levels {
namespace {

constexpr double kPixelsPerUnit = 36, kCellWidth = 10.8, kCellHeight = 6.1, kCaptionHeight = 0.8;

struct Badge {
    std::string_view color, letter;
};

// A kind without an entry here is drawn as a plain card.
const std::map<Kind, Badge> kBadges = {
    {Kind::Bomb, {"#22303c", "B"}},   {Kind::ExtraCards, {"#3aa655", "+"}},    {Kind::Reveal, {"#8a4fbf", "R"}},
    {Kind::Shake, {"#d9772b", "H"}},  {Kind::StreakDoubler, {"#c8322b", "2"}}, {Kind::Coins, {"#d19a12", "$"}},
    {Kind::Sprint, {"#d19a12", "S"}}, {Kind::FreeWildCard, {"#d19a12", "W"}},
};

// A badge wins over everything else, so a special card shows its color and letter even when it is
// covered and face down.
std::string DrawCard(const Placeholder& card, bool covered) {
    const auto badge = kBadges.find(card.cardType);
    const bool special = badge != kBadges.end(), showsFace = !covered || card.faceUp;
    const std::string_view fill = special      ? badge->second.color
                                  : !showsFace ? "#1f4f86"
                                  : covered    ? "#d9d2c0"
                                               : "#fffaf0";
    const bool light = showsFace && !special;
    // The first raw string needs its own delimiter, because the )" after rotate would end a plain
    // one. The shared outline sets no fill or stroke itself, so it takes those given here.
    return fmt::format(R"svg(<g transform="translate({} {}) rotate({})"><use href="#card" fill="{}" stroke="{}"/>)svg"
                       R"(<text x="-0.34" y="-0.24" font-size="0.46" fill="{}">{}</text></g>)",
                       card.x, -card.y, -card.angle, fill, light ? "#22303c" : "#fbf4e2", light ? "#c8322b" : "#fff",
                       special     ? badge->second.letter
                       : showsFace ? "A"
                                   : "");
}

std::string DrawCell(const SheetCell& cell) {
    // The origin moves to the middle of the cell's width, and down so that a card centred at y =
    // kTable.top lands kCaptionHeight below the cell's upper edge.
    std::string svg =
        fmt::format(R"(<rect x="0.1" y="0.1" width="{}" height="{}" rx="0.2" fill="#3d8b4f"/>)"
                    R"(<text x="0.3" y="0.6" font-size="0.46" fill="#fff">{}</text>)"
                    R"svg(<g transform="translate({} {})">)svg",
                    kCellWidth - 0.2, kCellHeight - 0.2, cell.caption, kCellWidth / 2, kCaptionHeight + kTable.top);
    const CoverGraph graph(cell.board);
    std::vector<int> order(cell.board.size());
    std::iota(order.begin(), order.end(), 0);
    // SVG paints later elements over earlier ones, so lower layers must come first. The stable
    // sort keeps the board's order within a layer.
    std::ranges::stable_sort(order, {}, [&](int card) { return cell.board[card].layer; });
    for (const int card : order) svg += DrawCard(cell.board[card], graph.parents[card] != 0) + "\n";
    return svg + "</g>";
}

}  // namespace

std::string DrawSheet(const std::vector<SheetCell>& cells, int columns) {
    const int count = static_cast<int>(cells.size());
    // Rounds up, so 19 cells in 9 columns take (19 + 8) / 9 = 3 rows. Needs at least one column.
    const auto rows = (count + columns - 1) / columns;
    const double width = columns * kCellWidth, height = rows * kCellHeight;
    std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{:.0f}" height="{:.0f}" viewBox="0 0 {} {}" )"
        R"(font-family="Lato" font-weight="bold"><rect width="100%" height="100%" fill="#14523c"/>)"
        R"(<defs><rect id="card" x="{}" y="{}" width="{}" height="{}" rx="0.08" stroke-width="0.045"/></defs>)",
        width * kPixelsPerUnit, height * kPixelsPerUnit, width, height, -kCardWidth / 2, -kCardHeight / 2, kCardWidth,
        kCardHeight);
    for (int i = 0; i < count; ++i) {
        const int row = i / columns, column = i % columns;
        svg += fmt::format("\n<g transform=\"translate({} {})\">{}</g>", column * kCellWidth, row * kCellHeight,
                           DrawCell(cells[i]));
    }
    return svg + "</svg>\n";
}

}  // namespace levels
