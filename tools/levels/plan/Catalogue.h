#pragma once

#include "levels/shapes/Families.h"

namespace levels {

// One drawing of a family that keeps to the rules, and a first idea of how it plays.
struct Design {
    const Family* family = nullptr;
    Board board;
    std::vector<int> arrangement;
    int openCards = 0;

    double clearRate = 0;  // of the plain board, from a few deals
};

// The different designs that a family's dice come up with, the same on every run.
std::vector<Design> DesignsOf(const Family& family);

}  // namespace levels
