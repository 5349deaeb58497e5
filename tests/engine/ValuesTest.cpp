/*
 * Checks plain value conversions against fixed results: dates in both stored formats, the name of
 * the machine's time zone, and numbers written with separators or parsed from text.
 */
#include "engine/text/Strings.h"
#include "engine/time/Clock.h"
#include "support/GameTest.h"

namespace {

TEST(Dates, KnowTheCalendarAndBothStoredFormats) {
    const DateTime leapEvening = DateTime::From(2020, 3, 7, 21, 5, 31);
    EXPECT_EQ(leapEvening.ToUSString(), "3/7/2020 9:05:31 PM");
    EXPECT_EQ(leapEvening.ToInvariantString(), "03/07/2020 21:05:31");
    EXPECT_EQ(leapEvening.date().ToUSString(), "3/7/2020 12:00:00 AM");
    // In a leap year the seventh of March is day 31 + 29 + 7 = 67.
    EXPECT_EQ(leapEvening.dayOfYear(), 67);
    EXPECT_EQ(leapEvening.dayOfWeek(), engine::DayOfWeek::Saturday);
    // Ticks are tenths of a microsecond since the start of year 1: 719,162 days of 864,000,000,000
    // each.
    EXPECT_EQ(DateTime::UnixEpoch().ticks, 621'355'968'000'000'000);
    EXPECT_FALSE(DateTime::TryFrom(2021, 2, 29));
}

// TEST, not TEST_F: no simulated clock stands in for the machine's.
TEST(Dates, TheMachinesZoneIsNamedAsInTheDatabaseHoweverTZGivesIt) {
    for (const auto& [variable, name] : {std::pair{":Europe/Berlin", "Europe/Berlin"},
                                         {"/usr/share/zoneinfo/Asia/Nicosia", "Asia/Nicosia"},
                                         {"America/New_York", "America/New_York"},
                                         {"CET-1CEST", "CET-1CEST"}}) {
        // The name has to be read anew on each call, as the variable changes within one process.
        setenv("TZ", variable, 1);
        EXPECT_EQ(engine::Clock::TimeZone(), name);
    }
}

TEST(Numbers, AreGroupedAndParsedStrictly) {
    EXPECT_EQ(engine::FormatNumber(999), "999");
    // The sign must not count as a digit, or a comma would follow it.
    EXPECT_EQ(engine::FormatNumber(-100000), "-100,000");
    EXPECT_EQ(engine::FormatNumber(9999999), "9,999,999");
    EXPECT_EQ(engine::ParseInt(" +12 "), 12);
    // The last one is one more than a 32-bit integer holds. It must be refused, not wrapped or
    // clamped.
    for (const char* bad : {"", "1x", "1.5", "+-1", "2147483648"}) EXPECT_FALSE(engine::ParseInt(bad)) << bad;
    EXPECT_FALSE(engine::ParseFloat("nan"));
}

}  // namespace
