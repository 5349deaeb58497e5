#pragma once

#include <array>

#include "engine/Names.h"

class CoinCounter;
class GameUI;
class LevelImageSwitcher;
class LevelSelection;
class LoginRewardDay;
class PopupOpening;

// The seven-day login reward: shows the cycle and the jockey levels, pays today's reward once and celebrates a
// level-up. One lives with each map and with the play scene.
class LoginRewardPopup : public engine::Component {
public:
    static constexpr int kDays = 7;

    // What the screen around it supplies.
    Ref<LevelSelection> levelSelection;  // empty in the play scene
    Ref<CoinCounter> coinCounter;
    Ref<LevelImageSwitcher> playerPositionMarkerIcon, travelLeftIcon, travelRightIcon;  // optional
    Ref<LevelImageSwitcher> horseMedal1, horseMedal2;                                   // optional

    Template coinIcon;
    Ref<PopupOpening> opening;
    Ref<Object> fader, contentHolder, comeBack;
    Ref<Button> closeButton, claimButton;
    std::array<Ref<LoginRewardDay>, kDays> rewardDays;
    std::array<Ref<Object>, 7> fireworks;
    Ref<Object> currLevelPanel, currLevelArrow, currLevelHorse, currLevelSunburst;
    Ref<Text> currLevelMaxText, currLevelText, currLevelStreakBonusText;
    Ref<Object> nextLevelPanel, nextLevelPanelPos, nextLevelHorse, nextLevelSunburst;
    Ref<Text> nextLevelText, nextLevelStreakBonusText;
    Ref<Object> maxLevelPanel;
    Ref<Text> bestStreakText;
    Ref<Object> infoPopup, infoPopupContent, infoPopupFader;
    Ref<PopupOpening> infoPopupOpening;
    bool is_testing = false;  // for developers: opens at once on day 5 of level 2

    void Show(Action updateCoins);
    Sequence Hide(float delay);

    void ClaimButtonPressed();
    void CloseButtonPressed();
    void InfoButtonPressed();
    void CloseInfoButtenPressed();

    void SetRewardText();
    void SetupCurrentLevelPanel();
    void SetupNextLevelPanel();
    void UserMissedADay();

    void ShowLevelUpAnimation();
    void ShowMaxLevelAnimation();
    Sequence AnimateNewLevel(float delay);
    Sequence FlickCardsAnimation();
    void ShowFireworkWithdelay(float delay);
    Sequence ShowFirework(float delay, int id);

    static Vec2 WorldToCanvasPosition(const Object& canvas, const Camera& camera, Vec3 position);

    void OnCreate() override;
    void Update() override;

private:
    void ShowDays(bool claimable);
    void UpdateBestStreak();
    // Returns how long the popup stays to show it.
    float PayReward(int day);
    void PayCoins(int day, int coins);
    void PayItems(int day, std::string_view key, int count);
    void MarkClaimedOnMap();
    void TellScreenBehind();
    void RevealCurrentLevel();
    void RevealNextLevel();

    Action updateCoins;
    Ref<GameUI> gameUI;
    SequenceHandle closing;
};
