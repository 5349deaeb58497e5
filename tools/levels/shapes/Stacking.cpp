#include "levels/shapes/Stacking.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "levels/Rules.h"

namespace levels {
namespace {

bool LiesBefore(const Placeholder& a, const Placeholder& b) {
    return std::tie(a.layer, b.y, a.x) < std::tie(b.layer, a.y, b.x);
}

// Rounds a card and its mirror image alike, whatever noise the arithmetic has left in them.
float Hundredths(double value) {
    return static_cast<float>(std::lround(value * 100 * (1 + 1e-5))) / 100;
}

// For each card of a board that is sorted by height, the cards that it lies on with none in between.
std::vector<CardSet> DirectlyBelow(const Board& board) {
    std::vector<CardSet> direct(board.size()), all(board.size());
    for (int upper = 0; upper < std::ssize(board); ++upper) {
        for (int lower = upper - 1; lower >= 0; --lower) {
            if ((all[upper] & Only(lower)) || board[lower].layer == board[upper].layer) continue;
            if (Overlap(board[upper], board[lower]) <= 0) continue;
            direct[upper] |= Only(lower);
            all[upper] |= Only(lower) | all[lower];
        }
    }
    return direct;
}

// Spreads layers from one card over its whole pile, and adds the pile's cards to the set.
void LayPile(Board& board, const std::vector<CardSet>& below, int card, int layer, CardSet& pile) {
    if (pile & Only(card)) return;
    pile |= Only(card);
    board[card].layer = layer;
    for (int other = 0; other < std::ssize(board); ++other) {
        if (below[card] & Only(other)) LayPile(board, below, other, layer - 1, pile);
        if (below[other] & Only(card)) LayPile(board, below, other, layer + 1, pile);
    }
}

// The upright query of a tilted card can reach a pile that the card itself does not.
bool WouldLink(const Board& board, CardSet some, CardSet others) {
    bool linked = false;
    ForEach(some, [&](int a) {
        ForEach(others, [&](int b) {
            linked |= std::abs(board[a].layer - board[b].layer) == 1 && QueryOverlap(board[a], board[b]) > -kClearance;
        });
    });
    return linked;
}

void AssignLayers(Board& board) {
    const std::vector<CardSet> below = DirectlyBelow(board);
    CardSet laid = 0;
    for (int first = 0; first < std::ssize(board); ++first) {
        if (laid & Only(first)) continue;
        CardSet pile = 0;
        LayPile(board, below, first, 0, pile);
        const auto lift = [&](int by) { ForEach(pile, [&](int card) { board[card].layer += by; }); };
        int lowest = 0;
        ForEach(pile, [&](int card) { lowest = std::min(lowest, board[card].layer); });
        lift(-lowest);
        while (WouldLink(board, pile, laid)) lift(1);
        laid |= pile;
    }
}

// Whether each card that was drawn over another is still over it.
bool KeepsOrder(const Board& drawn, const Board& stacked) {
    for (std::size_t upper = 0; upper < drawn.size(); ++upper) {
        for (std::size_t lower = 0; lower < upper; ++lower) {
            const bool inOrder = drawn[upper].layer > drawn[lower].layer && stacked[upper].layer > stacked[lower].layer;
            if (!inOrder && Overlap(drawn[upper], drawn[lower]) > 0) return false;
        }
    }
    return true;
}

}  // namespace

std::optional<Board> Stack(const Piece& figure) {
    if (figure.size() < kFewestCards || figure.size() > kMostCards) return std::nullopt;
    const Box bounds = figure.Bounds();
    if (bounds.width() > kTable.width() || bounds.height() > kTable.height()) return std::nullopt;

    Board drawn = figure.Centred().At(kTable.centre().x, kTable.centre().y).ToBoard();
    for (Placeholder& card : drawn) card = {Hundredths(card.x), Hundredths(card.y), card.layer, card.angle};
    std::ranges::sort(drawn, LiesBefore);

    Board board = drawn;
    AssignLayers(board);
    if (!KeepsOrder(drawn, board) || !CheckBoard(board).empty()) return std::nullopt;
    std::ranges::sort(board, LiesBefore);
    return board;
}

}  // namespace levels
