/*
 * Runs the title screen from start-up to the way into the map. OnCreate starts the services and
 * the loading of the player's data; Start shows the loader in place of the start button. Update
 * then waits for the data and the expansion file before PlayerDataLoaded offers the start button
 * and, when online, the sign-in. The static fromLevelSelection tells a return from the map, whose
 * music plays on, from a fresh start.
 */
#include "map/StartScreen.h"

#include "cardtable/GameCore.h"
#include "challenges/ChallengeHandler.h"
#include "engine/input/Input.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "kitebridge/KTB.h"
#include "map/LevelSelection.h"
#include "map/SignInCoins.h"
#include "meta/store/CoinShop.h"
#include "meta/store/GlobalStoreHandler.h"
#include "platform/AdMediation.h"
#include "platform/Analytics.h"
#include "platform/Config.h"
#include "platform/Device.h"
#include "profile/PlayerPrefsKeys.h"
#include "profile/SignInBonus.h"
#include "profile/UserData.h"
#include "profile/cloud/PlayFabHandler.h"
#include "services/ObbAndPermissionCheck.h"
#include "toolkit/Fader.h"
#include "toolkit/sound/SoundManager.h"

namespace {

// The press that left the map must not send the game to the background as well.
constexpr float kBackKeyGraceSeconds = 0.5f;
// The coins are children of the Facebook button, so hiding its holder any sooner would cut their
// shower short.
constexpr float kCoinShowerSeconds = 1.7f;

bool IsSet(std::string_view key) {
    return Settings::GetInt(key) == 1;
}

// Fire OS has an app token of its own; the other platforms share one.
void StartAttribution() {
    const bool onFireOS = CurrentPlatform::instance().platform == CurrentPlatform::FIREOS;
    platform::attribution().Start(
        {.appToken = platform::Config::Get(onFireOS ? "attribution.appTokenFireOS" : "attribution.appToken"),
         .log = Log::Info});
}

}  // namespace

void AndroidPreStartScreen::Start() {
    Scene::Load(StartScreen::kSceneName);
}

// Both steps must come before the load, because the new screen's Start reads the flag and begins
// the menu music.
void StartScreen::Restart() {
    SoundManager::instance->StopAllSounds();
    // Or the screen would count on the map's music, and neither it nor the next map would have any.
    fromLevelSelection = false;
    Scene::Load(kSceneName);
}

void StartScreen::OnCreate() {
    platform::ads().ValidateIntegration();
    StartAttribution();
    UserData::InitIfNeeded();
}

void StartScreen::Start() {
    WaitForPlayerData();
    UpdateSoundSettings();
    facebookSyncHolder->SetActive(false);
    appleLoginButton->SetActive(false);
    PlayFabHandler::instance->isFirstStart = Settings::GetInt(PlayerPrefsKeys::NumberOfStarts2_0) == 1;

    fader->fadeInInstantly = !fromLevelSelection;
    if (!fromLevelSelection) SoundManager::instance->LoopSound(SoundManager::snd_menu_music);
    fader->SetActive(true);
    LevelSelection::fromStartScreen = true;
    // Marks that no level is being played. BonusLevelSelection, for one, then opens at the highest
    // open module instead of the last one played.
    GameCore::levelID = -1;
}

// Two events lead to PlayerDataLoaded: the data arriving while the screen waits for it, and the
// connection coming back after the screen was set up offline. Both also need the expansion file.
// If the data stops being loaded, the screen goes back to waiting.
void StartScreen::Update() {
    timeCounter += Time::deltaTime();
    // Ignored while the main shop is open, so that the back key does not send the game away from
    // under it.
    if (Input::backWentDown() && timeCounter > kBackKeyGraceSeconds &&
        !GlobalStoreHandler::instance->mainShop->activeSelf()) {
        platform::device().MoveToBackground();
    }

    const bool hasExpansionFile = !ObbAndPermissionCheck::obbFileNotAvailable;
    if (UserData::dataLoaded && waitingForPlayerData && hasExpansionFile) {
        PlayerDataLoaded();
    } else if (!UserData::dataLoaded && !waitingForPlayerData) {
        WaitForPlayerData();
    }
    if (waitForInternetConnection && platform::device().isOnline() && hasExpansionFile) PlayerDataLoaded();
}

void StartScreen::UpdateSoundSettings() {
    SoundManager::instance->ChangeVolumeAll(IsSet(PlayerPrefsKeys::OptionsSoundOn) ? 1 : 0);
    SoundManager::instance->ChangeVolumeAmbiantSound(IsSet(PlayerPrefsKeys::OptionsMusicOn) ? 1 : 0);
}

void StartScreen::WaitForPlayerData() {
    waitingForPlayerData = true;
    startButton->SetActive(false);
    playerDataLoader->SetActive(true);
}

// Can run more than once. Offline it shows the start button but no sign-in, and leaves
// waitForInternetConnection set, so that Update calls it again once the device is online and the
// sign-in can appear.
void StartScreen::PlayerDataLoaded() {
    waitingForPlayerData = false;
    startButton->SetActive(true);
    playerDataLoader->SetActive(false);
    waitForInternetConnection = !platform::device().isOnline();

    const bool signedIn = PlayFabHandler::instance && IsSet(PlayerPrefsKeys::LoggedInWithFacebook);
    facebookSyncHolder->SetActive(!signedIn && !waitForInternetConnection);
    facebookTextbubble->SetActive(SignInBonus::IsDue());
}

// The flag is not reset by this class, so one press counts for the life of the screen and a double
// tap cannot start the fade twice.
void StartScreen::StartButtonPressed() {
    if (std::exchange(startButtonPressed, true)) return;
    PlayFabHandler::instance->isFirstStart = false;
    PlayButtonSound();
    ChallengeHandler::EnsureInstance();

    // Loads the map part that holds the selected level, half a second being the length of the
    // fade.
    fader->FadeIn(0.5f, LevelSelection::GetMapPartIdOfLevelId(LevelSelection::GetSelectedLevel()), true);

    // Only a player who is not logged in gets the save date set to the present here.
    if (!PlayFabHandler::instance->isLoggedIn) {
        Settings::SetString(PlayerPrefsKeys::SaveDate, Clock::Now().ToInvariantString());
    }
}

void StartScreen::FacebookLoginButtonPressed() {
    PlayFabHandler::instance->LoginWithFacebook(Bind(this, &StartScreen::FBLoginCallback), false);
}

// A failed login changes nothing, so the button stays for another try. After a success the sign-in
// is hidden: after 1.7 seconds if coins were paid, or with a delay of 0 if not.
void StartScreen::FBLoginCallback(bool success) {
    if (!success) return;
    const bool paid = SignInBonus::Pay();
    if (paid) ShowSignInCoins(coinTemplate, facebookSyncHolder->Child("FacebookButton"));
    StartSequence(HideFacebookButtonWithDelay(paid ? kCoinShowerSeconds : 0));
}

Sequence StartScreen::HideFacebookButtonWithDelay(float delay) {
    co_await Seconds(delay);
    facebookSyncHolder->SetActive(false);
    appleLoginButton->SetActive(false);
}

void StartScreen::AppleLoginButtonPressed() {
    PlayFabHandler::instance->LoginWithApple(Bind(this, &StartScreen::AppleLoginCallback));
}

void StartScreen::AppleLoginCallback(bool success) {
    if (success) appleLoginButton->SetActive(false);
}
