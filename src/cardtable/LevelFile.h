#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cardtable/CardType.h"

// A level's medals, as the most cards that may stay on the board for each, and the collectible card that it holds.
struct LevelGoals {
    int bronceCardsLeft = 0, silverCardsLeft = 0, goldCardsLeft = 0;
    bool containsGoldCard = false, containsWildCard = false, containsSprintCard = false;

    bool operator==(const LevelGoals&) const = default;
};

// One file of content/levels/. Plain data, which the game shares with the level tool.
struct LevelFile : LevelGoals {
    struct Placeholder {
        float x = 0, y = 0;  // world units
        int layer = 0;       // a card covers those that it touches exactly one layer down
        float angle = 0;     // degrees counter-clockwise on screen, whichever side is up
        bool faceUp = false;
        CardType::Type cardType = CardType::Type::Standard;
        int tutorialValue = 0;  // the rank of a TutorialCard

        bool operator==(const Placeholder&) const = default;
    };

    std::string name;  // "Level7", "BonusLevel3"
    std::vector<Placeholder> cards;

    // Below the content folder: "levels/main/007.json", "levels/bonus/03.json".
    static std::string MainPath(int number);
    static std::string BonusPath(int number);

    // Throws std::invalid_argument, saying what is wrong, for a text that is no playable level. Unknown keys are
    // ignored.
    static LevelFile Parse(std::string_view json);
    // One card a line, to a thousandth, with defaults left out.
    std::string Write() const;

    bool operator==(const LevelFile&) const = default;
};
