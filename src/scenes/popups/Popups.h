#pragma once

#include "challenges/ChallengePopup.h"
#include "gamescreen/popups/GameLostPopup.h"
#include "gamescreen/popups/GameOverPopup.h"
#include "gamescreen/popups/QuitWarningPopup.h"
#include "gamescreen/popups/RefillPopup.h"

// The popups around a level. Each covers the canvas and starts hidden. The scene still has to set the references to
// its own controllers, which are named beside each builder.
namespace scenes {

// fader; levelSelection on the map, gameUI and gameCore in the play scene. Coins fly on the canvas given here unless
// uiCanvas is set to another.
GameOverPopup& AddGameOverPopup(Object& canvas);
// levelSelection on the map, gameUI and gameCore in the play scene.
ChallengePopup& AddChallengePopup(Object& canvas);
RefillPopup& AddRefillPopup(Object& canvas);            // gameUI
GameLostPopup& AddGameLostPopup(Object& canvas);        // gameUI, gameCore, fader
QuitWarningPopup& AddQuitWarningPopup(Object& canvas);  // gameFader

Template FlyingTrophy();  // UITrophy

}  // namespace scenes
