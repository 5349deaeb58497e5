#pragma once

#include <string>

#include "engine/Names.h"

class OnOffButton;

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

    void Update() override;

private:
    void ToggleSound(std::string_view key, OnOffButton& button);
    void ShowSocialButtons(bool signedIn);

    bool playButtonSound = false;
};
