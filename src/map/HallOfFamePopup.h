#pragma once

#include "engine/Names.h"

// Offers the platform's achievement and leaderboard screens. Lives with the map.
class HallOfFamePopup : public engine::Component {
public:
    Ref<Object> fader, contentHolder;
    Ref<Object> achievementsButtonGPlay, leaderboardsButtonGPlay;
    Ref<Object> achievementsButtonAmazon, leaderboardsButtonAmazon;

    void Show();
    void Hide();
    void AchievementsButtonPressed();
    void LeaderboardsButtonPressed();
    void CloseButtonPressed();

    void LateUpdate() override;
};
