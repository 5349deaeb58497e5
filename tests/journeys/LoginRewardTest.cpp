/*
 * Follows the daily login reward over simulated days by moving the test's clock, coming in from
 * the title screen and claiming in the popup. A claim is judged by what it leaves in Settings and
 * UserData: the place in the week of seven, the run of days, the jockey's level and the coins.
 * Most tests begin with a first visit, which brings no reward, so that the next day's visit is the
 * first one to pay.
 */
#include "engine/input/Input.h"
#include "meta/login/DailyRewardHandler.h"
#include "meta/login/LoginRewardPopup.h"
#include "profile/PlayerPrefsKeys.h"
#include "profile/UserData.h"
#include "support/MapTest.h"

namespace {

using Keys = PlayerPrefsKeys;

class LoginRewardTest : public MapTest {
protected:
    // The first visit, on which there is no reward yet.
    void Install() {
        PrepareRacer();
        Visit(0);
    }

    // Comes to the map from the title screen, that many days later.
    void Visit(int daysLater) {
        clock().Advance(TimeSpan::FromDays(daysLater));
        // Marks the weekend bundle as seen before each visit, so that its offer does not come up
        // on the map.
        Settings::SetInt(Keys::HasSeenWeekendBundle, 1);
        Scene::Load("StartScreen");
        Wait(0.5f);
        OpenMap();
        Wait(2);
    }

