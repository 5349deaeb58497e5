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
    int mostLeftForGold;         // above 0, gold does not need a clear board
    std::vector<Kind> specialCards;
    bool showsCoveredCards;
    Goal goal;
};

Brief BriefFor(Slot slot);

}  // namespace levels
