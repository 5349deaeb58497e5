#pragma once

#include <vector>

#include "levels/Geometry.h"
#include "levels/Slot.h"
#include "levels/play/Goal.h"

namespace levels {

// What a level is meant to be, before a board has been chosen for it.
struct Brief {
    Slot slot;
    double medalRate, goldRate;  // for the honest player
    double cards;                // about this many
    int leastLeftForBronze;      // an early bronze comes well before the end, however easy the board
    int mostLeftForGold;         // above 0, gold does not need a clear board
    std::vector<Kind> specialCards;
    bool showsCoveredCards;
    Goal goal;
    bool goalIsDemanding;  // it needs a board on which long runs come about
};

Brief BriefFor(Slot slot);

}  // namespace levels
