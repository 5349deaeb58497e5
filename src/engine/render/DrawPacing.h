#pragma once

namespace engine {

// When the window composes a frame. While the player is about, and while anything passes over the screen once
// (PassingMotion), every step is composed, and drawn if it changed. A few seconds after the last input or new scene,
// what still moves is the screen's ambient motion, idle loops, glows and snow: it is composed as often as a share of a
// core allows, by what showing a frame cost the processor lately, and twice a second at least. Where a graphics
// card draws, a frame costs the processor little, and that is often. Times are the game's unscaled seconds.
class DrawPacing {
public:
    static constexpr double kIdleSeconds = 3, kShareOfACore = 0.1, kLongestInterval = 0.5;

    // An input or a new scene at that time.
    void Wake(double at);
    // `passing`: whether anything moved once since the last frame composed.
    bool Due(double now, bool passing) const;
    bool Idle(double now) const;
    void Composed(double now) { composedAt_ = now; }
    // The composed frame looked as the one shown: nothing moves, and the next look waits longest.
    void Unchanged() { still_ = true; }
    // What showing the composed frame took of the processor, on all threads.
    void Shown(double processorSeconds);

private:
    double activeAt_ = 0, composedAt_ = -1;
    double frameCost_ = 0;  // lately
    bool still_ = false;
};

}  // namespace engine
