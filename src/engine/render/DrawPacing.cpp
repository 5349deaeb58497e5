/*
 * Decides when a frame is due: at once while awake or when something passes, otherwise after an
 * interval set by a running average of what showing frames costs.
 */
#include "engine/render/DrawPacing.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace engine {

void DrawPacing::Wake(double at) {
    activeAt_ = std::max(activeAt_, at);
}

bool DrawPacing::Idle(double now) const {
    return now - activeAt_ >= kIdleSeconds;
}

bool DrawPacing::Due(double now, bool passing) const {
    if (passing || !Idle(now)) return true;
    // A frame that costs 0.02 seconds waits 0.02 / 0.1 = 0.2.
    const double interval = still_ ? kLongestInterval : std::clamp(frameCost_ / kShareOfACore, 0.0, kLongestInterval);
    return now - composedAt_ >= interval - Time::kStep / 2;
}

void DrawPacing::Shown(double processorSeconds) {
    still_ = false;
    frameCost_ = frameCost_ > 0 ? 0.8 * frameCost_ + 0.2 * processorSeconds : processorSeconds;
}

}  // namespace engine
