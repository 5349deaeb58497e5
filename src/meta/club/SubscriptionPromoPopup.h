#pragma once

#include "engine/Names.h"

class PopupOpening;

// The small teaser for the club. Lives as long as the store router.
class SubscriptionPromoPopup : public engine::Component {
public:
    Ref<PopupOpening> opening;
    Ref<Object> contentHolder, fader;

    void Show();
    void Hide();
    void CloseButtonPressed();

    void LateUpdate() override;
};
