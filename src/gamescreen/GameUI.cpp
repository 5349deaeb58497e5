// The screen's opening, its input gates and its popups.
#include "gamescreen/GameUI.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "cardtable/GameCore.h"
#include "cardtable/powerups/GoldenHorseshoePowerupButton.h"
#include "cardtable/powerups/PowerUpPanel.h"
#include "cardtable/powerups/SprintPowerupButton.h"
#include "challenges/ChallengeHandler.h"
#include "challenges/ChallengePopup.h"
#include "engine/input/Input.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gamescreen/GameMenu.h"
#include "gamescreen/StreakPanel.h"
#include "gamescreen/popups/GameLostPopup.h"
#include "gamescreen/popups/GameOverPopup.h"
#include "gamescreen/popups/QuitWarningPopup.h"
#include "gamescreen/popups/RefillPopup.h"
#include "map/BackgroundImageHolder.h"
#include "map/LevelSelection.h"
#include "meta/login/LoginRewardPopup.h"
#include "meta/options/OptionsPopup.h"
#include "meta/store/GiftReminderPopup.h"
#include "meta/store/GlobalStoreHandler.h"
#include "profile/PlayerPrefsKeys.h"
#include "profile/UserData.h"
#include "toolkit/CanvasSpace.h"
#include "toolkit/ColorTool.h"
#include "toolkit/Fader.h"
#include "toolkit/layout/IPhoneXResize.h"
#include "toolkit/sound/SoundManager.h"

namespace {

// Integer division gives three consecutive levels one picture: levels 1 to 3 get picture 0, levels
// 4 to 6 get picture 1.
constexpr int kLevelsPerBackground = 3;
constexpr int kBackgroundsPerMap = 60;
constexpr int kLocalBackgroundInterval = 6;
// Indexed by the map number, so the order matters. The bonus entry has to stay last, because
// ChooseBackground takes it with back().
constexpr std::array<std::string_view, 5> kMapParts{"1", "2", "3", "4", "Bonus"};

// Builds names such as "Map1BackgroundImageHolderODR". The result may be null, and
// ChooseBackground tests it before use.
const Object* FindBackgroundHolder(std::string_view mapPart, std::string_view source) {
    return Scene::Find(fmt::format("Map{}BackgroundImageHolder{}", mapPart, source));
}

}  // namespace

GameUI& GameUI::InScene() {
    return Scene::Get(kObjectName).Get<GameUI>();
}

Vec2 GameUI::WorldToCanvasPosition(const Object& canvas, const Camera& camera, Vec3 position) {
    return WorldToCanvas(canvas, camera, position);
}

// Shown from the screen's creation until its start, so that they are created before anything calls them.
std::array<Ref<Object>, 4> GameUI::StartUpPopups() const {
    return {loginRewardPopup->object(), refillPopup->object(), challengePopup->object(), gameLostPopup->object()};
}

// What is made visible here stays so only until Start, which hides the options popup and the
// start-up popups again.
void GameUI::OnCreate() {
    LoadTutorialTexts();
    gameCore = Scene::Get(GameCore::kObjectName).Get<GameCore>();
    fader->SetActive(true);
    for (Object& popup : StartUpPopups()) popup.SetActive(true);
    ColorTool::SetAlpha(stockCardCounter, 0);
    gameMenu->OptionsPopup->Show();
}

void GameUI::Start() {
    if (IPhoneXResize::IsLargeScreen()) {
        cardMedalHolder->SetAnchoredPosition(cardMedalHolder->anchoredPosition() - Vec2{0, 15});
    }
    // The resting place must be read before the background is lowered by 3, since
    // ShowCardBackground later moves it back to exactly this position.
    cardBackgroundStartPosition = cardBackground->position();
    cardBackground->SetPosition(cardBackgroundStartPosition - Vec3{0, 3, 0});

    gameMenu->OptionsPopup->Hide();
    for (Object& popup : StartUpPopups()) popup.SetActive(false);
    HideOverlay();

    RemoveRemainingExtraCards();
    horseMedalImage2->SetActive(false);
    tutorialFader->SetActive(false);
    tutorialArrowStackStartPos = tutorialArrowStack->anchoredPosition();
    tutorialArrowSprintStartPos = sprintButton->object().anchoredPosition();
    endLevelButton1->SetActive(false);
    endLevelButton2->SetActive(false);
    HideTutorial();
    HideCardArrows();

    // Has to be known before ChooseBackground runs, which takes the bonus offset off the level
    // number. CardAnimationDone reads it later to keep the challenge popup out of bonus rounds.
    isBonusRound = GameCore::levelID >= ChallengeHandler::bonusIDOffset;
    for (Object& medal : {bronceMedalBig, silverMedalBig, goldMedalBig}) medal.SetLocalScale(0);
    // The scene holds the panel at its visible place. That place is recorded first, and the hidden
    // one is derived from it, 400 further along x.
    EndGamePanelInPos = EndGamePanel->localPosition();
    EndGamePanelOutPos = EndGamePanelInPos + Vec3{400, 0, 0};
    EndGamePanel->SetLocalPosition(EndGamePanelOutPos);

    UpdateRewindButton();
    HideGameOverInterface();
    gameOverPopup->Hide();
    // A back key still held from before counts as already pressed, so the menu cannot open until
    // HandleBackKey has seen its release.
    backButtonDown = Input::backHeld();
    ChooseBackground();
    // Stays behind HideOverlay, which asks for board input and may already have switched it on.
    // The blocker switches it off again and holds it back until RemoveTouchBlocker.
    ActivateTouchBlocker();
    TrackTutorialCompleted();
}

