/*
 * Checks how stars become purse and sponsorship amounts, which tracks pay, and when the next check
 * is due. The handler keeps its state in Settings and UserData, so the tests write there first and
 * then call its static methods.
 */
#include "map/SponsorshipHandler.h"
#include "platform/desktop/LocalNotifications.h"
#include "profile/PlayerPrefsKeys.h"
#include "profile/UserData.h"
#include "support/GameTest.h"

namespace {

using Keys = PlayerPrefsKeys;
using Rules = SponsorshipHandler;
using Sponsorships = EngineTest;
using SponsorshipReminder = GameTest;

TEST_F(Sponsorships, SharesGrowEvenlyWithTheStars) {
    for (int stars = 0; stars <= 54; ++stars) {
        // Multiplying before the integer division keeps the full amount at 54 stars. One star
        // gives 3600 / 54, rounded down to 66.
        EXPECT_EQ(Rules::GetPurseForStars(stars, 0), stars * 3600 / 54) << stars;
        EXPECT_EQ(Rules::GetSponsorshipForStars(stars, 0), stars * 400 / 54) << stars;
    }
}

TEST_F(Sponsorships, OnlyFinishedTracksWhosePurseWasClaimedPay) {
    // Levels 18, 54 and 100036 end their tracks. Level 36 is absent, so track 1 is unfinished
    // although its purse is listed as claimed below.
    UserData::starsInModules = {{1, 3}, {18, 1}, {19, 2}, {54, 3}, {100019, 3}, {100036, 3}};
    Settings::SetString(Keys::GotPurseForTrack, "junk,1");
    for (int track : {0, 100001, 0}) Rules::SavePurseReceived(track);

    EXPECT_EQ(Settings::GetString(Keys::GotPurseForTrack), "junk,1,0,100001,");
    EXPECT_TRUE(Rules::IsPurseDue(2));
    EXPECT_EQ(Rules::GetTotalClaimedPurses(), 2);
    EXPECT_EQ(Rules::GetTotalStars(false), 15);
    EXPECT_EQ(Rules::GetTotalStars(true), 10);
    // Each track is rounded down before adding: 4 * 400 / 54 = 29 and 6 * 400 / 54 = 44. Rounding
    // the ten stars together would give 74 instead of 73.
    EXPECT_EQ(Rules::GetTotalSponsorship(), 29 + 44);
}

TEST_F(Sponsorships, TheCheckComesEveryTwoHoursEvenWhenTheClockWentBack) {
    EXPECT_EQ(Rules::GetRemainingSeconds(), 0);
    Rules::SetTimer();
    clock().Advance(TimeSpan::FromHours(1));
    EXPECT_EQ(Rules::GetRemainingSeconds(), 3600);

    // A stored time up to 100 seconds ahead is accepted and lengthens the wait. At 101 seconds it
    // is replaced by the current time, and a full 7200 seconds begin.
    for (auto [secondsAhead, remaining] : {std::pair{-9000, 0}, {100, 7300}, {101, 7200}}) {
        Settings::SetString(Keys::LastTimeGotSponsorship, Clock::Now().AddSeconds(secondsAhead).ToUSString());
        EXPECT_EQ(Rules::GetRemainingSeconds(), remaining);
    }
    EXPECT_EQ(Settings::GetString(Keys::LastTimeGotSponsorship), Clock::Now().ToUSString());
}

TEST_F(SponsorshipReminder, IsPlannedOnlyWhileNotificationsAreOn) {
    options.platform = "Android";
    Launch();
    const auto& phone = static_cast<platform::LocalNotifications&>(platform::notifications());
    Rules::SavePurseReceived(0);
    // Off comes first, while the queue still has no reminder from an earlier pass.
    for (int on : {0, 1}) {
        Settings::SetInt(Keys::OptionsNotificationsOn, on);
        Rules::SetTimer();
        EXPECT_EQ(int(phone.Queue().count(100)), on);
    }
}

}  // namespace
