/*
 * Checks a board's geometry, and then the medals and special cards of a level, collecting each
 * fault as text. The geometry check compares what the eye sees, Overlap, with what the game links,
 * CoverGraph: a card that looks covered must be covered, and the other way round. The size check
 * comes first because a graph keeps its cards in sets of 64 bits.
 */
#include "levels/Rules.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

namespace levels {
namespace {

void CheckCard(const Placeholder& card, int index, Faults& faults) {
    const Box box = BoundsOf({card});
    if (box.left < kTable.left || box.right > kTable.right || box.bottom < kTable.bottom || box.top > kTable.top) {
        faults.push_back(fmt::format("card {} is off the table", index));
    }
    if (std::abs(card.angle) > kSteepestAngle) faults.push_back(fmt::format("card {} is tilted too far", index));
    if (card.layer < 0) faults.push_back(fmt::format("card {} is below the bottom layer", index));
}

// What is wrong between two cards, of which the first is not the lower; null when nothing is.
const char* FaultBetween(const Placeholder& upper, const Placeholder& lower, bool covers) {
    const double overlap = Overlap(upper, lower);
    if (upper.layer == lower.layer) return overlap > -kClearance ? "overlaps, on the same layer," : nullptr;
    if (upper.layer == lower.layer + 1) {
        const double query = QueryOverlap(upper, lower);
        // A cover this close to zero would hang on rounding, so it is refused whichever way it
        // falls.
        if (std::abs(query) < kClearance) return "barely touches";
        // The game's query takes the asking card as upright, so with tilted cards it can report a
        // cover that nobody can see.
        if (query > 0 && overlap < kVisibleOverlap + kClearance) return "covers without visibly overlapping";
    }
    // Here `covers` includes chains, so a card two layers up may overlap as long as the cards
    // between link it to the lower one.
    return overlap > -kClearance && !covers ? "overlaps without covering" : nullptr;
}

void CheckMedals(const LevelFile& level, Faults& faults) {
    if (level.goldCardsLeft < 0 || level.silverCardsLeft <= level.goldCardsLeft ||
        level.bronceCardsLeft <= level.silverCardsLeft || level.bronceCardsLeft >= std::ssize(level.cards)) {
        faults.push_back("the medals are out of order");
    } else if (LargestBlast(level.cards) >= level.bronceCardsLeft - level.silverCardsLeft) {
        // The bomb goes along with its blast. With bronze at 6 and silver at 3, a blast of 3 takes
        // 7 cards to 3, straight past bronze; a blast of 2 stops at 4.
        faults.push_back("a bomb can skip bronze");
    }
}

void CheckSpecialCards(const LevelFile& level, Faults& faults) {
    const auto count = [&](Kind kind) { return std::ranges::count(level.cards, kind, &Placeholder::cardType); };
    if (count(Kind::Coins) + count(Kind::FreeWildCard) + count(Kind::Sprint) > 1) {
        faults.push_back("there is more than one collectible card");
    }
    if (level.containsGoldCard != (count(Kind::Coins) > 0) ||
        level.containsWildCard != (count(Kind::FreeWildCard) > 0) ||
        level.containsSprintCard != (count(Kind::Sprint) > 0)) {
        faults.push_back("the collectible flags do not match the cards");
    }
    const CoverGraph graph(level.cards);
    for (int card = 0; card < graph.size(); ++card) {
        if (level.cards[card].cardType != Kind::Bomb) continue;
        if (!graph.children[card]) faults.push_back(fmt::format("bomb {} lies on nothing", card));
        ForEach(graph.children[card], [&](int child) {
            if (level.cards[child].cardType == Kind::Standard) return;
            faults.push_back(fmt::format("bomb {} would waste a special card", card));
        });
        if (!BlastLeavesSoundBoard(level.cards, graph, card)) {
            faults.push_back(fmt::format("bomb {} frees a card that still looks covered", card));
        }
    }
}

}  // namespace

Faults CheckBoard(const Board& board) {
    if (board.size() < kFewestCards || board.size() > kMostCards) return {fmt::format("it has {} cards", board.size())};
    Faults faults;
    const CoverGraph graph(board);
    for (int lower = 0; lower < graph.size(); ++lower) {
        CheckCard(board[lower], lower, faults);
        const CardSet above = graph.Above(lower);
        for (int upper = 0; upper < graph.size(); ++upper) {
            // Orders by layer, then by index, so each pair is looked at once and the first card is
            // not the lower.
            if (std::pair(board[upper].layer, upper) <= std::pair(board[lower].layer, lower)) continue;
            if (const char* fault = FaultBetween(board[upper], board[lower], above & Only(upper))) {
                faults.push_back(fmt::format("card {} {} card {}", upper, fault, lower));
            }
        }
    }
    return faults;
}

Faults CheckLevel(const LevelFile& level) {
    Faults faults = CheckBoard(level.cards);
    if (level.cards.size() > kMostCards) return faults;
    CheckMedals(level, faults);
    CheckSpecialCards(level, faults);
    return faults;
}

bool BlastLeavesSoundBoard(const Board& board, const CoverGraph& graph, int bomb) {
    // The cards above the bomb count as gone too, since they have to be cleared before it can be
    // played.
    const CardSet gone = graph.Above(bomb) | Only(bomb) | graph.children.at(bomb);
    for (int lower = 0; lower < graph.size(); ++lower) {
        if (gone & Only(lower)) continue;
        // The cards left that still block the lower one, without a link through the gone cards. A
        // higher card that overlaps it but is not among them would lie on it without blocking it.
        const CardSet accountedFor = gone | graph.Above(lower, gone);
        for (int upper = 0; upper < graph.size(); ++upper) {
            if (board[upper].layer <= board[lower].layer || (accountedFor & Only(upper))) continue;
            if (Overlap(board[upper], board[lower]) > 0) return false;
        }
    }
    return true;
}

int LargestBlast(const Board& board) {
    const CoverGraph graph(board);
    int largest = 0;
    for (int card = 0; card < graph.size(); ++card) {
        if (board[card].cardType == Kind::Bomb) largest = std::max(largest, CountOf(graph.children[card]));
    }
    return largest;
}

// Lists offsets in hundredths from the leftmost card, sorted, so a shifted board gets the same
// key; layers, angles and kinds do not count. Taking the lesser of the two sides does the same for
// mirror images: cards at (0, 0) and (0.5, 1) give 0, 0, 50, -100, and so does their reflection.
std::vector<int> ArrangementOf(const Board& board) {
    const auto seenFrom = [&](int side) {
        std::vector<std::pair<long, long>> places;
        for (const Placeholder& card : board) {
            places.emplace_back(side * std::lround(card.x * 100), std::lround(card.y * 100));
        }
        std::ranges::sort(places);
        std::vector<int> offsets;
        for (const auto& [x, y] : places) {
            offsets.push_back(static_cast<int>(x - places.front().first));
            offsets.push_back(static_cast<int>(y - places.front().second));
        }
        return offsets;
    };
    return std::min(seenFrom(1), seenFrom(-1));
}

}  // namespace levels
