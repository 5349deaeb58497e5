#pragma once

#include "engine/Names.h"

class Fader;

// The boot scene of an Android run, which only goes on to the title screen.
class AndroidPreStartScreen : public engine::Component {
public:
    static constexpr char kSceneName[] = "AndroidPreStartScreen";

    void Start() override;
};

// The title screen: sets the run up, waits for the player's data and then offers the way to the map and the sign-in.
// Lives with its scene.
class StartScreen : public engine::Component {
public:
    static constexpr char kSceneName[] = "StartScreen";

    static inline bool fromLevelSelection = false;

    Template coinTemplate;
    Ref<Fader> fader;
    Ref<Object> startButton, playerDataLoader;
    Ref<Object> facebookSyncHolder;  // with the child "FacebookButton"
    Ref<Object> facebookTextbubble, appleLoginButton;

    // Cuts to the title screen from anywhere, as at the start of a run: for when the profile has been replaced.
    static void Restart();

    void UpdateSoundSettings();
    void PlayerDataLoaded();
    void StartButtonPressed();
    void FacebookLoginButtonPressed();
    void FBLoginCallback(bool success);
    void AppleLoginButtonPressed();
    void AppleLoginCallback(bool success);

    void OnCreate() override;
    void Start() override;
    void Update() override;

private:
    void WaitForPlayerData();
    Sequence HideFacebookButtonWithDelay(float delay);

    bool startButtonPressed = false;
    float timeCounter = 0;
    bool waitingForPlayerData = false;
    bool waitForInternetConnection = false;
};
