#pragma once

#include <optional>
#include <vector>

#include "cardtable/CardType.h"
#include "engine/Names.h"

class Card;
class GameCore;

namespace drive {

class Driver;

// The card table as it is in this frame.
struct TableView {
    struct CardView {
        Vec2 point;  // a window point at which a tap reaches the card, if there is one; else its centre
        int value, suit;
        CardType::Type type;
        bool onTop, faceUp;
    };

    int levelID;
    bool raceHasStarted, inputEnabled;
    int streak, medal;
    std::vector<CardView> board, stock, waste;  // the top card is the last

    // Throws std::runtime_error outside the play scene.
    static TableView Look();
};

// The play scene's controller; null in any other scene.
GameCore* RunningRace();
// A window point at which a tap would land on this card and on no other.
std::optional<Vec2> TapPoint(const Card& card);
// Loads the play scene on that level, free of charge; the way back leads to the level's map. The table is still empty
// when this returns, and is built in the next frame. Throws std::invalid_argument for an id that no level has.
void OpenRace(Driver& driver, int levelID);

}  // namespace drive
