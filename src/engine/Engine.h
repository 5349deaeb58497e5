#pragma once

#include "engine/base/Event.h"

namespace engine {

// The frame loop.
class Engine {
public:
    // One fixed step: input and platform callbacks, starts, updates, sequences, tweens, late updates, layout,
    // end-of-frame steps, destruction, scene change and the settings commit. Drawing is the window's business.
    static void Step();
    // Fits the canvases to the screen and lines up the layout groups; part of every step.
    static void LayOut();
    // False between a scene change and that scene's first step, when there is nothing fit to show.
    static bool readyToDraw();

    // Tells the active components that the player left the game or came back.
    static void SetPaused(bool paused);
    // Tells the active components, raises onQuit, commits the settings and destroys every object.
    static void Quit();

    // For services that are not components. onFrame is raised with each frame's platform callbacks.
    static inline Event<> onFrame;
    static inline Event<> onQuit;
};

}  // namespace engine
