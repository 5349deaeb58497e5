#pragma once

#include <string_view>

// What a store product grants.
struct ProductReward {
    std::string_view id;
    int coins = 0, wildCards = 0, sprints = 0, rewinds = 0, moreCards = 0;
    std::string_view purchasedKey = {};  // the settings flag of a timed offer
};

// The one place where a completed purchase changes the profile; the store screens only animate it.
class PurchaseHandlerEngine {
public:
    static void RewardItems(std::string_view id);
    // Null for a product that grants no items.
    static const ProductReward* FindReward(std::string_view id);
};
