/*
 * Turns a product id into changes to the player's profile. RewardItems first sets the purchase
 * flag for whatever is not a club plan, then looks the id up in the reward table, applies the row
 * through Grant and saves last, so that the save comes after every change. FindReward is also open
 * to screens that need the amounts for their animation. Each call grants anew, so one purchase
 * must lead to one call.
 */
#include "meta/store/PurchaseHandlerEngine.h"

#include <algorithm>

#include "engine/Names.h"
#include "engine/text/Strings.h"
#include "profile/PlayerPrefsKeys.h"
#include "profile/StoredCounts.h"
#include "profile/UserData.h"

namespace {

using Keys = PlayerPrefsKeys;

// clang-format off
constexpr ProductReward kRewards[] = {
    // id               coins wild sprints rewinds more cards
    {"coins1",         10000,   0,     0,      0,      0},
    {"coins2",         30000,   0,     0,      0,      0},
    {"coins3",         64000,   0,     0,      0,      0},
    {"coins4",        140000,   0,     0,      0,      0},
    {"coins5",        400000,   0,     0,      0,      0},
    {"coins6",        840000,   0,     0,      0,      0},
    {"wildcards1",         0,   2,     0,      0,      0},
    {"wildcards2",         0,   5,     0,      0,      0},
    {"wildcards3",         0,  12,     0,      0,      0},
    {"wildcards4",         0,  25,     0,      0,      0},
    {"wildcards5",         0,  65,     0,      0,      0},
    {"wildcards6",         0, 135,     0,      0,      0},
    {"sprints1",           0,   0,     2,      0,      0},
    {"sprints2",           0,   0,     5,      0,      0},
    {"sprints3",           0,   0,    11,      0,      0},
    {"sprints4",           0,   0,    17,      0,      0},
    {"sprints5",           0,   0,    30,      0,      0},
    {"sprints6",           0,   0,    70,      0,      0},
    {"specialOffer1",  11000,   0,     0,      0,      0},
    {"specialOffer2",  32000,   1,     0,      0,      0},
    {"specialOffer3",  70000,   2,     0,      0,      0},
    {"starterPack",     5000,   1,     0,      7,      1, Keys::HasPurchasedStarterBundle},
    {"promoPack",       7500,   1,     0,      9,      2},
    {"holidayPack",    50000,   4,     0,     12,      4, Keys::HasPurchasedHolidayBundle},
    {"superPack",     120000,   7,     0,     20,      7},
    {"megaPack",      225000,  10,     0,     35,     10},
    {"winnersPack",   600000,  22,     0,     65,     22},
    {"weekendPack",    10000,   1,     1,     10,      2, Keys::HasPurchasedWeekendBundle},
};
// clang-format on

void Grant(const ProductReward& reward) {
    // Zero means that the product lacks the item, and its counter is left alone. For "starterPack"
    // this adds 5000 coins, 1 wild card, 7 rewinds and 1 to the more-cards count, and skips
    // sprints.
    if (reward.coins > 0) UserData::AddCoins(reward.coins, false);
    if (reward.wildCards > 0) UserData::AddWildCards(reward.wildCards);
    if (reward.sprints > 0) UserData::AddSprints(reward.sprints);
    // Rewinds and more cards go to stored counts of their own, not through UserData like the other
    // items.
    if (reward.rewinds > 0) AddToStoredCount(Keys::PurchasedRewinds, reward.rewinds);
    if (reward.moreCards > 0) AddToStoredCount(Keys::PurchasedMoreCards, reward.moreCards);
    // Only the three timed packs name a key; the other rows leave it empty and set no flag.
    if (!reward.purchasedKey.empty()) Settings::SetInt(reward.purchasedKey, 1);
}

}  // namespace

const ProductReward* PurchaseHandlerEngine::FindReward(std::string_view id) {
    // The id must match exactly, case included. The pointer leads into a constant table, so it
    // stays valid for the whole run and must not be freed.
    const ProductReward* found = std::ranges::find(kRewards, id, &ProductReward::id);
    return found == std::end(kRewards) ? nullptr : found;
}

void PurchaseHandlerEngine::RewardItems(std::string_view id) {
    Log::Info("REWARD ITEMS: " + std::string(id));
    // Any purchase but a club plan ends the interstitials; that is all that "removeAds" buys.
    if (!engine::Contains(id, "sub")) Settings::SetInt(Keys::HasMadePurchase, 1);
    // A product without a row, such as "removeAds", is no error: the flag above is then all it
    // changes before the save.
    if (const ProductReward* reward = FindReward(id)) Grant(*reward);
    engine::Guarded(UserData::SavePlayerProgress);
}
