// The start of a run, and the currencies and stocks.

#include "profile/UserData.h"

#include <algorithm>

#include "engine/Names.h"
#include "engine/base/Random.h"
#include "engine/time/Clock.h"
#include "kitebridge/KTB.h"
#include "meta/login/DailyRewardHandler.h"
#include "profile/PlayerPrefsKeys.h"
#include "profile/StoredCounts.h"
#include "services/FirebaseEventCreator.h"

namespace {

using Keys = PlayerPrefsKeys;

constexpr int kStartingCoins = 10000;
constexpr int kStartingMoreCards = 2;
// RemoveCoins reports a payment that takes the balance from above this to below it, such as 1600 -
// 200 = 1400. Further payments from there report nothing until the balance has risen above it
// again.
constexpr int kLowBalance = 1500;

// Indexed by card value minus kLowestHorseshoe, like UserData::horseshoeAmounts, so the order
// matters: value 5 is slot 3 in both.
constexpr std::array<Keys::Key, UserData::kHorseshoeSlots> kHorseshoeKeys{
    Keys::HorseShoe2Amount, Keys::HorseShoe3Amount, Keys::HorseShoe4Amount, Keys::HorseShoe5Amount,
    Keys::HorseShoe6Amount, Keys::HorseShoe7Amount, Keys::HorseShoe8Amount, Keys::HorseShoe9Amount};

// Fills the settings store only. The live fields get these values when LoadStocks reads them.
void WriteFirstStartValues() {
    Settings::SetInt(Keys::CoinAmount, kStartingCoins);
    Settings::SetInt(Keys::PurchasedMoreCards, kStartingMoreCards);
    Settings::SetInt(Keys::LevelsUntilSpecialCard, Random::Range(2, 6));
    Settings::SetFloat(Keys::PlayFabServerTimeOffset, 0);
    for (Keys::Key key : {Keys::OptionsMusicOn, Keys::OptionsSoundOn, Keys::OptionsNotificationsOn}) {
        Settings::SetInt(key, 1);
    }
    for (Keys::Key key : {Keys::LastStartupDateTime, Keys::DateOfFirstSession}) {
        Settings::SetString(key, Clock::Now().ToUSString());
    }
    // DayStreakMax does not stay 0: CompleteLoginRewardValues, which Init calls next, raises it to
    // at least 1.
    for (Keys::Key key : {Keys::WildCardAmount, Keys::SprintAmount, Keys::DayStreakMax, Keys::DayStreakCurrent,
                          Keys::DailyRewardLastTimeFromPlayFab}) {
        Settings::SetInt(key, 0);
    }
}

// Saves from before the login reward have none of these.
void CompleteLoginRewardValues() {
    // Level 0 means that none was stored. The progress is reset before the streak is worked out,
    // so that an old value cannot leak into it.
    if (Settings::GetInt(Keys::PlayerLevel) == 0) {
        Settings::SetInt(Keys::PlayerLevel, 1);
        Settings::SetInt(Keys::DailyRewardProgress, 0);
    }
    // The higher of the two wins: a streak of 2 with a progress of 5 becomes 5.
    const int streak = std::max(Settings::GetInt(Keys::DayStreakCurrent), Settings::GetInt(Keys::DailyRewardProgress));
    Settings::SetInt(Keys::DayStreakCurrent, streak);
    if (Settings::GetInt(Keys::DayStreakMax) == 0) Settings::SetInt(Keys::DayStreakMax, std::max(streak, 1));
}

bool IsHorseshoeValue(int value) {
    return value >= UserData::kLowestHorseshoe && value <= UserData::kHighestHorseshoe;
}

// Changes the field and its setting together, so that they never drift apart here. The value must
// have passed IsHorseshoeValue or come from a loop over the range, because at() throws for a slot
// outside the array.
void SetHorseshoes(int value, int amount) {
    const int slot = value - UserData::kLowestHorseshoe;
    UserData::horseshoeAmounts.at(slot) = amount;
    Settings::SetInt(kHorseshoeKeys.at(slot), amount);
}

// Only a damaged save holds less than nothing, and the debt would swallow whatever the player earns or buys.
void RepairStock(Keys::Key key) {
    if (Settings::GetInt(key) >= 0) return;
    Log::Warning("Read the negative " + std::string(key) + " as 0");
    Settings::SetInt(key, 0);
}

void LogLevelEvent(const std::string& name) {
    FirebaseEventCreator::LogEvent(
        name, FirebaseEventCreator::Parameter{"level", std::to_string(Settings::GetInt(Keys::LastPlayedLevel))});
}

}  // namespace

