#pragma once

#include "engine/Names.h"

class Fader;
class GameCore;
class GameUI;
class PopupOpening;

// Follows a race that ended without a medal: pay to try again, go back to the map, or return to the board.
// Lives with the play scene.
class GameLostPopup : public engine::Component {
public:
    Ref<GameCore> gameCore;
    Ref<PopupOpening> opening;
    Ref<Object> faderBackground;
    Ref<Object> contentHolderAd, contentHolderNoAd;  // only the second is ever shown
    Ref<GameUI> gameUI;
    Ref<Text> retryCostTextAd, retryCostTextNoAd;
    Ref<Fader> fader;

    void Show();
    void Hide();
    void RetryButtonPressed();
    void MapButtonPressed();

private:
    bool IsLeaving() const { return retryButtonPressed || mapButtonPressed; }

    bool retryButtonPressed = false, mapButtonPressed = false;
};
