/*
 * Checks how stored dates are read, how countdowns run and how durations are written, with a
 * simulated clock behind the first two. Reading a date and measuring a countdown both depend on
 * the current Clock source, so a test that swaps it has to put the fixture's back.
 */
#include "profile/DateParser.h"
#include "support/GameTest.h"
#include "toolkit/ClockFormat.h"
#include "toolkit/CountdownHelper.h"

namespace {

using Dates = EngineTest;

TEST_F(Dates, EveryStoredFormIsReadAndAnythingElseIsNow) {
    // Two hours east of UTC, where the stored dates and the game's clock are local time.
    engine::SimulatedClock zoned(DateTime::From(2026, 3, 2, 10), TimeSpan::FromHours(2));
    Clock::SetSource(&zoned);
    const std::string now = Clock::Now().ToIsoString();
    const std::pair<const char*, std::string> cases[] = {
        {"3/7/2020 9:05:31 PM", "2020-03-07T21:05:31"},
        {"12/31/2020 12:00:01 AM", "2020-12-31T00:00:01"},
        {"1/1/2021 12:30:00 PM", "2021-01-01T12:30:00"},
        {"03/07/2020 21:05:31", "2020-03-07T21:05:31"},
        {"13/07/2020 21:05:31", "2020-07-13T21:05:31"},
        {"13/07/2020", "2020-07-13T00:00:00"},
        {"2020-03-07T21:05:31.123Z", "2020-03-07T23:05:31"},
        {"2020-03-07 21:05.31.25", "2020-03-07T21:05:31"},
        {"", now},
        {"2/30/2020 1:00:00 PM", now},
        {"3/7/2020 13:05:31 PM", now},
        {"2020-03-07 21:05:31.", now},
        {"3/7/2020 9:05:31 PMX", now},
    };
    // With slashes, a first number above 12 is read as the day; a trailing Z means UTC, so 21:05
    // becomes 23:05 here.
    for (const auto& [text, expected] : cases) EXPECT_EQ(DateParser::Parse(text).ToIsoString(), expected) << text;
    EXPECT_EQ(DateParser::Parse("2020-03-07 21:05:31.25"), DateTime::From(2020, 3, 7, 21, 5, 31).AddSeconds(0.25));
    // zoned dies with this test, so Clock must not keep pointing at it.
    Clock::SetSource(&clock());
}

TEST_F(Dates, ACountdownRoundsDownAndIgnoresTheSystemClock) {
    EXPECT_EQ(CountdownHelper::GetRemainingSeconds("offer", 60), 0);
    CountdownHelper::SetTimer("offer");
    clock().Advance(TimeSpan::FromSeconds(10.9));
    clock().SetSystemTime(Clock::UtcNow().AddDays(3));
    // The 10.9 seconds count as 10, which leaves 50; the three days added to the system time count
    // for nothing.
    EXPECT_EQ(CountdownHelper::GetRemainingSeconds("offer", 60), 50);
    EXPECT_EQ(CountdownHelper::GetRemainingSeconds("offer", 5), 0);

    Settings::SetString("offer", "1/1/9999 1:00:00 AM");
    // A start in the future is not capped at the duration.
    EXPECT_GT(CountdownHelper::GetRemainingSeconds("offer", 604800), 604800);
}

TEST_F(Dates, ClocksDoNotWrapAtADay) {
    EXPECT_EQ(ClockFormat::Padded(3725), "01:02:05");
    // 432000 s are 5 days, written as 120 hours.
    EXPECT_EQ(ClockFormat::Padded(432000), "120:00:00");
    EXPECT_EQ(ClockFormat::Short(59), "0:00:59");
}

}  // namespace
