#pragma once

#include <string>

#include "engine/Names.h"

class OnOffButton;
class OnOffButtonDebug;

// The settings: sound, music, notifications, cloud backup, sign-in, feedback and the maker's pages. It opens and
// closes without animation. One lives with each map and with the play scene.
class OptionsPopup : public engine::Component {
public:
    Ref<OnOffButton> soundButton, musicButton, notificationsButton;
    Ref<OnOffButton> backupButton;  // its object has a Button too
    Ref<Object> consentButton;
    Ref<Object> facebookSyncHolder, facebookLogoutButton, facebookTextbubble, appleLoginButton;
    Template coinTemplate;
    Ref<RichText> playfabIDText;

    // Shown only in a developer's run.
    Ref<Object> debugButtonsTesting, debugButtonsInternal, chinaButton, usaButton;
    Ref<OnOffButtonDebug> allCardsMatchButton, showAdsButton, holidayBundleButton, weekendBundleButton;
    Ref<InputField> levelInputField;
    Ref<Text> debugStockHelperButtonText;

    void Show();
    void Hide();
    void Refresh();
    void CloseButtonPressed();

    // --- Switches
    void SoundButtonPressed();
    void MusicButtonPressed();
    void NotificationsButtonPressed();
    void UpdateSoundSettings();

    // --- Accounts
    void BackupButtonPressed();
    void FacebookLoginButtonPressed();
    void FacebookLogoutButtonPressed();
    void AppleLoginButtonPressed();
    void LoggedIn(bool success);
    void FBLoginCallback(bool success);
    void AppleLoginCallback(bool success);

    // --- Links
    void SendFeedbackButtonPressed();
    void TwitterButtonPressed();
    void FacebookButtonPressed();
    void PrivacyButtonPressed();
    void ConsentButtonPressed();
    static std::string MyEscapeURL(std::string_view text);

    // --- The debug panels
    void AllCardsMatchButtonPressed();
    void ShowAdsButtonPressed();
    void NonMatchCardLimitButtonPressed();
    void AddDebugCoins();
    void NextDayButtonPressed();
    void SkipDayButtonPressed();
    void SetLevelButtonPressed();
    void ResetTutorial();
    void ResetLoginTutorial();
    void ResetAchievements();
    void ResetProgress();
    void ResetChallengesButtonPressed();
    void CompleteChallengesButtonPressed();
    void SetHolidayBundle();
    void SetWeekendBundle();
    void SetJCDailyClaimable();
    void SetJCWeeklyClaimable();
    void DebugSwitchToChina();
    void DebugSwitchToUSA();
    // Three stars on every level below that one.
    static void LoadLevelData(int targetLevel);
    static void LoadLevelData1(int levelID) { LoadLevelData(levelID); }

    void Start() override;
    void Update() override;

private:
    void Toggle(std::string_view key, OnOffButton& button) const;
    void ShowHelpLimit();
    void ShowSocialButtons(bool signedIn);

    bool playButtonSound = false;
};
