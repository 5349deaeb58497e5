/*
 * Shared logic of the power-up buttons: shows either the number of held items or the price, and
 * takes payment in the same order. Subclasses supply the price, the count and the way to use up an
 * item. Start must have run before Pay, which needs both scene references.
 */
#include "cardtable/powerups/PowerupButton.h"

#include <algorithm>

#include "cardtable/GameCore.h"
#include "engine/text/Localization.h"
#include "engine/text/Strings.h"
#include "engine/ui/Control.h"
#include "engine/ui/Text.h"
#include "gamescreen/GameUI.h"
#include "profile/UserData.h"

void PowerupButton::Start() {
    gameUI = GameUI::InScene();
    gameCore = Scene::Get(GameCore::kObjectName).Get<GameCore>();
    UpdateButtonText();
}

void PowerupButton::UpdateButtonText() {
    const int held = HeldCount();
    priceHolder->SetActive(held <= 0);
    remainingItemsHolder->SetActive(held > 0);
    if (held > 0) {
        remainingItemsText->SetText(engine::Translate("gameplay_text_itemsLeft", "$x", std::to_string(held)));
    } else {
        priceText->SetText(engine::FormatNumber(std::max(GetPrice(), 0)));
    }
}

void PowerupButton::SetButtonInteractable(bool b) {
    itemButton->SetInteractable(b);
}

// Leaves the label as it was, so callers refresh it with UpdateButtonText afterwards.
bool PowerupButton::Pay() {
    if (HeldCount() > 0) {
        UseHeldItem();
    } else if (UserData::coins >= GetPrice()) {
        gameCore->RemoveCoins(GetPrice());
    } else {
        gameUI->OpenCoinShop(false);
        return false;
    }
    return true;
}
