#pragma once

#include <span>
#include <vector>

#include "cardtable/LevelFile.h"

namespace levels {

// How a level, or a track on average, goes for the honest player. Shares are of all deals.
struct Rates {
    double cards = 0;
    double medal = 0, silver = 0, gold = 0, cleared = 0;
    double challenge = 0;  // for a player who tries for it; 0 in a bonus level
    // Coins from playing until the first medal, less the entry fees, with no purse, collectible or jockey bonus.
    double profit = 0;
};

// For all levels in the order of their slots, on other deals than the ones that their medals were set by.
std::vector<Rates> MeasureLevels(const std::vector<LevelFile>& levels, int deals);
Rates MeanOfTrack(std::span<const Rates> levels, int track);

}  // namespace levels
