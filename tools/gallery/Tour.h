#pragma once

#include <functional>
#include <string_view>

#include "drive/Driver.h"

namespace gallery {

// The moves that the views are written in, on a game that has not started yet. Whatever waits throws
// std::runtime_error when the game does not get there.
class Tour {
public:
    static constexpr int kRichBalance = 9'999'999;

    explicit Tour(drive::Driver& game) : game(game) {}

    drive::Driver& game;

    void Wait(float seconds) { game.Wait(seconds); }
    void WaitUntil(const std::function<bool()>& condition, std::string_view what);
    // Until a tap would reach the control and it has stopped moving.
    void WaitFor(std::string_view control);
    // Presses each of these blank-separated controls in turn.
    void Press(std::string_view controls);

    // On the title screen, as a player who is past the tutorials and has won every level before this one.
    void PlayerAt(int level, int coins = 24'350);
    void OpenMap();
    void MapAt(int level, int coins = 24'350);
    void Preview(int level);

    // Until the cards have been dealt.
    void Race(int level);
    void RaceAt(int level, int coins = 24'350);
    // Plays that many board cards in a row, changing their ranks to fit.
    void PlayRun(int cards);
    // Standard eights on the board, and kings on both piles.
    void LeaveNoMove();
    // Turns the pile's top card to a rank that no uncovered card fits, as when the player has to draw.
    void LeaveNothingToPlay();
    void UseUpTheStock();
    // Both return when the race's last popup opens.
    void Win();
    void Lose();
};

}  // namespace gallery
