/*
 * Dresses one module button from the player's profile, then plays what the last race brought:
 * stars, an unlock, a won challenge or a finished track. That news sits in static fields of
 * LevelSelection, which Start has reset at the end of the frame, so nothing later can rely on
 * them. The animations are tweens and sounds with set delays, while short sequences wait alongside
 * them to trigger haptics, report to UserData or hide an icon.
 */
#include "map/older/ModuleButton.h"

#include "cardtable/GameCore.h"
#include "challenges/ChallengeHandler.h"
#include "engine/ui/Control.h"
#include "engine/ui/Text.h"
#include "map/BottomBarMenu.h"
#include "map/LevelSelection.h"
#include "platform/Device.h"
#include "profile/PlayerPrefsKeys.h"
#include "profile/UserData.h"
#include "toolkit/ColorTool.h"
#include "toolkit/QLTween.h"
#include "toolkit/sound/SoundManager.h"

namespace {

// Past the first track, up to the id that follows the last module.
bool BeginsATrack(int id) {
    // With six modules to a track, 7 and 13 begin one and 1 does not. If there were five tracks,
    // 31 would still count, as 31 / 6 is 5.
    constexpr int kPerTrack = ModuleButton::kModulesPerTrack;
    return id > 1 && id % kPerTrack == 1 && id / kPerTrack <= LevelSelection::tracksTotal;
}

}  // namespace

void ModuleButton::Start() {
    ShowNumberAndName(ID);
    ShowCollectible();
    if (UserData::currActiveModule < ID) {
        ColorTool::SetBrightness(object(), overlaySaturation);
    } else {
        object().Get<Button>().SetInteractable(true);
    }
    if (ID == UserData::currActiveModule) {
        background->SetActive(false);
        backgroundNew->SetActive(true);
        PlayerIcon->SetActive(true);
    }
    // ShowStars has to follow ShowCollectible, since at three stars it hides the coin and wildcard
    // icons again.
    if (ShowStars() == 3) ShowChallengeMark();
    PlayTheNews();
    StartSequence(SpendTheNewsAtEndOfFrame());
}

// Wild goes before coin and coin before sprint, so a module with several shows one icon and logs
// the error. The wildcard icon also stands for a sprint card.
void ModuleButton::ShowCollectible() {
    const auto [coin, wild, sprint] = CollectiblesOf(ID, false);
    if (wild) {
        ItemIcon_Wildcard->SetActive(!UserData::IsWildCardCollected(ID));
    } else if (coin) {
        ItemIcon_Coins->SetActive(!UserData::IsCoinCardCollected(ID));
    } else if (sprint) {
        ItemIcon_Wildcard->SetActive(!UserData::IsSprintCardCollected(ID));
    }
    if (coin + wild + sprint > 1) Log::Error("More than one collectible cards in a single module.");
}

// A challenge that was just won still gets the open trophy here, because
// ShowChallengeCompletedAnimation fades that one out. This must therefore run before PlayTheNews,
// which sets the id to -1.
void ModuleButton::ShowChallengeMark() {
    const bool done = Settings::GetInt(std::string(PlayerPrefsKeys::ChallengeFinished) + std::to_string(ID)) == 1;
    if (done && ID != LevelSelection::showChallengeCompletedAnimation) {
        ItemIcon_Trophy_Done->SetActive(true);
        return;
    }
    ItemIcon_Trophy->SetActive(true);
    trophyText->SetText(std::to_string(ChallengeHandler::EnsureInstance().GetRewardAmount(ID)));
}

// With 5 as the unlocked id, button 4 plays its stars and button 5 its unlock, unless UserData
// already counts module 4 as finished. With 7, buttons 1 to 6 also play the track's wave.
void ModuleButton::PlayTheNews() {
    const int unlocked = LevelSelection::showUnlockAnimationForID;
    if (unlocked == ID + 1 && !UserData::IsModuleFinished(ID)) {
        ShowStarAnimation();
    } else if (unlocked == ID && !UserData::IsModuleFinished(ID - 1) && !UserData::IsModuleUnlocked(ID)) {
        ShowUnlockAnimation();
    }
    if (ID == LevelSelection::showProgressStarAnimation) ShowProgressStarAnimation();
    if (ID == LevelSelection::showChallengeCompletedAnimation) {
        LevelSelection::showChallengeCompletedAnimation = -1;
        ShowChallengeCompletedAnimation();
    }
    if (BeginsATrack(unlocked) && unlocked - kModulesPerTrack <= ID && ID < unlocked) ShowTrackFinishedAnimation();
}

void ModuleButton::StartLevel() {
    LevelSelection::showUnlockAnimationForID = -1;
    LevelSelection::showChallengeCompletedAnimation = -1;
    LoadLevel();
}

// StartLevel and ContinueButtonPressed both pass through here, so the two flags are set whichever
// way the level is entered.
void ModuleButton::LoadLevel() {
    GameCore::canShowChallengePopupAtStart = true;
    GameCore::challengeWasCompletedThisRound = false;
    ModuleButtonBase::LoadLevel();
}

void ModuleButton::ChallengeButtonPressed() {
    levelSelection->OpenChallengePopup(ID);
}

void ModuleButton::ShowContinueMenu() {
    MenuHolder->SetActive(true);
    PopIn(MenuHolderContinueButton, 0);
    PopIn(MenuHolderResetButton, 0);
    // The whole button is dimmed first and the menu brightened after it; the other order could
    // leave the menu dimmed too.
    ColorTool::SetBrightness(object(), 0.6f);
    ColorTool::SetBrightness(MenuHolder, 1);
}

