#pragma once

#include <optional>

#include "levels/plan/Brief.h"
#include "levels/plan/Catalogue.h"

namespace levels {

// A design made into the level that a brief asks for.
struct Fitting {
    LevelFile level;
    double miss;  // how far it plays from the brief; 0 is exactly as asked
};

// Adds the special cards and sets the medals by simulated play. Empty when the design cannot meet the brief, or
// misses its gold rate by more than the tolerance.
std::optional<Fitting> Fit(const Design& design, const Brief& brief, int deals, double tolerance);

}  // namespace levels
