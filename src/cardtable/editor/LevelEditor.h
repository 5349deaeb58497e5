#pragma once

#include <string>
#include <vector>

#include "engine/Names.h"

class EditorPlayMode {
public:
    enum class Type { Manualplay, Autoplay, SearchForErrors };
};

// The test driver of a level-test scene: it opens the play scene on the layout that lies beside it. Only the level tool
// makes such a scene, so in the game itself none of these switches is ever set.
class LevelEditor : public engine::Component {
public:
    static inline bool levelSelected = false;
    static inline std::string debugSelectedLevel;  // the name of the layout to play instead of the level's own
    static inline std::vector<std::string> allSelectedLevels;
    static inline bool autoPlay = false;
    static inline bool checkLevelErrors = false;
    static inline bool matchAllCardsLevelBuilding = false;

    EditorPlayMode::Type playMode = EditorPlayMode::Type::Manualplay;
    bool matchAllCards = false;
    int runsPerLevel = 100;

    // While it is, cards lie in place at once and never turn.
    static bool IsActive() { return autoPlay || checkLevelErrors; }

    void Start() override;
};

// Marks the object of a level-test scene that carries its settings.
class LevelEditorConfigSetup : public engine::Component {};

// The help after dry draws that an automatic player of a level-test scene would count on.
class AutoPlayer : public engine::Component {
public:
    int stockWildCardsMax = 2;
    int helpPlayerAfterNoMatchCount = 5;
};