// Turns the level number into a map and a picture within that map. Level 200 gives picture 199 / 3
// = 66, so map index 1, which is part "2", and background 66 % 60 = 6. As 6 is a multiple of 6,
// the sprite comes from that part's "Local" holder.
void GameUI::ChooseBackground() {
    const int number = GameCore::levelID - (isBonusRound ? ChallengeHandler::bonusIDOffset : 0);
    const int picture = (number - 1) / kLevelsPerBackground;
    const int mapID = picture / kBackgroundsPerMap;
    const int backgroundID = picture % kBackgroundsPerMap;
    Log::Info(fmt::format("mapID: {}", mapID));
    Log::Info(fmt::format("backgroundID: {}", backgroundID));
    // Looks at every map part, not just the one needed now, so a missing holder is logged on any
    // level. It does not stop the choice below.
    for (std::string_view part : kMapParts) {
        if (FindBackgroundHolder(part, "ODR")) continue;
        Log::Error(fmt::format("Add 'map{}BackgroundImageHolderODR' to the scene!", part));
    }

    const std::string_view part = isBonusRound ? kMapParts.back() : kMapParts.at(mapID);
    const Object* holder = FindBackgroundHolder(part, "ODR");
    // The "Local" holder serves backgrounds 0, 6, 12 and so on, and also stands in when the "ODR"
    // holder is absent.
    if (!holder || backgroundID % kLocalBackgroundInterval == 0) holder = FindBackgroundHolder(part, "Local");
    // Without a holder or a sprite at this index the image keeps what it had; going on would
    // dereference null or make at() throw.
    if (!holder || backgroundID >= std::ssize(holder->Get<BackgroundImageHolder>().sprites)) {
        Log::Error(fmt::format("No background for level {}", GameCore::levelID));
        return;
    }
    BackgroundImage->Get<Image>().sprite = holder->Get<BackgroundImageHolder>().sprites.at(backgroundID);
}

// Owed input is polled here because the things that hold it back, such as a popup or a sprint, can
// end without telling this class.
void GameUI::LateUpdate() {
    DropDeadEndTutorial();
    KeepTutorialBannerClear();
    GiveBackOwedInput();
    HandleBackKey();
}

void GameUI::HandleBackKey() {
    // A popup that this very press has closed is gone already, so the frame before counts as well.
    const bool popupIsOpen = IsPopupOpen();
    // The exchange comes first in the condition on purpose: further right, short-circuiting could
    // skip it and popupWasOpen would go stale.
    const bool keyIsTaken = std::exchange(popupWasOpen, popupIsOpen) || popupIsOpen || touchBlocker->activeSelf();
    if (Input::backWentDown() && !backButtonDown && !keyIsTaken) {
        backButtonDown = true;
        MenuButtonPressed();
    }
    if (Input::backWentUp()) backButtonDown = false;
}

void GameUI::MenuButtonPressed() {
    PlayButtonSound();
    if (gameEnded) return;
    gameCore->DisableInputs();
    gameMenu->Show();
}

// The level ends in two ways: the player presses an end-level button, or GameCore ends it. Input
// must stay off after either.
bool GameUI::IsLevelOver() const {
    return gameEnded || gameCore->levelHasEnded;
}

bool GameUI::IsShopOpen() const {
    return GlobalStoreHandler::instance->IsAnyScreenOpen();
}

// The touch blocker is not counted here; HandleBackKey and GiveBackOwedInput test it separately. A
// new popup that should hold back taps and the back key belongs in this list.
bool GameUI::IsPopupOpen() const {
    return gameMenu->activeSelf() || powerUpPanel->activeSelf() || IsShopOpen() || giftReminderPopup->activeSelf() ||
           gameOverPopup->activeSelf() || gameLostPopup->activeSelf() || quitWarningPopup->activeSelf() ||
           loginRewardPopup->activeSelf() || refillPopup->activeSelf() || challengePopup->activeSelf();
}

