#pragma once

#include <array>

#include "levels/Geometry.h"
#include "levels/play/Goal.h"

namespace levels {

// What many deals of one level came to.
struct Trial {
    int deals = 0;
    std::array<int, 64> endedWith{};  // deals, by the cards that were left on the board
    long coins = 0;
    int goalsReached = 0;

    // The share of deals that ended with no more cards than this.
    double Within(int cardsLeft) const;
    double MeanCardsLeft() const;
    double MeanCoins() const { return static_cast<double>(coins) / deals; }
    double GoalRate() const { return static_cast<double>(goalsReached) / deals; }
};

// The same seed gives the same deals.
Trial RunTrial(const LevelFile& level, int deals, std::uint64_t seed, const Goal& goal = {});

}  // namespace levels
