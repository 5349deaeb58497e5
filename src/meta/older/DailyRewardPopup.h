#pragma once

#include <array>

#include "engine/Names.h"

class DailyRewardCheckmark;
class GameUI;
class LevelImageSwitcher;
class LevelSelection;
class NextBonusPanel;
class PopupOpening;

// The login reward as it first looked: five tiles, and a payout as soon as it opens on a day that is due. It keeps the
// same seven-day cycle in the same settings as the LoginRewardPopup. Lives with its scene.
class DailyRewardPopup : public engine::Component {
public:
    static inline bool firstTimeOpenedSession = true;

    Ref<PopupOpening> opening;
    Ref<Object> fader, closeButton, contentHolder;
    Ref<NextBonusPanel> nextBonusPanel1, nextBonusPanel2;  // before and after a level-up
    Ref<Object> currLevelPanel, currLevelPanelForAnim, sunburst;
    std::array<Ref<DailyRewardCheckmark>, 5> checkmarks;
    Ref<Text> currLevelStreakBonusText, currLevelStreakBonusTextForAnim, nextLevelOnDay5Text;
    Ref<LevelImageSwitcher> imageSwitcherCurrLevel;
    Ref<ParticleSystem> arrowParticles;
    std::array<Ref<Object>, 7> fireworks;
    Template coinIcon;
    Ref<LevelSelection> levelSelection;  // empty in the play scene
    bool is_testing = false;

    void Show(Action updateCoins);
    void Hide();
    void CloseButtonPressed();

    static Vec2 WorldToCanvasPosition(const Object& canvas, const Camera& camera, Vec3 position);

    void OnCreate() override;
    void Update() override;

private:
    void WriteCaptions();
    void WriteLevel(Text& streakBonusText);
    void ShowCheckmarks(int collected);
    void ShowCheckmarkGetAnimation(int checkmarkNum);
    void IsSameDay();
    void GetNextDayReward();
    void UserMissedADay();
    void ShowLevelUpAnimation();

    Sequence GiveReward(float delay, int day);
    Sequence SwitchImageCurrLevel(float delay);
    Sequence ShowFirework(float delay, int id);
    Sequence ActivateCloseButton(float delay);

    Action updateCoins;
    Ref<GameUI> gameUI;
};