void GameUI::ActivateTouchBlocker() {
    touchBlocker->SetActive(true);
    gameCore->DisableInputs();
}

void GameUI::RemoveTouchBlocker() {
    if (IsLevelOver()) return;
    touchBlocker->SetActive(false);
    ResumeBoardInput();
}

// Whether the level is over is decided when the delay runs out, not now, so a level that ends in
// between keeps its blocker.
void GameUI::RemoveTouchBlockerWithDelay(float delay) {
    After(delay, [this] { RemoveTouchBlocker(); });
}

// Records the request and tries to meet it at once. If something is in the way the request stays
// open, and LateUpdate tries again each frame.
void GameUI::ResumeBoardInput() {
    boardInputOwed = true;
    GiveBackOwedInput();
}

void GameUI::GiveBackOwedInput() {
    if (!boardInputOwed || IsLevelOver() || IsPopupOpen() || touchBlocker->activeSelf()) return;
    if (SprintPowerupButton::sprintAnimationActive || TutorialWaitsForButton()) return;
    // Cleared so that one request enables the board once. Otherwise the next frame would undo a
    // later DisableInputs.
    boardInputOwed = false;
    gameCore->EnableInputs();
}

// Queues up to two popups and opens the first. The challenge popup needs exactly three stars on a
// level that is no bonus round, and the refill popup needs an empty horseshoe value and a finished
// power-up tutorial.
bool GameUI::CardAnimationDone() {
    showChallengePopup = false;
    if (const auto stars = UserData::starsInModules.find(GameCore::levelID); stars != UserData::starsInModules.end()) {
        // Reading the flag also resets it, so it holds back the popup for one start only.
        const bool seenOnTheMap = std::exchange(LevelSelection::levelStartedFromChallengePopup, false);
        showChallengePopup =
            stars->second == 3 && !isBonusRound && GameCore::canShowChallengePopupAtStart && !seenOnTheMap;
        if (showChallengePopup) GameCore::canShowChallengePopupAtStart = false;
    }
    showRefillPopup =
        PowerUpPanel::EmptyValueCount() > 0 && Settings::GetInt(PlayerPrefsKeys::TutorialPowerupsDone) != 0;
    return ShowQueuedPopup(true);
}

// The challenge popup goes first and leaves a waiting refill popup queued. PopupClosed then calls
// this again, so the two appear one after the other. The fader argument reaches only the refill
// popup.
bool GameUI::ShowQueuedPopup(bool showFaderAnimation) {
    if (std::exchange(showChallengePopup, false)) {
        gameCore->DisableInputs();
        challengePopup->Show(GameCore::levelID, false, false);
        return true;
    }
    if (!showRefillPopup) return false;
    ShowRefillPopup(showFaderAnimation);
    return true;
}

void GameUI::ShowRefillPopup(bool showFaderAnimation) {
    // Taken off the queue before showing, or PopupClosed would open the same popup again.
    showRefillPopup = false;
    gameCore->DisableInputs();
    refillPopup->Show(GameCore::levelID, showFaderAnimation);
}

void GameUI::ShowChallengePopup(bool challengeJustFinished, bool showFaderAnimation) {
    gameCore->DisableInputs();
    touchBlocker->SetActive(false);
    streakPanel->Hide();
    challengePopup->Show(GameCore::levelID, showFaderAnimation, challengeJustFinished);
}

// Play resumes only when the queue is empty. While another popup follows, GameCore is not told
// that all are closed.
void GameUI::PopupClosed() {
    if (ShowQueuedPopup(false)) return;
    gameCore->AllPopupsClosed();
    StartSequence(ResumePlayAtEndOfFrame());
}

// Not at once, or the tap that closed the popup would reach a card as well.
Sequence GameUI::ResumePlayAtEndOfFrame() {
    co_await EndOfFrame();
    sprintButton->UpdateButtonText();
    wildcardButton->UpdateButtonText();
    ResumeBoardInput();
}

void GameUI::ShowGameOverPopup() {
    StopStreakAnimation();
    // Switched off directly, because RemoveTouchBlocker does nothing once the level is over and
    // the popup would stay covered.
    touchBlocker->SetActive(false);
    gameOverPopup->Show(GameCore::levelID, false);
}

void GameUI::ShowGameLostPopup() {
    // The gallop would outlive the scene, whose timer is all that ends it.
    StopStreakAnimation();
    touchBlocker->SetActive(false);
    gameLostPopup->Show();
}

void GameUI::LoadScene(std::string name) {
    ActivateTouchBlocker();
    // Compared before the call below, which moves the name away.
    const bool showSpinner = name == LevelSelection::lastMapScene;
    fader->Get<Fader>().FadeIn(0.5f, std::move(name), showSpinner);
}
