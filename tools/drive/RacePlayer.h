#pragma once

#include <string>
#include <string_view>

#include "engine/Names.h"

class Card;

namespace drive {

class Driver;

// An honest player of the running race. It sees only face-up cards, acts only through real taps and buys nothing unless
// a tutorial step makes it. It plays special cards at once, then the longest run in sight, and otherwise draws.
class RacePlayer {
public:
    explicit RacePlayer(Driver& driver) : driver_(driver) {}

    // Draws instead of playing, and so loses. It plays only the cards that a tutorial step insists on.
    bool throwsTheRace = false;

    // Waits until cards can be tapped, closing popups and following tutorial steps on the way. False when the race has
    // ended instead. This and the two below throw std::runtime_error when the game gives them nothing to do.
    bool WaitForTurn();
    // One card, one draw or the end of a stuck race. False when the race had ended already.
    bool PlayMove();
    // Until the result popup or the lost popup opens. Returns the medal, 0 to 3.
    int PlayToEnd();

private:
    void WaitUntil(const std::function<bool()>& condition, std::string_view what);
    bool TryMove();
    bool TapCard(const Card& card);
    bool ClearTheWay();
    bool UseTutorialHorseshoe();
    bool Press(const Button& button);
    bool Press(const std::string& names);

    Driver& driver_;
};

}  // namespace drive
