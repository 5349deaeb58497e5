#pragma once

#include "engine/Names.h"

class Fader;
class PopupOpening;

// Asks before a race is left from the pause menu. Lives with the play scene.
class QuitWarningPopup : public engine::Component {
public:
    Ref<PopupOpening> opening;
    Ref<Object> contentHolderAd, contentHolderNoAd;  // only the second is ever shown
    Ref<Object> quitButtonNoAd, text1NoAd;
    Ref<Object> homeButtonNoAd, text2NoAd;  // instead, once the level's challenge is won
    Ref<Object> fader;
    Ref<Fader> gameFader;

    // Closing goes back to the menu beneath.
    void Show(Action quitRound, bool challengeJustCompleted);
    void Hide();
    void QuitButtonPressed();
    void CloseButtonPressed();

    void LateUpdate() override;

private:
    Action quitRound;
    bool quitButtonPressed = false;
};
