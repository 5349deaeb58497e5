#pragma once

#include <string>

#include "engine/time/DateTime.h"

namespace engine {

// Where the time of day comes from: the machine, or a simulation.
class ClockSource {
public:
    virtual ~ClockSource() = default;

    virtual DateTime UtcNow() const = 0;
    virtual TimeSpan UtcOffset(DateTime utc) const = 0;
    // Time since the machine booted, sleep included; setting the system clock does not move it.
    virtual TimeSpan Uptime() const = 0;
    // Differs from one boot to the next.
    virtual std::string BootID() const = 0;
    // The zone's name in the time zone database, as "Europe/Berlin"; empty when the machine names none.
    virtual std::string TimeZone() const = 0;
};

// A clock that moves only when it is told to. Each one counts as a boot of its own.
class SimulatedClock : public ClockSource {
public:
    explicit SimulatedClock(DateTime utc, TimeSpan utcOffset = {});

    void Advance(TimeSpan span);
    // As a player who sets the system clock: the uptime stays.
    void SetSystemTime(DateTime utc) { utc_ = utc; }
    // The name alone: the offset from UTC stays the one that the clock was made with.
    void SetTimeZone(std::string name) { zone_ = std::move(name); }

    DateTime UtcNow() const override { return utc_; }
    TimeSpan UtcOffset(DateTime) const override { return utcOffset_; }
    TimeSpan Uptime() const override { return uptime_; }
    std::string BootID() const override { return bootID_; }
    std::string TimeZone() const override { return zone_; }

private:
    DateTime utc_;
    TimeSpan utcOffset_;
    TimeSpan uptime_;
    std::string bootID_;
    std::string zone_ = "Etc/UTC";
};

// The device's clock.
class Clock {
public:
    // The source must outlive its use; null restores the machine's clock.
    static void SetSource(const ClockSource* source);

    static DateTime Now();  // local
    static DateTime UtcNow();
    static DateTime ToLocal(DateTime utc);
    static DateTime ToUtc(DateTime local);
    static TimeSpan Uptime();
    static std::string BootID();
    static std::string TimeZone();
};

}  // namespace engine
