/*
 * Gives the program two small value types, a signed length of time and a point on the calendar,
 * each holding nothing but a 64-bit tick count. Adding, subtracting and comparing are therefore
 * integer operations, exact to the tick, while the conversions from and to seconds, minutes, hours
 * and days go through double. The calendar fields are not stored but worked out from the ticks at
 * each call.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// A length of time in ticks of 100 ns.
struct TimeSpan {
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    std::int64_t ticks = 0;

    // The fraction of a tick is cut off towards zero. The product must fit into 64 bits, which
    // limits the seconds to about 9.2e11 either way; beyond 2^53 ticks, some 28 years, a double no
    // longer holds every single tick.
    static constexpr TimeSpan FromSeconds(double seconds) { return {std::int64_t(seconds * kTicksPerSecond)}; }
    static constexpr TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static constexpr TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static constexpr TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

    // The totals are the whole span in one unit, with its fraction, not one field of it: 90
    // minutes are 1.5 total hours.
    constexpr double totalSeconds() const { return double(ticks) / kTicksPerSecond; }
    constexpr double totalMinutes() const { return totalSeconds() / 60; }
    constexpr double totalHours() const { return totalSeconds() / 3600; }
    constexpr double totalDays() const { return totalSeconds() / 86400; }

    constexpr TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
    constexpr TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
    // Compares the ticks, and brings == along with the ordering.
    auto operator<=>(const TimeSpan&) const = default;
};

// The order matters: dayOfWeek() casts a number in which Sunday is 0.
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A calendar date and time of day with no time zone, in ticks of 100 ns since 1 January of the year 1.
struct DateTime {
    // Zero, the default, is midnight on 1 January of the year 1.
    std::int64_t ticks = 0;

    // Nothing when there is no such date or time (years run from 1 to 9999).
    static std::optional<DateTime> TryFrom(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    // Throws std::out_of_range instead.
    static DateTime From(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime UnixEpoch();

    int year() const;
    int month() const;
    int day() const;
    int hour() const;
    int minute() const;
    int second() const;
    int dayOfYear() const;  // from 1
    DayOfWeek dayOfWeek() const;
    DateTime date() const;  // at midnight

    // These return a new value and leave this one as it is. With no time zone involved, a day is
    // always 86400 seconds, even across a change to daylight saving.
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    std::string ToUSString() const;         // 3/7/2020 9:05:31 PM
    std::string ToInvariantString() const;  // 03/07/2020 21:05:31
    std::string ToIsoString() const;        // 2020-03-07T21:05:31

    constexpr DateTime operator+(TimeSpan span) const { return {ticks + span.ticks}; }
    constexpr DateTime operator-(TimeSpan span) const { return {ticks - span.ticks}; }
    // Negative when the other time is the later one.
    constexpr TimeSpan operator-(DateTime other) const { return {ticks - other.ticks}; }
    // The type does not record whether it holds local time or UTC, so comparing or subtracting
    // makes sense only between two of the same kind.
    auto operator<=>(const DateTime&) const = default;
};

}  // namespace engine
