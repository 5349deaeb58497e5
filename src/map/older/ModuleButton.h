/*
 * Adds to the shared module button a challenge trophy, a continue menu and haptics. Start picks
 * the look and launches the animations, whose delayed steps are the Sequence methods. StartLevel
 * clears pending news and then calls LoadLevel, the step that the continue button reaches
 * directly.
 */
#pragma once

#include "map/older/ModuleButtonBase.h"
#include "toolkit/HapticFeedbackController.h"

// One module of the older grid map. A press starts its level at once, with no fee. Lives with its scene.
class ModuleButton : public ModuleButtonBase {
public:
    // Handed to the base as the resting scale, to which PulseAt returns the button after each
    // pulse.
    static constexpr float kNormalScale = 0.9f;

    ModuleButton() : ModuleButtonBase(kNormalScale) {}

    // Start swaps the first for the second on the active module; the unlock animation shows both
    // and fades the second in.
    Ref<Object> background, backgroundNew;
    Ref<Object> ItemIcon_Trophy, ItemIcon_Trophy_Done;
    Ref<Object> MenuHolder, MenuHolderContinueButton, MenuHolderResetButton;
    Ref<Object> TutorialArrow, TutorialArrowChallenge;

    void StartLevel() override;
    void ChallengeButtonPressed();
    void ShowContinueMenu();
    void HideContinueMenu();
    void ShowTutorialArrow() { TutorialArrow->SetActive(true); }
    void ShowTutorialArrowChallenge() { TutorialArrowChallenge->SetActive(true); }

    void ShowStarAnimation() override;
    void ShowUnlockAnimation();
    void ShowChallengeCompletedAnimation();

    void Start() override;

private:
    void AccompanyStar(int star, float delay) override;
    void LoadLevel() override;

    void ShowCollectible();
    void ShowChallengeMark();
    void PlayTheNews();

    Sequence HapticFeedbackWithDelay(float delay, HapticKind type);
    Sequence StarAnimationOver(float delay);
    Sequence UnlockAnimationOver(float delay);
    Sequence TrophyGetAnimation(float delay, Vec2 position, int amount);
    Sequence HideTrophyIcon(float delay);
    Sequence ShowRateBoxWithDelay(float delay);
};
