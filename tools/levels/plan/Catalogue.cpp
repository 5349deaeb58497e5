#include "levels/plan/Catalogue.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "levels/Rules.h"
#include "levels/play/Trial.h"
#include "levels/shapes/Stacking.h"

namespace levels {
namespace {

constexpr int kDrawings = 5000, kDeals = 100;
// Most drawings are easy, and most levels are not, so each band of clear rates has its own share of the catalogue.
constexpr int kBands = 6, kMostDesignsPerBand = 50;
// Ways of stacking one arrangement; only one of them can become a level.
constexpr int kMostStackings = 3;
// With fewer free cards the player only draws; with more there is nothing to uncover.
constexpr int kFewestOpenCards = 3, kMostOpenCards = 14;
constexpr double kLeastClearRate = 0.08;
// A smaller figure looks lost on the table.
constexpr double kLeastWidth = 5.4, kLeastHeight = 2.85;

// Trying for it is just what the honest player does anyway.
constexpr Goal kLongStreak{.test = Goal::Test::InARow, .target = 7};

// From the name, so that adding a family leaves the others' designs alone.
std::uint64_t SeedOf(std::string_view name) {
    std::uint64_t seed = 0;
    for (const unsigned char letter : name) seed = seed * 131 + letter;
    return seed;
}

std::vector<int> LayersOf(const Board& board) {
    std::vector<int> layers;
    for (const Placeholder& card : board) {
        layers.insert(layers.end(), {card.layer, static_cast<int>(card.x * 100), static_cast<int>(card.y * 100)});
    }
    return layers;
}

}  // namespace

std::vector<Design> DesignsOf(const Family& family) {
    Dice dice(SeedOf(family.name));
    std::vector<Design> designs;
    std::array<int, kBands> inBand{};
    std::map<std::vector<int>, std::set<std::vector<int>>> stackings;
    for (int drawing = 0; drawing < kDrawings; ++drawing) {
        const Piece figure = family.draw(dice);
        const std::optional<Board> board = Stack(figure);
        if (!board) continue;
        const Box bounds = BoundsOf(*board);
        const int open = CountOf(CoverGraph(*board).Uncovered());
        if (bounds.width() < kLeastWidth || bounds.height() < kLeastHeight) continue;
        if (open < kFewestOpenCards || open > kMostOpenCards || 5 * open > 3 * std::ssize(*board)) continue;

        Design design{&family, *board, ArrangementOf(*board), open, figure.flankStyle};
        auto& seen = stackings[design.arrangement];
        if (seen.size() >= kMostStackings || !seen.insert(LayersOf(*board)).second) continue;
        const Trial trial = RunTrial({.cards = *board}, kDeals, drawing, kLongStreak);
        design.clearRate = trial.Within(0);
        design.longStreakRate = trial.GoalRate();
        if (design.clearRate < kLeastClearRate) continue;
        const int band = std::min(static_cast<int>(design.clearRate * kBands), kBands - 1);
        if (++inBand.at(band) <= kMostDesignsPerBand) designs.push_back(std::move(design));
    }
    return designs;
}

}  // namespace levels