    void Claim() {
        Press("LoginRewardPopup/claimButton");
        WaitUntilClosed();
    }
    void WaitUntilClosed() {
        WaitUntil([] { return !IsOpen(); }, "the popup to close");
    }
    static bool IsOpen() { return Scene::Find("LoginRewardPopup") != nullptr; }
    static int Stored(std::string_view key) { return Settings::GetInt(key); }
};

TEST_F(LoginRewardTest, EightDaysPayEveryRewardAndANewJockey) {
    struct Gain {
        int coins, rewinds, moreCards;
    };
    // One entry for each day in turn. The seventh also raises the jockey to level 2, and the
    // eighth begins a new week with the first day's 1000 raised by a tenth, which makes 1100.
    constexpr Gain kGains[]{{1000, 0, 0}, {1250, 0, 0}, {1500, 0, 0}, {0, 1, 0},
                            {3000, 0, 0}, {3500, 0, 0}, {0, 0, 1},    {1100, 0, 0}};
    Install();
    EXPECT_FALSE(IsOpen());
    int day = 0;
    for (const Gain& gain : kGains) {
        // This also moves the day on, so it has to stay ahead of the checks that use it.
        SCOPED_TRACE(++day);
        Visit(1);
        const Gain before{UserData::coins, Stored(Keys::PurchasedRewinds), Stored(Keys::PurchasedMoreCards)};
        Claim();
        EXPECT_EQ(UserData::coins - before.coins, gain.coins);
        EXPECT_EQ(Stored(Keys::PurchasedRewinds) - before.rewinds, gain.rewinds);
        EXPECT_EQ(Stored(Keys::PurchasedMoreCards) - before.moreCards, gain.moreCards);
        // The seventh claim brings the stored progress back to 0, and the eighth makes it 1.
        EXPECT_EQ(Stored(Keys::DailyRewardProgress), day % 7);
        EXPECT_EQ(Stored(Keys::PlayerLevel), day < 7 ? 1 : 2);
    }

    Press("dailyRewardButton");
    WaitFor("LoginRewardPopup/closeButton");
    EXPECT_FALSE(CanPress("claimButton"));
    EXPECT_TRUE(Shows("8 Days"));
    EXPECT_TRUE(Shows("Level 3"));
}

TEST_F(LoginRewardTest, AMissedDayRestartsTheWeekAndTheBestRunCountsOnlyClaims) {
    struct Step {
        int daysLater, progress, bestRun;
    };
    Install();
    // Two days between visits leave one out: progress falls from 2 to 1, while the best run stays
    // at 2 until a third claim in a row beats it.
    for (const Step step : {Step{1, 1, 1}, {1, 2, 2}, {2, 1, 2}, {1, 2, 2}, {1, 3, 3}}) {
        Visit(step.daysLater);
        Claim();
        EXPECT_EQ(Stored(Keys::DailyRewardProgress), step.progress);
        EXPECT_EQ(Stored(Keys::DayStreakMax), step.bestRun);
    }
}

TEST_F(LoginRewardTest, AStoredProgressBelowZeroCountsAsNoDayClaimed) {
    Install();
    // A negative value must pay the first day's 1000 and continue at 1, not count up from -3.
    Settings::SetInt(Keys::DailyRewardProgress, -3);
    Visit(1);
    const int before = UserData::coins;
    Claim();
    EXPECT_EQ(UserData::coins - before, 1000);
    EXPECT_EQ(Stored(Keys::DailyRewardProgress), 1);
    EXPECT_EQ(Stored(Keys::DayStreakCurrent), 1);
}

TEST_F(LoginRewardTest, TheWeekRunsOnOverTheYearsEnd) {
    Install();
    // Goes to the last day of the year, however far off it is. The long gap makes that claim the
    // first of a new week, and the next day's, on day 1 of the year, has to count as the second.
    Visit(int((DateTime::From(2026, 12, 31) - Clock::Now().date()).totalDays()));
    Claim();
    Visit(1);
    Claim();
    EXPECT_EQ(Clock::Now().dayOfYear(), 1);
    EXPECT_EQ(Stored(Keys::DailyRewardProgress), 2);
}

TEST_F(LoginRewardTest, TheLastLevelUpShowsTheChampionAndLaterWeeksStayThere) {
    Install();
    Visit(1);
    Claim();
    Settings::SetInt(Keys::PlayerLevel, 9);
    // The step to level 10 keeps the popup open for nine seconds, and a later week at the top for
    // five. It is looked at 0.2 seconds before that time and 0.8 seconds after it.
    for (const float closesAfter : {9.f, 5.f}) {
        Settings::SetInt(Keys::DailyRewardProgress, 6);
        Visit(1);
        Press("claimButton");
        Wait(closesAfter - 0.2f);
        EXPECT_TRUE(Shows("Champion!"));
        EXPECT_TRUE(Shows("Level 10"));
        Wait(1);
        EXPECT_FALSE(IsOpen());
        EXPECT_EQ(Stored(Keys::PlayerLevel), 10);
    }
}

TEST_F(LoginRewardTest, ARewardCannotBeBackedOutOfOrClaimedTwice) {
    Install();
    Visit(1);
    Back();
    Wait(1);
    ASSERT_TRUE(IsOpen());

    const int before = UserData::coins;
    auto& popup = *Scene::FindComponent<LoginRewardPopup>();
    // The popup stays open while it pays out, so repeated calls can reach it and only the first
    // may count.
    for (int i = 0; i < 3; ++i) popup.ClaimButtonPressed();
    EXPECT_EQ(UserData::coins, before + 1000);
    EXPECT_EQ(Stored(Keys::DailyRewardProgress), 1);
}

TEST_F(LoginRewardTest, AClaimOutlastsARestartInTheMiddleOfItsAnimation) {
    EarlierRun([&] {
        Install();
        Visit(1);
        // Starting from 0 coins, the later sum is exactly what the claim saved.
        UserData::AddCoins(-UserData::coins, false);
        Press("claimButton");
    });
    // Lands a little later on the day of the claim, so no new reward is due.
    clock().Advance(TimeSpan::FromDays(1.1));
    Launch();
    Visit(0);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(UserData::coins, 1000);
    EXPECT_EQ(Stored(Keys::DailyRewardProgress), 1);
}

TEST_F(LoginRewardTest, InARaceAHeldBackKeyClosesItOnceAndPlayGoesOn) {
    PrepareRacer();
    // With the day's reward already collected, the popup opens from its button with nothing left
    // to claim.
    DailyRewardHandler::DailyRewardCollected();
    Settings::SetInt(Keys::TutorialDailyRewardDone, 1);
    Deal({.board = "7h 9c", .waste = "6s"});
    Press("dailyRewardButton");
    Press("infoButton");
    Press("infoPopup/closeButton");

    // Were every frame of the press to close it anew, its half second would start over and over.
    Input::SetBackDown(true);
    Wait(0.6f);
    EXPECT_FALSE(IsOpen());
    Input::SetBackDown(false);
    // The 7h fits on the 6s, so the tap proves that the table takes input again after the popup
    // has gone.
    Tap("7h");
    Wait(1);
    EXPECT_EQ(WasteTop(), "7h");
}

}  // namespace
