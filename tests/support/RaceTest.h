#pragma once

#include <optional>
#include <string>

#include "cardtable/Card.h"
#include "cardtable/GameCore.h"
#include "support/GameTest.h"

// A small fixed table, in words.
//   cards     "7h", "10c", "Js", "Qd", "Kh", "As"; "coin7", "bomb", "extra", "golden", "silver", "reveal", "shake",
//             "doubler", "sprint"; on the waste pile also "wild" and "shoe5"
//   "7h 9c"   two stacks, from left to right
//   "7h/9c"   7h covers 9c;  "bomb/2s+3s": one card covers two;  "2s+3s/9c": two cards cover one
//   "9c^"     dealt face up although it is covered;  "9c@20": tilted by 20 degrees
struct FixedDeal {
    std::string board;
    std::string waste;
    std::optional<std::string> stock;  // the next draw first; when not given, as many cards as fill the deck
    int bronze = 2, silver = 1, gold = 0;
    int level = 5;
};

// The whole game, in its play scene. Every tutorial step counts as done, the player holds every silver horseshoe (so no
// refill popup opens) and no special card is seeded; change any of it between PrepareRacer and the deal.
class RaceTest : public GameTest {
protected:
    // Starts the game and sets the player up as described above. Deal and Race call it when the test has not.
    void PrepareRacer();
    // Opens the level with this table instead of its own, and waits for the opening to end.
    void Deal(const FixedDeal& deal);
    // The same with the level's own layout.
    void Race(int levelID);

    // --- For the running race, however it was started

    // Until the opening has ended: cards can be tapped, or a popup of the level start is open.
    void WaitForOpening();
    // Taps a board card as soon as a tap can reach it, and returns at once. Several names are tapped in turn.
    void Tap(std::string_view names);
    void Draw(int count = 1);
    // Both return when the result popup or the lost popup opens. Winning rigs the ranks so that every card fits, and
    // plays them through real taps until the medal is won; gold clears the board.
    void WinRace(int medal = 3);
    void LoseRace();

    GameCore& core();
    Card& BoardCard(std::string_view name);
    std::string Board();  // "7h 9c", in the controller's order
    std::string Stock();  // the next draw first
    std::string WasteTop();

private:
    void TapWhenReachable(const Card& card, std::string_view name);

    bool prepared_ = false;
};
