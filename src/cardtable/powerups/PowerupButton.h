#pragma once

#include "engine/Names.h"

class GameCore;
class GameUI;

// A power-up button that uses a held item or, when none is held, charges coins. Lives with the play scene.
class PowerupButton : public engine::Component {
public:
    Ref<Button> itemButton;
    Ref<RichText> priceText, remainingItemsText;
    Ref<Object> priceHolder, remainingItemsHolder;

    virtual int GetPrice() const = 0;
    void UpdateButtonText();
    void SetButtonInteractable(bool b);

    void Start() override;

protected:
    virtual int HeldCount() const = 0;
    virtual void UseHeldItem() = 0;
    // False when the coins do not suffice; the coin shop has opened then.
    bool Pay();

    Ref<GameUI> gameUI;
    Ref<GameCore> gameCore;
};
