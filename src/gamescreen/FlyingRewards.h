#pragma once

#include <string>

#include "engine/Names.h"

// Rewards that show themselves when they start and then destroy their object. A spawner sets their fields right after
// making the copy.

// A rising "+N".
class AddCoinsLabel : public engine::Component {
public:
    Ref<Text> textLabel;
    int coinsAmount = 0;

    void Start() override;
};

// Scatters, then flies to the scene object of a given name.
class FlyingReward : public engine::Component {
public:
    static constexpr float kRandomDelay = -1;

    float spread = 0.5f;            // world units
    float endDelay = kRandomDelay;  // before the flight
    std::string targetPosGOName = "CoinTargetPosition";

protected:
    // Starts both moves, and returns the delay of the flight.
    float Fly(float scatterTime, float flightTime, std::string_view flightEase);
};

// Its object has an animator with the state "CoinAnimation".
class UICoin : public FlyingReward {
public:
    float spreadSpeed = 0.25f;

    void Start() override;
};

class UIHorseshoe : public FlyingReward {
public:
    void Start() override;
};

// A horseshoe or sprint on its way from the board to its control.
class UIHorseshoeGame : public FlyingReward {
public:
    bool playClankSound = true;

    void Start() override;
};
