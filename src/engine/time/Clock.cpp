/*
 * Answers time queries through one replaceable source. The static Clock functions forward to the
 * pointer called source, which starts at the machine's clock and can be turned to a simulated one
 * by SetSource. Local time is not read separately: it is derived from UTC and the source's offset
 * for that moment.
 */
#include "engine/time/Clock.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <random>

#include "engine/base/Content.h"

namespace engine {
namespace {

// Nanoseconds become ticks of 100 ns: 1 s and 500,000,000 ns give 15,000,000 ticks.
TimeSpan Read(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return {time.tv_sec * TimeSpan::kTicksPerSecond + time.tv_nsec / 100};
}

class MachineClock : public ClockSource {
public:
    DateTime UtcNow() const override { return DateTime::UnixEpoch() + Read(CLOCK_REALTIME); }

    // The offset at the given moment, daylight saving included; zero when the conversion fails.
    TimeSpan UtcOffset(DateTime utc) const override {
        const auto seconds = std::time_t((utc - DateTime::UnixEpoch()).totalSeconds());
        std::tm local{};
        return localtime_r(&seconds, &local) ? TimeSpan::FromSeconds(double(local.tm_gmtoff)) : TimeSpan{};
    }

    // CLOCK_MONOTONIC would stand still on Linux while the machine sleeps.
    TimeSpan Uptime() const override { return Read(CLOCK_BOOTTIME); }

    std::string BootID() const override {
        // Read once, as it cannot change while the process lives. The cut to 36 characters, the
        // length of a UUID, drops the line break; an unreadable file gives an empty ID.
        static const std::string id = ReadFile("/proc/sys/kernel/random/boot_id").value_or("").substr(0, 36);
        return id;
    }

    // Where the C library finds it: TZ, which may name a file, and otherwise the link /etc/localtime.
    std::string TimeZone() const override {
        std::error_code failed;
        const char* variable = std::getenv("TZ");
        // With the error code, a missing link gives an empty path instead of an exception.
        std::string name = variable && variable[0] ? std::string(variable)
                                                   : std::filesystem::read_symlink("/etc/localtime", failed).string();
        if (name.starts_with(':')) name.erase(0, 1);
        // Keeps what follows the database folder: /usr/share/zoneinfo/Europe/Berlin becomes
        // Europe/Berlin.
        if (const std::size_t folder = name.rfind("zoneinfo/"); folder != std::string::npos) {
            name.erase(0, folder + std::string_view("zoneinfo/").size());
        }
        return name;
    }
};

const MachineClock machineClock;
// Not owned, and shared by the functions of Clock.
const ClockSource* source = &machineClock;

}  // namespace

SimulatedClock::SimulatedClock(DateTime utc, TimeSpan utcOffset)
    : utc_(utc), utcOffset_(utcOffset), bootID_("simulated-" + std::to_string(std::random_device()())) {}

// Moves both clocks together, as real time does, whereas SetSystemTime moves only the time of day.
void SimulatedClock::Advance(TimeSpan span) {
    utc_ = utc_ + span;
    uptime_ = uptime_ + span;
}

void Clock::SetSource(const ClockSource* newSource) {
    source = newSource ? newSource : &machineClock;
}
DateTime Clock::Now() {
    return ToLocal(UtcNow());
}
DateTime Clock::UtcNow() {
    return source->UtcNow();
}
DateTime Clock::ToLocal(DateTime utc) {
    return utc + source->UtcOffset(utc);
}

// Say the offset goes from +1 to +2 at 01:00 UTC. For 01:30 local the inner query sees 01:30 and
// answers +2; the outer one sees 23:30 of the day before and answers +1, giving 00:30 UTC.
DateTime Clock::ToUtc(DateTime local) {
    // The offset belongs to the UTC time that is being sought, so it is asked twice.
    return local - source->UtcOffset(local - source->UtcOffset(local));
}

TimeSpan Clock::Uptime() {
    return source->Uptime();
}
std::string Clock::BootID() {
    return source->BootID();
}
std::string Clock::TimeZone() {
    return source->TimeZone();
}

}  // namespace engine
