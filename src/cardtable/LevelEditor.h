#pragma once

#include <string>

#include "engine/Names.h"

// The switches with which the level tooling steers the play scene. The game itself sets none of them.
class LevelEditor : public engine::Component {
public:
    static inline bool levelSelected = false;
    static inline std::string debugSelectedLevel;  // the name of the layout to play instead of the level's own
    static inline bool autoPlay = false;
    static inline bool checkLevelErrors = false;

    // While it is, cards lie in place at once and never turn.
    static bool IsActive() { return autoPlay || checkLevelErrors; }
};
