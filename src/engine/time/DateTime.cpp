/*
 * Converts between tick counts and calendar fields. TryFrom checks the fields and counts days from
 * 1 January of the year 1; the getters go the other way, splitting the ticks into a whole day,
 * which std::chrono turns into a date, and the seconds since midnight. The three text forms are
 * built from those getters, so fractions of a second are dropped.
 */
#include "engine/time/DateTime.h"

#include <chrono>
#include <stdexcept>

#include <fmt/core.h>

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t kTicksPerDay = TimeSpan::kTicksPerSecond * 86400;
constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;

// date() has already rounded down to midnight, so the division leaves no remainder.
chrono::sys_days DayOf(DateTime time) {
    return kFirstDay + chrono::days(time.date().ticks / kTicksPerDay);
}
chrono::year_month_day CalendarDateOf(DateTime time) {
    return DayOf(time);
}
// From 0 to 86399, as the time since midnight is never negative.
int SecondOfDay(DateTime time) {
    return int((time - time.date()).ticks / TimeSpan::kTicksPerSecond);
}

bool Within(int value, int low, int high) {
    return value >= low && value <= high;
}

}  // namespace

std::optional<DateTime> DateTime::TryFrom(int year, int month, int day, int hour, int minute, int second) {
    // Checked before the chrono types are built, because their month and day are only sure to hold
    // values up to 255.
    if (!Within(year, 1, 9999) || !Within(month, 1, 12) || !Within(day, 1, 31)) return std::nullopt;
    if (!Within(hour, 0, 23) || !Within(minute, 0, 59) || !Within(second, 0, 59)) return std::nullopt;
    const chrono::year_month_day date = chrono::year(year) / month / day;
    // Rejects days that the month lacks, such as 30 February, or 29 February outside a leap year.
    if (!date.ok()) return std::nullopt;
    // 1 January 1970 is 719162 days after the first day.
    const DateTime midnight{(chrono::sys_days(date) - kFirstDay).count() * kTicksPerDay};
    return midnight.AddSeconds(hour * 3600 + minute * 60 + second);
}

DateTime DateTime::From(int year, int month, int day, int hour, int minute, int second) {
    if (const auto time = TryFrom(year, month, day, hour, minute, second)) return *time;
    throw std::out_of_range(fmt::format("No such date: {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
}

DateTime DateTime::UnixEpoch() {
    return From(1970, 1, 1);
}

int DateTime::year() const {
    return int(CalendarDateOf(*this).year());
}
int DateTime::month() const {
    return int(unsigned(CalendarDateOf(*this).month()));
}
int DateTime::day() const {
    return int(unsigned(CalendarDateOf(*this).day()));
}
int DateTime::hour() const {
    return SecondOfDay(*this) / 3600;
}
// 21:05:31 is second 75931, which is minute 1265 of the day, and 1265 % 60 = 5.
int DateTime::minute() const {
    return SecondOfDay(*this) / 60 % 60;
}
int DateTime::second() const {
    return SecondOfDay(*this) % 60;
}

// The distance from 1 January plus one: 7 March 2020 is day 67.
int DateTime::dayOfYear() const {
    return int((DayOf(*this) - chrono::sys_days(CalendarDateOf(*this).year() / 1 / 1)).count()) + 1;
}

// c_encoding counts from Sunday as 0, which is the order of the enum.
DayOfWeek DateTime::dayOfWeek() const {
    return DayOfWeek(chrono::weekday(DayOf(*this)).c_encoding());
}

// The remainder of a negative number is negative, so a day is added and the remainder taken again.
// Tick -1 thus goes to the midnight before it, not to tick 0.
DateTime DateTime::date() const {
    return {ticks - (ticks % kTicksPerDay + kTicksPerDay) % kTicksPerDay};
}

// The hour maps 0 and 12 to 12, and 13 to 1.
std::string DateTime::ToUSString() const {
    return fmt::format("{}/{}/{:04} {}:{:02}:{:02} {}", month(), day(), year(), (hour() + 11) % 12 + 1, minute(),
                       second(), hour() < 12 ? "AM" : "PM");
}

std::string DateTime::ToInvariantString() const {
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", month(), day(), year(), hour(), minute(), second());
}

std::string DateTime::ToIsoString() const {
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", year(), month(), day(), hour(), minute(), second());
}

}  // namespace engine
