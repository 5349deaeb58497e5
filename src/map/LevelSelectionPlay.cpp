// From a tap on a dot to the play scene, and the other ways out of the map.

#include "cardtable/GameCore.h"
#include "challenges/ChallengePopup.h"
#include "gamescreen/popups/GameOverPopup.h"
#include "map/HallOfFamePopup.h"
#include "map/LevelSelection.h"
#include "map/SponsorshipPopup.h"
#include "map/StartScreen.h"
#include "meta/login/LoginRewardPopup.h"
#include "meta/options/OptionsPopup.h"
#include "meta/options/RateUsPopup.h"
#include "meta/store/GlobalStoreHandler.h"
#include "profile/PlayerPrefsKeys.h"
#include "toolkit/Fader.h"
#include "toolkit/sound/SoundManager.h"

namespace {
constexpr float kMusicFadePerFrame = 0.035f;
}

void LevelSelection::LevelDotSelected(int levelDotID) {
    MovePlayerMarkerToLevelDot(levelDotID, 0, true);
}

// The popup that the map opens by itself. A tutorial or a prompt that takes the moment cancels this opening only, and
// waits for it however the player taps in the meantime.
Sequence LevelSelection::ShowLevelPopupWithDelay(int ID, float delay) {
    co_await Seconds(delay);
    if (std::exchange(dontShowLevelPopupAutomatically, false) || IsBeingLeft()) co_return;
    OpenLevelPopup(ID);
}

// The player asked for this popup, with a tap on its dot or with the replay button, so no tutorial or prompt takes its
// place: what they cancel is the popup of the level that the marker walks on to by itself.
Sequence LevelSelection::ShowAskedForLevelPopupWithDelay(int ID, float delay) {
    co_await Seconds(delay);
    if (!IsBeingLeft()) OpenLevelPopup(ID);
}

void LevelSelection::OpenLevelPopup(int ID) {
    StartSequence(RemoveTouchBlocker(0.3f));
    if (!gameOverPopup->activeSelf()) gameOverPopup->Show(ID, true);
}

void LevelSelection::BlockTouches(float seconds) {
    touchBlocker->SetActive(true);
    StartSequence(RemoveTouchBlocker(seconds));
}

Sequence LevelSelection::RemoveTouchBlocker(float delay) {
    co_await Seconds(delay);
    if (tutorialsOnTheirWay == 0 && !IsBeingLeft()) touchBlocker->SetActive(false);
}

void LevelSelection::OpenChallengePopup(int level) {
    BlockTouches(0.5f);
    challengePopup->Show(level, true, false);
}

bool LevelSelection::IsPopupOpen() const {
    return loginRewardPopup->activeSelf() || hallOfFamePopup->activeSelf() || rateUsPopup->activeSelf() ||
           optionsPopup->activeSelf() || challengePopup->activeSelf() || gameOverPopup->activeSelf() ||
           sponsorshipPopup->activeSelf() || (downloadPopup && downloadPopup->activeSelf()) ||
           (olderDailyRewardPopup && olderDailyRewardPopup->activeSelf()) ||
           GlobalStoreHandler::instance->IsAnyScreenOpen();
}

bool LevelSelection::IsBeingLeft() const {
    return isLoadingLevel || levelSelectionIsLoading;
}

void LevelSelection::LoadLevel() {
    isLoadingLevel = true;
    FadeTo(std::string(GameCore::GetGameSceneName()), true);
}

void LevelSelection::LoadTitleScreen() {
    StartScreen::fromLevelSelection = true;
    isLoadingLevel = true;
    FadeTo(StartScreen::kSceneName, false);
}

void LevelSelection::FadeTo(std::string sceneName, bool showSpinner) {
    fader->FadeIn(0.5f, std::move(sceneName), showSpinner);
    musicLoopVolume = 1;
    touchBlocker->SetActive(true);
}

void LevelSelection::FadeMusic() {
    if (musicLoopVolume <= 0) return;
    musicLoopVolume -= kMusicFadePerFrame;
    if (Settings::GetInt(PlayerPrefsKeys::OptionsMusicOn) == 1) {
        SoundManager::instance->ChangeVolumeSound(SoundManager::snd_menu_music, musicLoopVolume);
    }
}

Sequence LevelSelection::FadeOutWithDelay(float delay) {
    co_await Seconds(delay);
    fader->FadeOut(0.5f);
}
