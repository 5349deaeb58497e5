/*
 * Runs the map's tab bar: the current map's tab is enlarged and can't be pressed, while the other
 * leads to its map. OnCreate sets the trophy count, and Start sets the tabs and the bubble. The
 * bubble follows a stored flag, which a press on the bonus tab clears.
 */
#include "map/BottomBarMenu.h"

#include "challenges/ChallengeHandler.h"
#include "challenges/TrophyCounter.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "map/LevelSelection.h"
#include "profile/PlayerPrefsKeys.h"
#include "toolkit/HapticFeedbackController.h"
#include "toolkit/PopupMotion.h"
#include "toolkit/sound/SoundManager.h"

namespace {

void ShowTab(Button& tab, Image& activeLook, bool isCurrent) {
    const float scale = isCurrent ? 1.05f : 0.95f;
    tab.object().SetLocalScale({scale, scale, 1});
    tab.SetInteractable(!isCurrent);
    activeLook.SetActive(isCurrent);
}

}  // namespace

void BottomBarMenu::OnCreate() {
    const ChallengeHandler& challenges = ChallengeHandler::EnsureInstance();
    // The trophies of a challenge that was just won count themselves in as they land.
    const int onTheirWay = challenges.GetRewardAmount(LevelSelection::showChallengeCompletedAnimation);
    // With 12 trophies owned and 3 of them still to land, the counter starts at 9.
    trophyCounter->SetCount(challenges.GetTrophyQuantity() - onTheirWay);
}

void BottomBarMenu::Start() {
    notificationBubble->SetActive(Settings::GetInt(PlayerPrefsKeys::ShowChallengeBubble) == 1);
    ShowTab(buttonMain, buttonMainActiveGfx, !LevelSelection::IsBonusMap());
    ShowTab(buttonBonus, buttonBonusActiveGfx, LevelSelection::IsBonusMap());
}

void BottomBarMenu::AnimateInBubble(float delay) {
    notificationBubble->SetActive(true);
    PopupMotion::ScaleIn(notificationBubble, 0.5f, delay);
    // The sound comes a quarter of a second after the delay has passed, the haptic right at its
    // end.
    SoundManager::instance->PlaySoundWithDelay(SoundManager::snd_bonus_round_unlocked, delay + 0.25f);
    StartSequence(HapticFeedbackWithDelay(delay, HapticKind::Success));
}

Sequence BottomBarMenu::HapticFeedbackWithDelay(float delay, HapticKind type) {
    co_await Seconds(delay);
    TriggerHaptic(type);
}

void BottomBarMenu::MainButtonPressed() {
    PlayButtonSound();
    // Goes back to the map part that holds the selected level.
    levelSelection->SwitchMapButtonPressed(LevelSelection::GetMapPartIdOfLevelId(LevelSelection::GetSelectedLevel()));
}

void BottomBarMenu::BonusButtonPressed() {
    PlayButtonSound();
    // Stored as well as hidden, so that the bubble stays away when Start next reads the flag.
    Settings::SetInt(PlayerPrefsKeys::ShowChallengeBubble, 0);
    notificationBubble->SetActive(false);
    levelSelection->HideChallengeTutorial2();
    levelSelection->SwitchMapButtonPressed(LevelSelection::mapSceneNames.at(LevelSelection::kBonusMapPartID));
}
