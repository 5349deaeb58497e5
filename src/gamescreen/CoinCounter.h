#pragma once

#include "engine/Names.h"

// A balance label that counts up or down instead of jumping. It never changes the balance itself.
class CoinCounter : public engine::Component {
public:
    Ref<Text> coinsText;
    bool displayHorseshoes = false;  // shows the golden horseshoes instead of the coins

    // Shows the number at once, leaving a running count alone.
    void SetCoinAmount(float amount);
    // Call it before the balance rises, or afterwards with substractAmountFirst.
    void AddCoins(int amount, float startDelay, float animationDuration, bool substractAmountFirst);
    // Call it before the balance falls.
    void RemoveCoins(int amount);
    // Shows the real balance.
    void StopCoinAnimation();

    void Update() override;

private:
    void StartCounting(int amount, float startDelay, float duration);

    int coinsToAddForAnimation = 0;  // still to count; negative counts down
    int coinsToAddForAnimationTotal = 0;
    float animationDuration = 0;
    int coinAmount = 0;
    int coinsPerAnimationUpdate = 4;
    bool showCoinAnimation = false;
    SequenceHandle StartAnimationMethod;
    bool substractAmountFirst = false;
    int coinsToSubtract = 0;
};