// The two counters tell the cases apart: no start at all is a new player, and starts without any
// counted in NumberOfStarts2_0 mean an older save to convert. Both are raised only after these
// checks, since raising them first would hide both cases. Afterwards neither is 0, so the
// conversion, which would triple the level ids again, is not repeated at the next start.
void UserData::Init() {
    horseshoeAmounts = {};
    if (Settings::GetInt(Keys::NumberOfStarts) == 0) {
        WriteFirstStartValues();
    } else if (Settings::GetInt(Keys::NumberOfStarts2_0) == 0) {
        // Such a player counts as paid, so SignInBonus::IsDue answers false.
        if (Settings::GetInt(Keys::PlayerLoggedInWithFacebook) == 1) Settings::SetInt(Keys::UserGotLoginCoins, 1);
        ConvertSaveGameToNewMapFormat();
    }
    CompleteLoginRewardValues();
    AddToStoredCount(Keys::NumberOfStarts, 1);
    AddToStoredCount(Keys::NumberOfStarts2_0, 1);
    isInitialized = true;
}

void UserData::InitIfNeeded() {
    if (!isInitialized) Init();
}

int UserData::GetJockeyLevel() {
    return std::clamp(Settings::GetInt(Keys::PlayerLevel), 1, DailyRewardHandler::maxPlayerLevel);
}

// The repair comes first because the fields are then read from the same settings.
void UserData::LoadStocks() {
    for (Keys::Key key :
         {Keys::CoinAmount, Keys::WildCardAmount, Keys::SprintAmount, Keys::PurchasedRewinds, Keys::PurchasedMoreCards})
        RepairStock(key);
    std::ranges::for_each(kHorseshoeKeys, RepairStock);
    coins = Settings::GetInt(Keys::CoinAmount);
    wildCards = Settings::GetInt(Keys::WildCardAmount);
    sprints = Settings::GetInt(Keys::SprintAmount);
    for (int slot = 0; slot < kHorseshoeSlots; ++slot)
        horseshoeAmounts.at(slot) = Settings::GetInt(kHorseshoeKeys.at(slot));
}

// The sum starts from the stored number, not from the field, and stops at the limits of int. The
// caller has to save, as SignInBonus::Pay does after setting its mark.
void UserData::AddCoins(int amount, bool includeTrackEconomy) {
    coins = AddToStoredCount(Keys::CoinAmount, amount);
    if (includeTrackEconomy) AddToStoredCount(Keys::TrackCoinsEarned, amount);
}

// Works from the live field, so LoadStocks must have run: until then coins is 0 even if the store
// holds 10000. The low-balance test needs the old balance and therefore precedes the subtraction.
void UserData::RemoveCoins(int amount) {
    if (coins > kLowBalance && coins - amount < kLowBalance) {
        LogLevelEvent("less_then_1500_coins");
        KTB::analytics->TrackEvent(AnalyticsHandlerAdjust::LESS_THEN_1500_COINS);
    }
    coins -= amount;
    Settings::SetInt(Keys::CoinAmount, coins);
    AddToStoredCount(Keys::TrackCoinsSpend, amount);
    SavePlayerProgress();
}

void UserData::AddWildCards(int amount) {
    wildCards = AddToStoredCount(Keys::WildCardAmount, amount);
    SavePlayerProgress();
}

void UserData::RemoveWildCards(int amount) {
    wildCards -= amount;
    Settings::SetInt(Keys::WildCardAmount, wildCards);
    SavePlayerProgress();
}

void UserData::AddSprints(int amount) {
    Log::Info("ADD SPRINTS= " + std::to_string(amount));
    sprints = AddToStoredCount(Keys::SprintAmount, amount);
    SavePlayerProgress();
}

void UserData::RemoveSprints(int amount) {
    sprints -= amount;
    Settings::SetInt(Keys::SprintAmount, sprints);
    SavePlayerProgress();
}

// Sets the slot to 1 rather than counting up, so adding a held horseshoe changes nothing. Values
// outside 2 to 9 are ignored.
void UserData::AddHorseShoe(int value) {
    if (IsHorseshoeValue(value)) SetHorseshoes(value, 1);
}

// The event is logged for any value, but only 2 to 9 changes a slot.
void UserData::RemoveHorseShoe(int value) {
    LogLevelEvent("silver_horseshoes");
    if (IsHorseshoeValue(value)) SetHorseshoes(value, GetNumberOfHorseShoes(value) - 1);
}

void UserData::RestockAllHorseshoes() {
    for (int value = kLowestHorseshoe; value <= kHighestHorseshoe; ++value) SetHorseshoes(value, 1);
}

void UserData::RemoveAllHorseshoes() {
    for (int value = kLowestHorseshoe; value <= kHighestHorseshoe; ++value) SetHorseshoes(value, 0);
}

// Unlike adding and removing, this does not ignore a value outside 2 to 9: at() throws.
int UserData::GetNumberOfHorseShoes(int value) {
    return horseshoeAmounts.at(value - kLowestHorseshoe);
}
