#pragma once

#include <string>
#include <vector>

#include "levels/Geometry.h"

namespace levels {

struct SheetCell {
    Board board;
    std::string caption;
};

// An SVG picture of boards side by side, each as it lies when the race starts.
std::string DrawSheet(const std::vector<SheetCell>& cells, int columns);

}  // namespace levels
