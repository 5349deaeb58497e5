#pragma once

#include <string_view>

#include "engine/time/DateTime.h"

// Countdowns that outlast the run and that setting the device's clock does not shorten.
class CountdownHelper {
public:
    // The backend's time while it is known, otherwise the device's change-resistant clock.
    static engine::DateTime GetCurrentTime();
    static bool UsesBackendTime();

    // Stores the current time under the settings key.
    static void SetTimer(std::string_view playerPrefID);
    // 0 for a countdown that was never started; more than the waiting time for one that starts in the future.
    static int GetRemainingSeconds(std::string_view playerPrefID, int waitingTimeSeconds);
};

// The span in seconds, rounded down, and kept to about thirty years either way so that sums with it cannot overflow.
int WholeSeconds(engine::TimeSpan span);