void ModuleButton::HideContinueMenu() {
    // Without this return, hiding a menu that is not open would light up a locked module that
    // Start had dimmed.
    if (!MenuHolder->activeSelf()) return;
    MenuHolder->SetActive(false);
    ColorTool::SetBrightness(object(), 1);
    QLTween::Stop(MenuHolderContinueButton, false);
    QLTween::Stop(MenuHolderResetButton, false);
}

// The star must be 1 to 3, or at() throws. Star 3 with a delay of 2 pulses at 2 seconds, sounds at
// 2.25 as the trophy pops in, and adds the challenge sound at 2.5.
void ModuleButton::AccompanyStar(int star, float delay) {
    constexpr std::array kPulses{HapticKind::Selection, HapticKind::LightImpact, HapticKind::MediumImpact};
    StartSequence(HapticFeedbackWithDelay(delay, kPulses.at(star - 1)));
    PlayStarSound(star, delay + 0.25f);
    if (star < 3) return;
    SoundManager::instance->PlaySoundWithDelay(SoundManager::snd_challenge_playable, delay + 0.5f);
    ItemIcon_Trophy->SetActive(true);
    PopIn(ItemIcon_Trophy, delay + 0.25f);
}

void ModuleButton::ShowStarAnimation() {
    ModuleButtonBase::ShowStarAnimation();
    PlayerIcon->SetActive(true);
    StartSequence(StarAnimationOver(2.1f));
    QLTween::ScaleOut(PlayerIcon, 0.5f, 1.7f, QLTween::EaseType_easeInBack);
    QLTween::FadeOut(PlayerIcon, 0.1f, 2.1f, QLTween::EaseType_linear, 0);
}

void ModuleButton::ShowUnlockAnimation() {
    Log::Info("ShowUnlockAnimation: " + std::to_string(ID));
    // A new track waits for the finished one's wave.
    const float delay = BeginsATrack(ID) ? 8 : 3;
    AnimateUnlock(delay);
    background->SetActive(true);
    backgroundNew->SetActive(true);
    // Made transparent at once, so that the new background stays unseen until its fade begins
    // after the delay.
    ColorTool::SetAlphaForGO(backgroundNew, 0);
    QLTween::FadeIn(backgroundNew, 0.25f, delay, QLTween::EaseType_linear, 1);
    ColorTool::SetBrightness(object(), 1);
    StartSequence(HapticFeedbackWithDelay(delay + 0.1f, HapticKind::HeavyImpact));
    StartSequence(UnlockAnimationOver(delay + 0.75f));

    // Below levelAmount, modules 4, 7, 10 and so on qualify. ShowRateBoxWithDelay asks the device
    // again, since the answer may change during the wait.
    const bool asksForReview = ID >= 4 && ID % 3 == 1 && ID < LevelSelection::levelAmount;
    if (asksForReview && platform::device().CanRequestStoreReview()) StartSequence(ShowRateBoxWithDelay(delay + 2));
}

void ModuleButton::ShowChallengeCompletedAnimation() {
    ItemIcon_Trophy_Done->SetActive(true);
    PopIn(ItemIcon_Trophy_Done, 1);
    QLTween::FadeOut(ItemIcon_Trophy, 0.25f, 1, QLTween::EaseType_linear, 0);
    StartSequence(HideTrophyIcon(1.25f));
    SoundManager::instance->PlaySoundWithDelay(SoundManager::snd_challenge_unlocked, 1);

    const ChallengeHandler& challenges = ChallengeHandler::EnsureInstance();
    const int reward = challenges.GetRewardAmount(ID);
    // A reward of 3 sends single trophies at 1.5, 1.6 and 1.7 seconds, once the finished trophy
    // has popped in.
    for (int i = 0; i < reward; ++i)
        StartSequence(TrophyGetAnimation(1.5f + 0.1f * float(i), ItemIcon_Trophy_Done->anchoredPosition(), 1));

    // When taking this reward off the total leaves the highest module the same, the bubble and the
    // tutorial check are skipped.
    if (challenges.GetMaxUnlockedModuleID(challenges.GetTrophyQuantity() - reward) ==
        challenges.GetMaxUnlockedModuleID(-1))
        return;
    Settings::SetInt(PlayerPrefsKeys::ShowChallengeBubble, 1);
    levelSelection->bottomBarMenu->AnimateInBubble(3 + 0.1f * float(reward));
    levelSelection->CheckForChallenge2Tutorial(2.5f + 0.1f * float(reward));
}

Sequence ModuleButton::HapticFeedbackWithDelay(float delay, HapticKind type) {
    co_await Seconds(delay);
    TriggerHaptic(type);
}

Sequence ModuleButton::StarAnimationOver(float delay) {
    co_await Seconds(delay);
    UserData::ModuleFinishedAnimationDone(ID);
}

Sequence ModuleButton::UnlockAnimationOver(float delay) {
    co_await Seconds(delay);
    UserData::ModuleUnlockedAnimationDone(ID, true);
}

Sequence ModuleButton::TrophyGetAnimation(float delay, Vec2 position, int amount) {
    co_await Seconds(delay);
    // The map takes a world point here, where the coins take a canvas point.
    const Vec3 start = levelSelection->uiCanvas->LocalToWorld(WithZ(OnTheMap(position, {-24, -100})));
    levelSelection->ShowGetTrophies(amount, start, false);
}

Sequence ModuleButton::HideTrophyIcon(float delay) {
    co_await Seconds(delay);
    ItemIcon_Trophy->SetActive(false);
}

Sequence ModuleButton::ShowRateBoxWithDelay(float delay) {
    co_await Seconds(delay);
    if (platform::device().CanRequestStoreReview()) platform::device().RequestStoreReview();
}
