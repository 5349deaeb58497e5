#pragma once

#include "cardtable/powerups/PowerupButton.h"

// Lays a wild card on the waste pile, and is then disabled until the next draw, match or rewind.
class GoldenHorseshoePowerupButton : public PowerupButton {
public:
    int GetPrice() const override;
    void ButtonPressed();

private:
    int HeldCount() const override;
    void UseHeldItem() override;

    int amountGoldenHorseshoesUsed = 0;
};
