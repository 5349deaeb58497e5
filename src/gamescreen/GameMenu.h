#pragma once

#include "engine/Names.h"

class GameCore;
class GameUI;
class OnButtonDown;
class OptionsPopup;
class QuitWarningPopup;

// The pause menu of a race: options, restart for the level's fee, and quit. Lives with the play scene.
class GameMenu : public engine::Component {
public:
    Ref<OnButtonDown> faderButtonDown;
    Ref<::OptionsPopup> OptionsPopup;
    Ref<QuitWarningPopup> quitWarningPopup;
    Ref<GameCore> gameCore;
    Ref<Text> retryCostText;
    Ref<Object> debugCompleteLevelButton;

    void Show();
    void Hide();
    void CloseButtonPressed();
    void OptionsButtonPressed();
    void RestartButtonPressed();
    void RestartCurrentRace();
    void MainMenuButtonPressed();
    void QuitRound();
    void DebugCompleteLevel();

    void Start() override;
    void LateUpdate() override;

private:
    Ref<GameUI> gameUI;
    bool backButtonUp = false;   // the press that opened the menu is still held
    bool buttonPressed = false;  // a restart was accepted
    bool wasCovered = false;     // by another popup, in the frame before
};
