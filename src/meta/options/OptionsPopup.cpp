/*
 * Runs the settings popup and keeps its switches in step with the stored settings and the PlayFab
 * login. Show calls Refresh, which reads everything anew, so the popup holds no copy of the
 * settings. A press on a switch flips its setting first and then applies the effect, such as a
 * volume or the notification schedule. Logins finish later, in callbacks that update the buttons.
 * The remaining handlers open pages or a prepared feedback mail.
 */
#include "meta/options/OptionsPopup.h"

#include <fmt/core.h>

#include "engine/input/Input.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Control.h"
#include "engine/ui/Text.h"
#include "kitebridge/KTB.h"
#include "meta/ScreenBehind.h"
#include "meta/options/OnOffButton.h"
#include "platform/Config.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "profile/PlayerPrefsKeys.h"
#include "profile/SignInBonus.h"
#include "profile/cloud/PlayFabHandler.h"
#include "services/EngageNotifications.h"
#include "services/PrivacyConsentHandler.h"
#include "toolkit/sound/SoundManager.h"

namespace {

// Only the number of icons that fly; SignInBonus::Pay settles the bonus itself.
constexpr int kBonusCoinIcons = 10;

// Exactly 1 counts as on, so a stored 2 would read as off, and Flip would turn it into 1.
bool IsSet(std::string_view key) {
    return Settings::GetInt(key) == 1;
}

// Returns the new state.
bool Flip(std::string_view key, OnOffButton& button) {
    const bool on = !IsSet(key);
    Settings::SetInt(key, on ? 1 : 0);
    button.Set(on);
    return on;
}

// A true result also means that the instance exists, so callers may read playfabid straight after
// it.
bool BackupIsOn() {
    return PlayFabHandler::instance && PlayFabHandler::instance->isLoggedIn;
}

}  // namespace

void OptionsPopup::Show() {
    SetActive(true);
    consentButton->SetActive(PrivacyConsentHandler::instance && PrivacyConsentHandler::instance->userWithinEU);
    Refresh();
    // BackupButtonPressed locks this button until its login answers. Opening the popup again
    // unlocks it even if that answer has not come.
    backupButton->object().Get<Button>().SetInteractable(true);
}

void OptionsPopup::Hide() {
    SetActive(false);
}

void OptionsPopup::Update() {
    if (Input::backHeld()) CloseButtonPressed();
}

void OptionsPopup::CloseButtonPressed() {
    PlayButtonSound();
    Hide();
}

void OptionsPopup::Refresh() {
    soundButton->Set(IsSet(PlayerPrefsKeys::OptionsSoundOn));
    musicButton->Set(IsSet(PlayerPrefsKeys::OptionsMusicOn));
    notificationsButton->Set(IsSet(PlayerPrefsKeys::OptionsNotificationsOn));
    backupButton->Set(BackupIsOn());
    playfabIDText->SetText(BackupIsOn() ? PlayFabHandler::instance->playfabid : "");
    // Until the first Refresh this is false: Toggle is silent, and the notification and backup
    // presses are ignored.
    playButtonSound = true;

    appleLoginButton->SetActive(false);
    ShowSocialButtons(IsSet(PlayerPrefsKeys::LoggedInWithFacebook));
    // Must follow ShowSocialButtons, which turns on one of these two objects. Offline, neither
    // signing in nor signing out is offered.
    if (!platform::device().isOnline()) {
        facebookSyncHolder->SetActive(false);
        facebookLogoutButton->SetActive(false);
    }
}

void OptionsPopup::ShowSocialButtons(bool signedIn) {
    facebookSyncHolder->SetActive(!signedIn);
    facebookLogoutButton->SetActive(signedIn);
    facebookTextbubble->SetActive(SignInBonus::IsDue());
}

void OptionsPopup::SoundButtonPressed() {
    Toggle(PlayerPrefsKeys::OptionsSoundOn, soundButton);
    UpdateSoundSettings();
}

void OptionsPopup::MusicButtonPressed() {
    Toggle(PlayerPrefsKeys::OptionsMusicOn, musicButton);
    UpdateSoundSettings();
}

// The click is played before the flip, while the old volume still applies. Only the setting and
// the look of the button change here, so the sound and music handlers call UpdateSoundSettings
// afterwards.
void OptionsPopup::Toggle(std::string_view key, OnOffButton& button) const {
    if (playButtonSound) PlayButtonSound();
    Flip(key, button);
}

// Works from the stored settings, so it has to run after a flip. With sound on and music off, it
// passes 1 for everything and 0 for the ambient sound.
void OptionsPopup::UpdateSoundSettings() {
    SoundManager::instance->ChangeVolumeAll(IsSet(PlayerPrefsKeys::OptionsSoundOn) ? 1 : 0);
    SoundManager::instance->ChangeVolumeAmbiantSound(IsSet(PlayerPrefsKeys::OptionsMusicOn) ? 1 : 0);
}

