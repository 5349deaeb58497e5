#pragma once

#include "engine/Names.h"

class GameCore;
class LevelSelection;
class PopupOpening;
class RewardAnimation;

// The club's two recurring rewards: coins every day and a bundle of items every week. Lives as long as the store
// router; whether a reward is due follows from the stored time of its last claim alone.
class SubscriptionRewardPopup : public engine::Component {
public:
    static constexpr int dailyClaimDuration = 86400;
    static constexpr int weeklyClaimDuration = 604800;
    static constexpr int kDailyCoins = 1000;
    static constexpr int kWeeklyRewinds = 6, kWeeklyMoreCards = 2, kWeeklyWildCards = 2, kWeeklySprints = 1;

    Ref<Button> dailyClaimButton, weeklyCalaimButton, closeButton;
    Ref<Object> dailyCountdown, weeklyCountdown;
    Ref<Text> dailyContdownText, weeklyContdownText;
    Template coinIcon;
    Ref<RewardAnimation> rewardAnimationRewind, rewardAnimationPlus5, rewardAnimationHorseshoe, rewardAnimationSprint;
    Ref<PopupOpening> opening;
    Ref<Object> contentHolder, fader;

    void Show(Action updateCoins);
    void Hide();
    void DailyClaimButtonPressed();
    void WeeklyClaimButtonPressed();
    void CloseButtonPressed();

    void Update() override;

private:
    void RefreshClaims();

    Action updateCoins;
    Ref<LevelSelection> levelSelection;
    Ref<GameCore> gameCore;
};
