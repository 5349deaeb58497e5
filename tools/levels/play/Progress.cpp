/*
 * Keeps the running count that a goal is judged by: Take updates it for a card played from the
 * board, Draw for a card turned from the stock. Calls must follow the order of play, since several
 * tests compare a card with the last one.
 */
#include "levels/play/Progress.h"

#include <algorithm>

#include "cardtable/CardRanks.h"
#include "cardtable/GameCore.h"

namespace levels {
namespace {

using enum Goal::Test;

bool IsRed(int suit) {
    return kRed & Bit(suit);
}

}  // namespace

void Progress::Take(const Goal& goal, int rank, int suit) {
    const bool wanted = (goal.suits & Bit(suit)) && (goal.ranks & Bit(rank));
    // A card that breaks the sequence starts a new one, so the count falls to 1, not 0. After a
    // draw both branches give 1, whatever lastRank holds.
    const auto continueIf = [this](bool follows) { count = follows ? count + 1 : 1; };
    ++streak;
    switch (goal.test) {
        case Bronze:
        case ClearBoard: break;
        case InARow: count = wanted ? count + 1 : 0; break;
        case InOneStreak:
        case InAll: count += wanted; break;
        case BeforeAnyDraw: count += !hasDrawn; break;
        case Ascending: continueIf(rank == ranks::Above(lastRank)); break;
        case Descending: continueIf(rank == ranks::Below(lastRank)); break;
        case AlternatingColors: continueIf(IsRed(suit) != IsRed(lastSuit)); break;
        case SameColor: continueIf(IsRed(suit) == IsRed(lastSuit)); break;
        case SameSuit: continueIf(suit == lastSuit); break;
        case SameRankInOneStreak:
            // With four bits to a rank, the second 7 brings bits 28 to 31 to 2.
            perRank += std::uint64_t{1} << 4 * rank;
            count = std::max(count, static_cast<int>(perRank >> 4 * rank & 15));
            break;
        // Equality counts a streak once, however long it grows.
        case PayingStreaks: count += streak == GameCore::kPayingStreak; break;
    }
    lastRank = rank;
    lastSuit = suit;
}

void Progress::Draw(const Goal& goal) {
    // hasDrawn stays true from now on, so BeforeAnyDraw counts no further card.
    const bool keepsCount = goal.test == InAll || goal.test == PayingStreaks;
    *this = {.count = keepsCount ? count : 0, .hasDrawn = true};
}

}  // namespace levels
