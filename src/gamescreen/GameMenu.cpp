/*
 * Runs the pause menu's buttons and its back key. Show resets the state for a new opening; the
 * menu is then left by closing it, by a paid restart or by quitting through a warning popup.
 * LateUpdate reads the back key, and two flags keep it from acting on a press that opened the menu
 * or was meant for a popup above it.
 */
#include "gamescreen/GameMenu.h"

#include <utility>

#include "cardtable/GameCore.h"
#include "engine/input/Input.h"
#include "engine/text/Strings.h"
#include "engine/ui/Text.h"
#include "gamescreen/GameUI.h"
#include "gamescreen/popups/QuitWarningPopup.h"
#include "map/LevelSelection.h"
#include "meta/options/OptionsPopup.h"
#include "profile/CoinAmounts.h"
#include "profile/UserData.h"
#include "toolkit/sound/SoundManager.h"
#include "toolkit/widgets/OnButtonDown.h"

void GameMenu::Start() {
    // The buttons and LateUpdate use this reference, so Start must have run before them.
    gameUI = GameUI::InScene();
    debugCompleteLevelButton->SetActive(false);
}

void GameMenu::Show() {
    faderButtonDown->Callback = Bind(this, &GameMenu::CloseButtonPressed);
    SetActive(true);
    buttonPressed = false;
    // A press that was let go within this frame is over: the menu first reads the key in the next frame, which would
    // never see that release.
    backButtonUp = Input::backHeld() && !Input::backWentUp();
    retryCostText->SetText(engine::FormatNumber(CoinAmounts::costsPerLevel));
}

void GameMenu::Hide() {
    SetActive(false);
}

void GameMenu::LateUpdate() {
    // A popup that this very press has closed is gone already, so the frame before counts as well.
    const bool covered = OptionsPopup->activeSelf() || quitWarningPopup->activeSelf() || gameUI->IsShopOpen();
    // The exchange stands on the left so that it runs in every frame; after the || it would be
    // skipped while covered, and the earlier state would go stale.
    const bool keyIsTaken = std::exchange(wasCovered, covered) || covered;
    if (Input::backWentDown() && !backButtonUp && !keyIsTaken) CloseButtonPressed();
    // Cleared after the check: the opening press is ignored until its release, and the next press
    // closes the menu.
    if (Input::backWentUp()) backButtonUp = false;
}

void GameMenu::CloseButtonPressed() {
    PlayButtonSound();
    gameUI->PopupClosed();
    Hide();
}

void GameMenu::OptionsButtonPressed() {
    PlayButtonSound();
    OptionsPopup->Show();
}

void GameMenu::RestartButtonPressed() {
    // A second tap before the scene reloads would otherwise charge the fee again.
    if (buttonPressed) return;
    PlayButtonSound();
    // A balance equal to the fee is enough. A player sent to the shop has not set buttonPressed,
    // so the button works again afterwards.
    if (UserData::coins < CoinAmounts::costsPerLevel) {
        gameUI->OpenCoinShop(true);
        return;
    }
    buttonPressed = true;
    gameCore->RemoveCoins(CoinAmounts::costsPerLevel);
    RestartCurrentRace();
}

void GameMenu::RestartCurrentRace() {
    PlayButtonSound();
    GameUI::StopGallopingSounds();
    Scene::Load(GameCore::GetGameSceneName());
}

void GameMenu::MainMenuButtonPressed() {
    // Once a restart is paid for, quitting is no longer offered.
    if (buttonPressed) return;
    PlayButtonSound();
    // Nothing is left yet; QuitRound is handed to the popup as its callback.
    quitWarningPopup->Show(Bind(this, &GameMenu::QuitRound), GameCore::challengeWasCompletedThisRound);
}

void GameMenu::QuitRound() {
    PlayButtonSound();
    GameUI::StopGallopingSounds();
    gameUI->LoadScene(LevelSelection::lastMapScene);
}

void GameMenu::DebugCompleteLevel() {
    Hide();
    gameCore->DebugCompleteLevel();
}
