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
    UserData::Init();
    UserData::LoadPlayerProgress();
    PurchaseHandlerEngine::RewardItems("subMonthly");
    EXPECT_EQ(Settings::GetInt(Keys::HasMadePurchase), 0);
    PurchaseHandlerEngine::RewardItems("Coins1");
    EXPECT_EQ(Settings::GetInt(Keys::HasMadePurchase), 1);

    PurchaseHandlerEngine::RewardItems("weekendPack");
    EXPECT_EQ(UserData::coins, 20000);
    EXPECT_EQ(UserData::wildCards, 1);
    EXPECT_EQ(UserData::sprints, 1);
    EXPECT_EQ(Settings::GetInt(Keys::PurchasedRewinds), 10);
    EXPECT_EQ(Settings::GetInt(Keys::PurchasedMoreCards), 4);
    EXPECT_EQ(Settings::GetInt(Keys::HasPurchasedWeekendBundle), 1);
    EXPECT_EQ(Settings::GetInt(Keys::TrackCoinsEarned), 0);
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
    EXPECT_EQ(claim(2).at(8).text, "Only 5 visits left to claim your Level 4 horse & jockey!");

    const auto queue = claim(6);
    EXPECT_EQ(queue.at(12).text, "Only 1 visit left to claim your Level 4 horse & jockey!");
    EXPECT_FALSE(queue.contains(8));
    EXPECT_FALSE(queue.contains(1)) << "the one-day reminder makes way";

    Settings::SetInt(Keys::OptionsNotificationsOn, 0);
    EXPECT_FALSE(claim(3).contains(9));
    EXPECT_FALSE(Daily::WillFireNotification());
}

}  // namespace
