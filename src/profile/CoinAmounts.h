/*
 * Holds the game's coin prices and rewards as compile-time constants. A price that grows with
 * progress is a table with one entry per band; CurrentPrice() picks the entry for the player's
 * highest unlocked level.
 */
#pragma once

#include <array>

// Every coin price and fixed coin reward.
struct CoinAmounts {
    // One price for each band of ten levels.
    using PriceTable = std::array<int, 11>;

    // With level 25 as the highest unlocked, the index is 2 and the price 1500. A table given
    // fewer than eleven values would be filled up with zeros, making the last bands free.
    static constexpr PriceTable goldenHS{500, 1000, 1500, 2000, 2500, 3000, 3500, 4000, 4500, 5000, 5500};
    static constexpr PriceTable extraCards1stUse{500, 500, 800, 1000, 1600, 1600, 2000, 2500, 3000, 3500, 4000};
    // In the tables with three uses, the second costs one and a half times the first and the third
    // twice as much: 800, 1200, 1600. Change the three together to keep this.
    static constexpr PriceTable extraCards2ndUse{750, 750, 1200, 1500, 2400, 2400, 3000, 3750, 4500, 5250, 6000};
    static constexpr PriceTable extraCards3rdUse{1000, 1000, 1600, 2000, 3200, 3200, 4000, 5000, 6000, 7000, 8000};
    static constexpr PriceTable sprint{2000, 2500, 3000, 4000, 5000, 6000, 7000, 7000, 7500, 8000, 8500};
    static constexpr PriceTable silverHS1stUse{100, 300, 500, 700, 900, 1100, 1300, 1500, 1700, 1900, 2100};
    static constexpr PriceTable silverHS2ndUse{150, 450, 750, 1050, 1350, 1650, 1950, 2250, 2550, 2850, 3150};
    static constexpr PriceTable silverHS3rdUse{200, 600, 1000, 1400, 1800, 2200, 2600, 3000, 3400, 3800, 4200};
    static constexpr PriceTable rewind1stUse{50, 100, 150, 200, 250, 300, 350, 400, 450, 500, 550};
    static constexpr PriceTable rewind2ndUse{75, 150, 225, 300, 375, 450, 525, 600, 675, 750, 825};
    static constexpr PriceTable rewind3rdUse{100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100};

    static constexpr int costsPerLevel = 500;
    static constexpr int powerupRefillDiscount = 10;                 // percent
    // About a third off; a float, unlike the whole percentage above.
    static constexpr float powerupRefillPopupDiscount = 33.333332f;  // percent
    static constexpr int rewardForStreakPerCard = 30;
    static constexpr int rewardForGoldCard = 1000;
    static constexpr int rewardForUnusedStockCard = 40;
    static constexpr int rewardFbInvite = 500;
    static constexpr int rewardRewardedVideo = 500;
    static constexpr int rewardRoundDone1Star = 200;
    static constexpr int rewardRoundDone2Star = 200;
    static constexpr int rewardRoundDone3Star = 400;

    // The price band of a level.
    static int GetLevelThreshold(int levelID);
    // Prices follow the highest unlocked level, not the level being played.
    static int CurrentPrice(const PriceTable& prices);
};
