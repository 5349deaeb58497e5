#pragma once

#include "levels/shapes/Families.h"

namespace levels {

// One drawing of a family that keeps to the rules, and a first idea of how it plays.
struct Design {
    const Family* family = nullptr;
    Board board;
    std::vector<int> arrangement;
    int openCards = 0;

    int flankStyle = 0;
    // Of the plain board, from a few deals.
    double clearRate = 0;
    double longStreakRate = 0;
};

// The different designs that a family's dice come up with, the same on every run.
std::vector<Design> DesignsOf(const Family& family);

}  // namespace levels
