/*
 * Fills price labels from the store and hides crossed-out prices that do not match.
 */
#include "meta/store/PriceLabels.h"

#include "engine/ui/Text.h"
#include "platform/Store.h"

void DynamicPriceText::Start() {
    textMesh = object().Find<Text>();
    Update();
}

void DynamicPriceText::Update() {
    if (gotPriceFromStore || !textMesh || !platform::store().isReady()) return;
    // Set even when no price is found, so the lookup is not repeated.
    gotPriceFromStore = true;
    if (const auto price = platform::store().PriceOf(itemID)) textMesh->SetText(*price);
}

void StruckOutPrice::OnEnable() {
    // A missing price also counts as different and hides the object.
    if (platform::store().PriceOf(itemID) != expectedOriginalString) SetActive(false);
}
