#pragma once

namespace engine {

// What moves on the screen for a while and then rests says so in each step that it moves: a running tween, an
// animation that plays once, the particles of a burst, a text that changes. What loops for as long as its screen is
// shown, the screen's ambient motion, does not. The window draws every such step at full rate, however long ago the
// last input was.
class PassingMotion {
public:
    static void Note();
    // Whether anything moved once in the latest step.
    static bool InLatestStep();
};

}  // namespace engine
