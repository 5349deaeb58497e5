/*
 * Presents one level's challenge and acts on its buttons, both on the map and in the play scene;
 * whether gameUI is set tells the two apart. Show fills in the texts and the reward from the
 * challenge handler, picks the buttons and clears buttonPressed, which the first press sets again.
 * Play goes on with the race in the play scene, or starts the level from the map. Hide also tells
 * gameCore, where there is one.
 */
#include "challenges/ChallengePopup.h"

#include "cardtable/GameCore.h"
#include "challenges/Challenge.h"
#include "engine/input/Input.h"
#include "engine/text/Localization.h"
#include "engine/text/Strings.h"
#include "engine/ui/Control.h"
#include "engine/ui/Text.h"
#include "gamescreen/GameUI.h"
#include "map/LevelDot.h"
#include "map/LevelSelection.h"
#include "toolkit/PopupOpening.h"
#include "toolkit/sound/SoundManager.h"

// The level must have a challenge: GetChallenge throws for one without, and by then the popup is
// already active.
void ChallengePopup::Show(int levelID, bool showFaderAnimation, bool challengeJustCompleted) {
    const ChallengeHandler& challenges = ChallengeHandler::EnsureInstance();
    const std::string reward = std::to_string(challenges.GetRewardAmount(levelID));
    this->levelID = levelID;
    SetActive(true);

    headline->SetText(engine::Translate("challenge_text_headline", "$x", std::to_string(levelID)));
    for (RichText& text : {descriptionText1, descriptionText2})
        text.SetText(challenges.GetChallenge(levelID).description);
    rewardTextHeader->SetText(reward);
    for (Text& text : {rewardText1, rewardText2})
        text.SetText(engine::FormatCount(challenges.GetRewardAmount(levelID)));
    buttonPlay->SetActive(!challengeJustCompleted);
    buttonHome->SetActive(challengeJustCompleted);
    // In mid-race, with the challenge still open, neither close nor home is shown, and play is the
    // way out.
    buttonClose->SetActive(challengeJustCompleted || !gameUI);
    content1->SetActive(!challenges.IsChallengeFinished(levelID));
    content2->SetActive(challenges.IsChallengeFinished(levelID));

    opening->Play(showFaderAnimation);
    buttonPressed = false;
    StartSequence(ActivateButtons(0.5f));
}

// The popup opens in mid-race, when the player is still tapping at cards.
Sequence ChallengePopup::ActivateButtons(float delay) {
    SetLeaveButtonsInteractable(false);
    co_await Seconds(delay);
    SetLeaveButtonsInteractable(true);
}

void ChallengePopup::SetLeaveButtonsInteractable(bool interactable) {
    for (Object& button : {buttonClose, buttonHome}) {
        if (button.activeSelf()) button.Get<Button>().SetInteractable(interactable);
    }
}

void ChallengePopup::Hide() {
    SetActive(false);
    if (gameCore) gameCore->ChallengePopupClosed();
}

// Lets play and home act once for each Show: a second tap, or back held over several frames, gets
// false until Show clears the flag.
bool ChallengePopup::TakePress() {
    if (buttonPressed) return false;
    buttonPressed = true;
    PlayButtonSound();
    return true;
}

void ChallengePopup::PlayButtonPressed() {
    if (!TakePress()) return;
    if (gameUI) {
        gameUI->PopupClosed();
        Hide();
        return;
    }
    LevelSelection::levelStartedFromChallengePopup = true;
    if (LevelDot* dot = levelSelection->GetModuleButtonWithID(levelID)) return dot->ModuleButtonPressed();

    // The older module grid has no dots, and starts its levels at once.
    LevelSelection::ResetHandOver();
    // These are static fields, set before the level loads; HomeButtonPressed later goes back to
    // lastMapScene.
    GameCore::levelID = levelID;
    GameCore::challengeWasCompletedThisRound = false;
    LevelSelection::lastMapScene = Scene::activeName();
    levelSelection->LoadLevel();
}

void ChallengePopup::CloseButtonPressed() {
    if (gameUI) {
        PlayButtonPressed();
        return;
    }
    // Also after Play: the player who then backs out of the level popup finds this one still open.
    buttonPressed = true;
    PlayButtonSound();
    Hide();
}

void ChallengePopup::HomeButtonPressed() {
    if (!TakePress()) return;
    GameUI::StopGallopingSounds();
    gameUI->LoadScene(LevelSelection::lastMapScene);
}

void ChallengePopup::LateUpdate() {
    if (!Input::backHeld()) return;
    // On the map close is always shown, so back never starts a level there. In a race with the
    // challenge still open, back resumes play.
    if (buttonClose->activeSelf()) {
        CloseButtonPressed();
    } else if (buttonPlay->activeSelf()) {
        PlayButtonPressed();
    }
}
