/*
 * Keeps the game clock as two counters that Advance moves together: whole frames, and frames
 * weighted by the scale. A new scale leaves time already counted alone, and a negative one becomes
 * 0.
 */
#include "engine/time/Time.h"

#include <algorithm>

namespace engine {
namespace {
std::int64_t frames = 0;
double scaledFrames = 0;
float scale = 1;
}  // namespace

float Time::deltaTime() {
    return kStep * scale;
}
double Time::time() {
    return scaledFrames / kFramesPerSecond;
}
double Time::unscaledTime() {
    return double(frames) / kFramesPerSecond;
}
std::int64_t Time::frameCount() {
    return frames;
}
float Time::timeScale() {
    return scale;
}
void Time::SetTimeScale(float newScale) {
    scale = std::max(newScale, 0.0f);
}

void Time::Advance() {
    ++frames;
    scaledFrames += scale;
}

}  // namespace engine
