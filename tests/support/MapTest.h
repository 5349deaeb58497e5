#pragma once

#include "map/LevelDot.h"
#include "map/LevelSelection.h"
#include "support/RaceTest.h"

// The whole game, for a player who has come some way. The race's tutorials count as done (see PrepareRacer); the map's
// are still to come.
class MapTest : public RaceTest {
protected:
    // On the title screen: the player has won every level before this one with that many stars, has claimed no purse,
    // and has this level selected. Change more of the profile before going on.
    void PreparePlayerAt(int level, int stars = 2);
    // Through the title screen's start button.
    void OpenMap();
    void OpenMapAt(int level, int stars = 2);
    // Until a map scene has been entered and takes taps.
    void WaitForMap();

    // Scrolls the dot of that number into view, taps it, and waits for the level popup.
    void ChooseLevel(int number);
    // Presses the level popup's play button and waits for the race's opening to end.
    void StartRace();

    LevelSelection& map() { return LevelSelection::instance; }
    LevelDot& Dot(int number);
    // The number of the dot that the marker stands on; 0 when it is hidden or elsewhere.
    int MarkerLevel();
};
