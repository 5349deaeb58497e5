/*
 * Splits seconds into hours, minutes and seconds, with negative input shown as zero.
 */
#include "toolkit/ClockFormat.h"

#include <algorithm>

#include <fmt/core.h>

namespace {

std::string Format(int seconds, int hourDigits) {
    seconds = std::max(seconds, 0);
    // hourDigits is the least width of the hours: 3725 gives 01:02:05 with 2 and 1:02:05 with 1.
    return fmt::format("{:0{}}:{:02}:{:02}", seconds / 3600, hourDigits, seconds / 60 % 60, seconds % 60);
}

}  // namespace

std::string ClockFormat::Padded(int seconds) {
    return Format(seconds, 2);
}

std::string ClockFormat::Short(int seconds) {
    return Format(seconds, 1);
}
