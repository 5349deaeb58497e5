#pragma once

#include "engine/Names.h"

class Fader;

// Asks before a race is left from the pause menu. Lives with the play scene.
class QuitWarningPopup : public engine::Component {
public:
    Ref<Object> contentHolderAd, contentHolderNoAd;  // only the second is ever shown
    Ref<Object> quitButtonNoAd, text1NoAd;
    Ref<Object> homeButtonNoAd, text2NoAd;  // instead, once the level's challenge is won
    Ref<Object> fader;
    Ref<Fader> gameFader;

    // Closing goes back to the menu beneath; staying goes on with the race.
    void Show(Action quitRound, Action keepRacing, bool challengeJustCompleted);
    void Hide();
    void QuitButtonPressed();
    void StayButtonPressed();
    void CloseButtonPressed();

    void LateUpdate() override;

private:
    Action quitRound, keepRacing;
    bool quitButtonPressed = false;
};
