#pragma once

#include "engine/Names.h"

// A coin that bursts away from where it was made, shrinks and destroys itself.
class CoinDailyReward : public engine::Component {
public:
    float spread = 2;  // world units, on each axis

    void OnCreate() override;
};
