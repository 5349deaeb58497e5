#pragma once

#include "engine/Names.h"

class GameUI;
class PopupOpening;

// Reminds the player of the shop's free coins. Lives with the play scene, on an object named "GiftReminderPopup".
class GiftReminderPopup : public engine::Component {
public:
    Ref<PopupOpening> opening;
    Ref<Object> fader, contentHolder;

    void Show(GameUI& gameUI);
    void Hide();
    void CollectButtonPressed();
    void CloseButtonPressed();

    void LateUpdate() override;

private:
    Ref<GameUI> gameUI;
};
