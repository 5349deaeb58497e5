#pragma once

#include <string>
#include <vector>

#include "levels/Rates.h"
#include "levels/Rules.h"
#include "levels/shapes/Families.h"

namespace levels {

// These take all levels, in the order of their slots.

// The faults of every level, and those of the set: repeated boards and collectible cards.
Faults CheckLevels(const std::vector<LevelFile>& levels);

// Tables for the terminal. Tracks count from 0.
std::string TableOfTracks(const std::vector<Rates>& rates);
std::string TableOfTrack(const std::vector<LevelFile>& levels, const std::vector<Rates>& rates, int track);

// Contact sheets, as SVG.
std::string SheetOfTrack(const std::vector<LevelFile>& levels, int track);
std::string SheetOfFamily(const Family& family);

}  // namespace levels
