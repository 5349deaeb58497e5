/*
 * Counts a label towards a new balance in per-frame steps. Starting a count first snaps the label
 * to the real balance, then sets the amount to go; after the delay, Update works that amount down
 * to 0. An amount still above 0, even during the delay, makes AddCoins extend the running count
 * instead of starting another.
 */
#include "gamescreen/CoinCounter.h"

#include <algorithm>
#include <cmath>

#include "engine/text/Strings.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "profile/UserData.h"

void CoinCounter::SetCoinAmount(float amount) {
    // Only the label changes, so the next step of a running count writes over it.
    coinsText->SetText(engine::FormatNumber(std::llround(amount)));
}

void CoinCounter::AddCoins(int amount, float startDelay, float animationDuration, bool substractAmountFirst) {
    if (coinsToAddForAnimation > 0) {
        // With 30 still to count, adding 50 leaves 80, and the pace is worked out anew from that
        // total.
        coinsToAddForAnimation += amount;
        coinsToAddForAnimationTotal = coinsToAddForAnimation;
        this->animationDuration = std::max(this->animationDuration, startDelay + animationDuration);
        return;
    }
    // Only the snap of a fresh count holds the amount back; a later one would show too little for good.
    this->substractAmountFirst = substractAmountFirst;
    if (substractAmountFirst) coinsToSubtract = amount;
    StartCounting(amount, startDelay, animationDuration);
}

void CoinCounter::RemoveCoins(int amount) {
    StartCounting(-amount, 0, 1);
}

void CoinCounter::StartCounting(int amount, float startDelay, float duration) {
    // Must come first, since it clears the amount set below.
    StopCoinAnimation();
    coinsToAddForAnimation = amount;
    coinsToAddForAnimationTotal = std::abs(amount);
    animationDuration = duration;
    StartAnimationMethod = After(startDelay, [this] { showCoinAnimation = true; });
}

void CoinCounter::StopCoinAnimation() {
    StartAnimationMethod.Stop();
    showCoinAnimation = false;
    coinAmount = displayHorseshoes ? UserData::GetNumberOfWildCards() : UserData::coins;
    // If the balance of 500 already includes a gain of 50, the label starts at 450 and counts up
    // to 500.
    if (substractAmountFirst) coinAmount -= coinsToSubtract;
    substractAmountFirst = false;
    coinsText->SetText(engine::FormatNumber(coinAmount));
    coinsToAddForAnimation = 0;
}

void CoinCounter::Update() {
    if (!showCoinAnimation || coinsToAddForAnimation == 0) return;
    const float frames = std::max(animationDuration * (1 / Time::deltaTime()), 1.0f);
    // A total of 600 over 1 s at 0.02 s a frame is 50 frames, so 12 a frame. Fewer coins than
    // frames gives 0, which the line below raises to 1.
    coinsPerAnimationUpdate = int(float(coinsToAddForAnimationTotal) / frames);
    // A step that ends in 0 would leave the last digit standing still.
    if (coinsPerAnimationUpdate % 10 == 0) ++coinsPerAnimationUpdate;

    // The last step takes just what is left: with 5 to go and a pace of 12, it is 5. A negative
    // remainder gives a negative step.
    const int step = std::clamp(coinsToAddForAnimation, -coinsPerAnimationUpdate, coinsPerAnimationUpdate);
    coinAmount += step;
    coinsToAddForAnimation -= step;
    coinsText->SetText(engine::FormatNumber(coinAmount));
}
