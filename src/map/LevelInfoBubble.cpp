/*
 * Each change of icon goes through one loop that sets all four, so the previous icon need not be
 * remembered.
 */
#include "map/LevelInfoBubble.h"

void LevelInfoBubble::ShowMedal(int medalID) {
    if (medalID == 1) ShowBronceMedal();
    if (medalID == 2) ShowSilverMedal();
    if (medalID == 3) ShowGoldMedal();
}

// Null, as passed by Hide, matches no assigned icon.
void LevelInfoBubble::ShowOnly(const Ref<Object>& icon) {
    for (const Ref<Object>& each : {currentLevelIcon, bronceMedalIcon, silverMedalIcon, goldMedalIcon}) {
        each->SetActive(each == icon);
    }
}
