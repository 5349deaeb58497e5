/*
 * Checks the rules for daily rewards and store purchases, both of which sit in static handlers
 * that read and write the stored settings. The reward tests store a claim date and compare the
 * verdict for a given present; the purchase tests load a profile, grant products and compare the
 * stock. The reminder test launches the whole game instead, because it reads the queue of local
 * notifications that a claim leaves behind.
 */
#include <algorithm>
#include <functional>

#include <gmock/gmock.h>

#include "meta/login/DailyRewardHandler.h"
#include "meta/store/PurchaseHandlerEngine.h"
#include "platform/desktop/LocalNotifications.h"
#include "profile/PlayerPrefsKeys.h"
#include "profile/UserData.h"
#include "support/GameTest.h"

namespace {

using Keys = PlayerPrefsKeys;
using Daily = DailyRewardHandler;
using RewardRules = EngineTest;
using JockeyReminder = GameTest;

TEST_F(RewardRules, TheLoginRewardFollowsCalendarDays) {
    // With no claim stored yet, the bonus counts as due, just as on the day after a claim.
    EXPECT_EQ(Daily::CanGetDailyBonus(), Daily::DATE_IS_NEXT_DAY);
    const struct {
        const char* claimed;
        DateTime now;
        std::string_view result;
    } cases[] = {
        {"3/1/2026 12:01:00 AM", DateTime::From(2026, 3, 1, 23, 59), Daily::DATE_IS_SAME_DAY},
        {"3/1/2026 11:59:00 PM", DateTime::From(2026, 3, 2, 0, 1), Daily::DATE_IS_NEXT_DAY},
        {"3/1/2026 11:59:00 PM", DateTime::From(2026, 3, 3, 0, 1), Daily::USER_MISSED_A_DAY},
        {"12/31/2024 1:00:00 PM", DateTime::From(2025, 1, 1), Daily::DATE_IS_NEXT_DAY},
        {"12/30/2024 1:00:00 PM", DateTime::From(2025, 1, 1), Daily::USER_MISSED_A_DAY},
        {"3/1/2026 1:00:00 PM", DateTime::From(2026, 1, 5), Daily::DATE_IS_SAME_DAY},
        {"1/1/2026 1:00:00 PM", DateTime::From(2025, 12, 31), Daily::USER_MISSED_A_DAY},
    };
    Daily::useDebugDate = true;
    // Calendar days decide, not hours: two minutes across midnight make a new day, almost 24 hours
    // within one date do not. A claim dated ahead of the present reads as the same day within one
    // year, but as a missed day when it lies in the next year.
    for (const auto& [claimed, now, result] : cases) {
        Settings::SetString(Keys::DailyRewardLastTime, claimed);
        Daily::debugDate() = now;
        EXPECT_EQ(Daily::CanGetDailyBonus(), result) << claimed << " to " << now.ToUSString();
    }
}

TEST_F(RewardRules, LosingTheBackendsClockNeitherGrantsNorTakesADay) {
    // The device says 2 March; the backend, two days behind, 28 February.
    Settings::SetFloat(Keys::PlayFabServerTimeOffset, 2 * 86400);
    for (auto [claimed, result] : {std::pair{"2/28/2026 8:00:00 AM", Daily::DATE_IS_SAME_DAY},
                                   {"2/27/2026 8:00:00 AM", Daily::DATE_IS_NEXT_DAY},
                                   {"2/26/2026 8:00:00 AM", Daily::USER_MISSED_A_DAY}}) {
        Settings::SetString(Keys::DailyRewardLastTime, claimed);
        // Marks the stored date as the backend's. The check clears this mark, so each round has to
        // set it again.
        Settings::SetInt(Keys::DailyRewardLastTimeFromPlayFab, 1);
        EXPECT_EQ(Daily::CanGetDailyBonus(), result) << claimed;
        EXPECT_EQ(Settings::GetInt(Keys::DailyRewardLastTimeFromPlayFab), 0);
    }
}

TEST_F(RewardRules, AWeeksRewardsGrowWithTheJockey) {
    EXPECT_THAT(Daily::GetRewardIntsForLevel(1), testing::ElementsAre(1000, 1250, 1500, 1, 3000, 3500, 1));
    EXPECT_THAT(Daily::GetRewardIntsForLevel(8), testing::ElementsAre(1700, 2300, 3250, 3, 5100, 7000, 2));
}

TEST_F(RewardRules, AProductGrantsItsRowAndAnyButAClubPlanEndsTheAds) {
    // Purchases add to the loaded profile, so it has to be there first; a first start already
    // holds 10000 coins and 2 of PurchasedMoreCards.
    UserData::Init();
    UserData::LoadPlayerProgress();
    PurchaseHandlerEngine::RewardItems("subMonthly");
    EXPECT_EQ(Settings::GetInt(Keys::HasMadePurchase), 0);
    PurchaseHandlerEngine::RewardItems("Coins1");
    EXPECT_EQ(Settings::GetInt(Keys::HasMadePurchase), 1);

    PurchaseHandlerEngine::RewardItems("weekendPack");
    // 10000 from the start plus 10000 from the pack. Coins1, with a capital C, differs from the
    // product coins1 and has added no coins, though it did count as a purchase.
    EXPECT_EQ(UserData::coins, 20000);
    EXPECT_EQ(UserData::wildCards, 1);
    EXPECT_EQ(UserData::sprints, 1);
    EXPECT_EQ(Settings::GetInt(Keys::PurchasedRewinds), 10);
    EXPECT_EQ(Settings::GetInt(Keys::PurchasedMoreCards), 4);
    EXPECT_EQ(Settings::GetInt(Keys::HasPurchasedWeekendBundle), 1);
    // Bought coins stay out of the count of earned ones.
    EXPECT_EQ(Settings::GetInt(Keys::TrackCoinsEarned), 0);
}

TEST_F(RewardRules, EveryProductGrantsTheRowOfItsTable) {
    using Gains = std::array<int, 5>;  // coins, wild cards, sprints, rewinds, +5 cards
    struct Row {
        std::string_view id;
        Gains gains;
        std::string_view flag = {};
    };
    // clang-format off
    const Row table[] = {
        {"coins1",         { 10000,   0,  0,  0,  0}},
        {"coins2",         { 30000,   0,  0,  0,  0}},
        {"coins3",         { 64000,   0,  0,  0,  0}},
        {"coins4",         {140000,   0,  0,  0,  0}},
        {"coins5",         {400000,   0,  0,  0,  0}},
        {"coins6",         {840000,   0,  0,  0,  0}},
        {"wildcards1",     {     0,   2,  0,  0,  0}},
        {"wildcards2",     {     0,   5,  0,  0,  0}},
        {"wildcards3",     {     0,  12,  0,  0,  0}},
        {"wildcards4",     {     0,  25,  0,  0,  0}},
        {"wildcards5",     {     0,  65,  0,  0,  0}},
        {"wildcards6",     {     0, 135,  0,  0,  0}},
        {"sprints1",       {     0,   0,  2,  0,  0}},
        {"sprints2",       {     0,   0,  5,  0,  0}},
        {"sprints3",       {     0,   0, 11,  0,  0}},
        {"sprints4",       {     0,   0, 17,  0,  0}},
        {"sprints5",       {     0,   0, 30,  0,  0}},
        {"sprints6",       {     0,   0, 70,  0,  0}},
        {"specialOffer1",  { 11000,   0,  0,  0,  0}},
        {"specialOffer2",  { 32000,   1,  0,  0,  0}},
        {"specialOffer3",  { 70000,   2,  0,  0,  0}},
        {"starterPack",    {  5000,   1,  0,  7,  1}, Keys::HasPurchasedStarterBundle},
        {"promoPack",      {  7500,   1,  0,  9,  2}},
        {"holidayPack",    { 50000,   4,  0, 12,  4}, Keys::HasPurchasedHolidayBundle},
        {"superPack",      {120000,   7,  0, 20,  7}},
        {"megaPack",       {225000,  10,  0, 35, 10}},
        {"winnersPack",    {600000,  22,  0, 65, 22}},
        {"weekendPack",    { 10000,   1,  1, 10,  2}, Keys::HasPurchasedWeekendBundle},
        {"removeAds",      {     0,   0,  0,  0,  0}},
    };
    // clang-format on
    const std::array flags{Keys::HasPurchasedStarterBundle, Keys::HasPurchasedHolidayBundle,
                           Keys::HasPurchasedWeekendBundle};
    // The order must match the columns of Gains, since rows are compared by position.
    const auto held = [] {
        return Gains{UserData::coins, UserData::wildCards, UserData::sprints, Settings::GetInt(Keys::PurchasedRewinds),
                     Settings::GetInt(Keys::PurchasedMoreCards)};
    };
    UserData::Init();
    UserData::LoadPlayerProgress();
    for (const Row& row : table) {
        SCOPED_TRACE(row.id);
        // The flags outlast a purchase, so without this reset one pack's flag would show up in the
        // rows after it.
        for (Keys::Key flag : flags) Settings::SetInt(flag, 0);
        Settings::SetInt(Keys::HasMadePurchase, 0);
        // The stock keeps growing from row to row, so only the difference counts: coins1 goes from
        // 10000 to 20000 and gains 10000.
        const Gains before = held();
        PurchaseHandlerEngine::RewardItems(row.id);
        Gains gains = held();
        std::ranges::transform(gains, before, gains.begin(), std::minus());
        EXPECT_EQ(gains, row.gains);
        for (Keys::Key flag : flags) EXPECT_EQ(Settings::GetInt(flag), flag == row.flag ? 1 : 0) << flag;
        // Holds even for removeAds, which adds nothing to the stock.
        EXPECT_EQ(Settings::GetInt(Keys::HasMadePurchase), 1);
    }
}

TEST_F(JockeyReminder, EachClaimReplacesItUnlessNotificationsAreOff) {
    options.platform = "Android";
    Launch();
    const auto claim = [](int progress) {
        Settings::SetInt(Keys::DailyRewardProgress, progress);
        Daily::DailyRewardCollected();
        return static_cast<platform::LocalNotifications&>(platform::notifications()).Queue();
    };
    Settings::SetInt(Keys::PlayerLevel, 3);
    // A progress of 2 leaves 7 - 2 = 5 visits, and the reminder sits under progress + 6 = 8; the
    // level named is the stored one plus 1.
    EXPECT_EQ(claim(2).at(8).text, "Only 5 visits left to claim your Level 4 horse & jockey!");

    const auto queue = claim(6);
    EXPECT_EQ(queue.at(12).text, "Only 1 visit left to claim your Level 4 horse & jockey!");
    // The earlier reminder under 8 has to go, or two texts with different counts would wait side
    // by side.
    EXPECT_FALSE(queue.contains(8));
    EXPECT_FALSE(queue.contains(1)) << "the one-day reminder makes way";

    Settings::SetInt(Keys::OptionsNotificationsOn, 0);
    // Progress 3 would have used 3 + 6 = 9.
    EXPECT_FALSE(claim(3).contains(9));
    EXPECT_FALSE(Daily::WillFireNotification());
}

}  // namespace
