#pragma once

#include "engine/Names.h"

class PopupOpening;

// Asks whether the player enjoys the game and, after a yes, for a rating. Lives with the map, which decides when.
class RateUsPopup : public engine::Component {
public:
    Ref<Object> step1, step2;
    Ref<PopupOpening> opening;
    Ref<Object> fader, contentHolder;

    void Show();
    void Hide();
    void YesButtonPressed();
    void NotReallyButtonPressed();
    void OkSureButtonPressed();
    void NoThanksButtonPressed();
    void CloseButtonPressed();
};
