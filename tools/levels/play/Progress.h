#pragma once

#include <cstdint>

#include "levels/play/Goal.h"

namespace levels {

// How far a race has come towards a goal that counts cards.
struct Progress {
    int count = 0;
    int streak = 0;
    int lastRank = 0, lastSuit = 0;
    bool hasDrawn = false;
    std::uint64_t perRank = 0;  // four bits each

    void Take(const Goal& goal, int rank, int suit);
    void Draw(const Goal& goal);
};

}  // namespace levels
