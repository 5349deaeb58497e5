/*
 * Shows progress towards a target in one of two label pairs; Init must pick the pair before
 * UpdateQuantity can write to it.
 */
#include "challenges/UIChallengeCounter.h"

#include "engine/ui/Text.h"

void UIChallengeCounter::Init(int targetQuantity) {
    this->targetQuantity = targetQuantity;
    // A target of 9 takes the small pair, 10 the big one.
    const bool small = targetQuantity < 10;
    textX = small ? textX_small : textX_big;
    textY = small ? textY_small : textY_big;
    (small ? textX_big : textX_small)->SetActive(false);
    (small ? textY_big : textY_small)->SetActive(false);
    textX->SetText("0");
    textY->SetText("/" + std::to_string(targetQuantity));
}

void UIChallengeCounter::UpdateQuantity(int quantity) {
    textX->SetText(std::to_string(quantity));
}
