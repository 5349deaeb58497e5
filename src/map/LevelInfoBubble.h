#pragma once

#include "engine/Names.h"

// Shows at most one of four icons: the current level or a medal.
class LevelInfoBubble : public engine::Component {
public:
    Ref<Object> currentLevelIcon, bronceMedalIcon, silverMedalIcon, goldMedalIcon;

    void ShowCurrentLevel() { ShowOnly(currentLevelIcon); }
    void ShowBronceMedal() { ShowOnly(bronceMedalIcon); }
    void ShowSilverMedal() { ShowOnly(silverMedalIcon); }
    void ShowGoldMedal() { ShowOnly(goldMedalIcon); }
    void Hide() { ShowOnly(nullptr); }
    // 1 is bronze and 3 is gold; any other number changes nothing.
    void ShowMedal(int medalID);

private:
    void ShowOnly(const Ref<Object>& icon);
};
