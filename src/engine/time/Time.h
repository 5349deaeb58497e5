#pragma once

#include <cstdint>

#include "engine/base/Event.h"

namespace engine {

// Game time, which advances in fixed steps.
class Time {
public:
    static constexpr int kFramesPerSecond = 60;
    static constexpr float kStep = 1.0f / kFramesPerSecond;

    static float deltaTime();  // kStep times the scale
    static double time();      // scaled seconds since the start
    static double unscaledTime();
    static std::int64_t frameCount();

    static float timeScale();
    static void SetTimeScale(float scale);

    // Called by the frame loop.
    static void Advance();
};

// Runs the action with the platform callbacks of a later frame (the next one at the earliest), whatever the time
// scale. This is how a service answers.
void Post(Action action, float unscaledDelay = 0);

}  // namespace engine
