#pragma once

#include <string>

#include "engine/base/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// The player's input as of this frame. The mouse is the finger and Escape is the back key. A press and a release
// inside one frame count as both.
class Input {
public:
    // While the input is captured, presses reach only readers that speak for the system.
    enum class Reader { Game, System };
    static void BeginCapture();
    static void EndCapture();

    static Vec2 pointerPosition();  // a screen point
    static bool pointerHeld(Reader reader = Reader::Game);
    static bool pointerWentDown(Reader reader = Reader::Game);
    static bool pointerWentUp();
    static float wheel();  // notches, positive away from the player

    static bool backHeld(Reader reader = Reader::Game);
    static bool backWentDown(Reader reader = Reader::Game);
    static bool backWentUp();

    // UTF-8; a backspace is '\b' and the return key '\n'.
    static const std::string& typedText();

    // The unscaled time of the last frame that anything came to, a move of the pointer included.
    static double lastInputTime();

    // --- Fed by the window or by a driver; takes effect from the next frame on.

    static void MovePointer(Vec2 screenPoint);
    static void SetPointerDown(bool down);
    static void TurnWheel(float notches);
    static void SetBackDown(bool down);
    static void Type(const std::string& text);

    // Called by the frame loop.
    static void BeginFrame();
};

}  // namespace engine
