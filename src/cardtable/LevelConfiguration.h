#pragma once

#include "cardtable/LevelFile.h"
#include "engine/Names.h"

// On the root of a layout's copy, which stays in the scene for the level run.
class LevelConfiguration : public engine::Component, public LevelGoals {
public:
    explicit LevelConfiguration(const LevelGoals& goals) : LevelGoals(goals) {}
};

// On each child of a layout's copy that stands for a card, until LevelBuilder replaces it.
class LevelEditorCard : public engine::Component {
public:
    CardType::Type cardType = CardType::Type::Standard;
    int tutorialValue = 0;
};
