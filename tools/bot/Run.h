#pragma once

#include <random>

#include "bot/Pilot.h"

namespace bot {

// Its own source of chance, so that the game's deals do not depend on it.
class Chance {
public:
    explicit Chance(std::uint64_t seed) : generator_(seed) {}

    int Below(std::size_t limit) { return int(generator_() % limit); }
    float Upto(float limit) { return limit * float(Below(10000)) / 10000; }

private:
    std::mt19937_64 generator_;
};

// One random tap, drag, key, wait, clock jump, resize, or change in the network, the ads or the store.
void RandomInput(drive::Driver& driver, Chance& chance);

// Throws when an error has been logged or a balance is below zero.
void RequireSound();

// Runs the body as a process of its own, and throws unless it ended well or by SIGKILL.
void InOwnProcess(const Action& body, const std::function<void(int processID)>& meanwhile = {});

}  // namespace bot
