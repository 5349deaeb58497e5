#pragma once

#include <cstdint>

namespace engine {

// What moves on the screen for a while and then rests says so in each step that it moves: a running tween, an
// animation that plays once, the particles of a burst, a text that changes, an object that comes or goes. What loops
// for as long as its screen is shown, the screen's ambient motion, does not. The window draws every such step at full
// rate, however long ago the last input was, and never holds a picture over it.
class PassingMotion {
public:
    static void Note();
    // Whether anything moved once in the latest step.
    static bool InLatestStep();
    // Whether anything moved once in a step after that one (a frame count), such as the last one drawn: the game may
    // take a few steps between two frames.
    static bool After(std::int64_t step);
};

}  // namespace engine
