#pragma once

#include "engine/Names.h"

class GameCore;
class GameUI;
class LevelSelection;
class PopupOpening;

// Presents a level's challenge: on the map, before a race, and when it has just been won. Lives with its scene.
class ChallengePopup : public engine::Component {
public:
    Ref<PopupOpening> opening;
    Ref<Object> fader, contentHolder;
    Ref<Object> content1, content2;  // still open, finished
    Ref<Object> buttonPlay, buttonHome, buttonClose;
    Ref<RichText> headline, descriptionText1, descriptionText2;
    Ref<Text> rewardTextHeader, rewardText1, rewardText2;
    Ref<GameUI> gameUI;                  // in the play scene
    Ref<LevelSelection> levelSelection;  // on the map
    Ref<GameCore> gameCore;              // in the play scene

    void Show(int levelID, bool showFaderAnimation, bool challengeJustCompleted);
    void Hide();
    void PlayButtonPressed();
    void CloseButtonPressed();
    void HomeButtonPressed();

    void LateUpdate() override;

private:
    bool TakePress();
    Sequence ActivateButtons(float delay);
    void SetLeaveButtonsInteractable(bool interactable);

    bool buttonPressed = false;
    int levelID = 0;
};
