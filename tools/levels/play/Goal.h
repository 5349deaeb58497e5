#pragma once

namespace levels {

// A level's challenge as a simulated player understands it: small enough to be copied at every step of a search.
struct Goal {
    enum class Test {
        Bronze,
        ClearBoard,
        InARow,         // wanted cards, with no other card and no draw between them
        InOneStreak,    // wanted cards, with no draw between them
        InAll,          // wanted cards
        BeforeAnyDraw,  // any cards
        Ascending,
        Descending,
        AlternatingColors,
        SameColor,
        SameSuit,
        SameRankInOneStreak,
        PayingStreaks,
    };

    Test test = Test::Bronze;
    unsigned suits = ~0u, ranks = ~0u;  // the wanted ones, a bit each
    int target = 1;
    int seconds = 0;  // no limit

    // From the game's own table.
    static Goal OfLevel(int mainLevel);
};

constexpr unsigned Bit(int index) {
    return 1u << index;
}

constexpr int kSpades = 1, kHearts = 2, kDiamonds = 3, kClubs = 4;
constexpr unsigned kRed = Bit(kHearts) | Bit(kDiamonds);

}  // namespace levels
