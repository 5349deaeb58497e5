#pragma once

#include "engine/Names.h"

class PopupOpening;

// Offers the platform's achievement and leaderboard screens. Lives with the map.
class HallOfFamePopup : public engine::Component {
public:
    Ref<PopupOpening> opening;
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