void OptionsPopup::NotificationsButtonPressed() {
    if (!playButtonSound) return;
    PlayButtonSound();
    // Flip returns the new state: true means that notifications were just turned on and need
    // scheduling, false that the planned ones must go.
    if (Flip(PlayerPrefsKeys::OptionsNotificationsOn, notificationsButton)) {
        EngageNotifications::RescheduleNotifications();
    } else {
        KTB::analytics->TrackEvent(AnalyticsHandlerAdjust::NOTIFICATIONS_OPTIONS_OFF);
        EngageNotifications::CancelNotifications();
    }
}

// Logging out takes effect at once, while logging in waits for LoggedIn. The button is locked in
// between, so a second press cannot start another login.
void OptionsPopup::BackupButtonPressed() {
    if (!playButtonSound) return;
    PlayButtonSound();
    if (BackupIsOn()) {
        PlayFabHandler::instance->Logout();
        backupButton->Off();
        return;
    }
    backupButton->object().Get<Button>().SetInteractable(false);
    PlayFabHandler::instance->LoginWithDeviceID(Bind(this, &OptionsPopup::LoggedIn), "");
}

// Unlocks the button on failure too, so the player can try again, and lets the switch show the
// outcome.
void OptionsPopup::LoggedIn(bool success) {
    backupButton->object().Get<Button>().SetInteractable(true);
    backupButton->Set(success);
}

void OptionsPopup::FacebookLoginButtonPressed() {
    PlayFabHandler::instance->LoginWithFacebook(Bind(this, &OptionsPopup::FBLoginCallback), false);
}

void OptionsPopup::FBLoginCallback(bool success) {
    if (!success) return;
    ShowSocialButtons(true);
    appleLoginButton->SetActive(false);
    // Signing in turns the backup on; a switch that still said off would sign the player out when pressed.
    backupButton->Set(BackupIsOn());
    playfabIDText->SetText(PlayFabHandler::instance->playfabid);
    // False means that no bonus was paid, so the coin sound and icons are left out, though the
    // sign-in itself stands.
    if (!SignInBonus::Pay()) return;
    RefreshCoinsOnScreen();
    SoundManager::instance->PlaySound(SoundManager::snd_coins);
    for (int i = 0; i < kBonusCoinIcons; ++i)
        Instantiate(coinTemplate, facebookLogoutButton, facebookLogoutButton->position());
}

void OptionsPopup::FacebookLogoutButtonPressed() {
    PlayFabHandler::instance->Logout();
    ShowSocialButtons(false);
}

void OptionsPopup::AppleLoginButtonPressed() {
    PlayFabHandler::instance->LoginWithApple(Bind(this, &OptionsPopup::AppleLoginCallback));
}

void OptionsPopup::AppleLoginCallback(bool success) {
    if (!success) return;
    appleLoginButton->SetActive(false);
    playfabIDText->SetText(PlayFabHandler::instance->playfabid);
}

void OptionsPopup::TwitterButtonPressed() {
    PlayButtonSound();
    platform::device().OpenURL(platform::Config::Get("pages.news"));
}

void OptionsPopup::FacebookButtonPressed() {
    PlayButtonSound();
    platform::device().OpenURL(platform::Config::Get("pages.social"));
}

void OptionsPopup::PrivacyButtonPressed() {
    PlayButtonSound();
    platform::device().OpenURL(platform::Config::Get("pages.privacy"));
}

void OptionsPopup::ConsentButtonPressed() {
    PrivacyConsentHandler::instance->ShowConsentPopup();
}

void OptionsPopup::SendFeedbackButtonPressed() {
    Log::Info("SendFeedbackButtonPressed");
    PlayButtonSound();
    const std::string rule(31, '-');
    const std::string id = BackupIsOn() ? "| ID: " + PlayFabHandler::instance->playfabid : "";
    // The blank lines leave room for the player's text above the device details, which stand
    // between two rules of 31 dashes. The ID is added only while the backup is logged in.
    const std::string body = fmt::format("\n\n{0}\nDevice Info:\n{1} | {2}{3}\n{0}", rule, platform::device().model(),
                                         platform::device().operatingSystem(), id);
    // Subject and body are escaped because their spaces and line breaks may not stand as they are
    // in a mailto address.
    platform::device().OpenURL(fmt::format("mailto:{}?subject={}&body={}", platform::Config::Get("pages.feedbackMail"),
                                           MyEscapeURL("Trotwell Feedback"), MyEscapeURL(body)));
}

// Percent-encodes byte by byte: a space becomes %20, a line break %0A, and a UTF-8 é its two
// bytes, %C3%A9. Reading the bytes as unsigned keeps those above 127 from turning negative, and
// the check against 128 keeps isalnum to ASCII.
std::string OptionsPopup::MyEscapeURL(std::string_view text) {
    std::string escaped;
    for (const unsigned char byte : text) {
        const bool plain =
            (byte < 128 && std::isalnum(byte)) || byte == '-' || byte == '_' || byte == '.' || byte == '*';
        escaped += plain ? std::string(1, char(byte)) : fmt::format("%{:02X}", byte);
    }
    return escaped;
}
