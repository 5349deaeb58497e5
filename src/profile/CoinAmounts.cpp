/*
 * Picks coin prices by level, ten levels to a band: ids up to 10 give index 0, 11 gives 1, and 101
 * and above stay at 10.
 */
#include "profile/CoinAmounts.h"

#include <algorithm>

#include "profile/UserData.h"

int CoinAmounts::GetLevelThreshold(int levelID) {
    constexpr int kLevelsPerBand = 10;
    constexpr int kLastBand = std::tuple_size_v<PriceTable> - 1;
    return std::min((std::max(levelID, 1) - 1) / kLevelsPerBand, kLastBand);
}

int CoinAmounts::CurrentPrice(const PriceTable& prices) {
    return prices.at(GetLevelThreshold(UserData::GetHighestUnlockedLevelID()));
}
