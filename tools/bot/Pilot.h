#pragma once

#include "drive/Driver.h"

namespace bot {

// Finds its way through the game from any screen, by real taps only. It takes every reward that it is offered, and
// buys nothing. Every operation throws std::runtime_error when the game leaves it no way on.
class Pilot {
public:
    explicit Pilot(drive::Driver& driver) : driver_(driver) {}

    // Finishes a running race and closes whatever is open, until a map stands still.
    void ReachTheMap();
    // From anywhere: to the level's dot, through its race, and back to the map. Returns the medal.
    int Play(int levelID);
    // Lets the wait for the sponsorship check pass and cashes it. False while no track is sponsored.
    bool CashACheck();
    // By checks, and before the first of those by login rewards, until the player has that much.
    void EarnUpTo(int coins);
    // One tap on whatever ends the topmost popup. False when there is none.
    bool PressTheWayOut();

    int races() const { return races_; }

private:
    void Until(const std::function<bool()>& condition, const std::string& what, const Action& move);
    bool Press(std::string_view names);
    void TakeAStep();
    void MoveTowards(int levelID);

    drive::Driver& driver_;
    int races_ = 0;
};

// For a run that does not begin at level 1: three stars on every level before that one, the tutorials behind it.
void SkipTo(drive::Driver& driver, int levelID);

}  // namespace bot
