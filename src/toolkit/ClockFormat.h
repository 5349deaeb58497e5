#pragma once

#include <string>

// How countdowns are shown. Hours do not wrap at 24.
namespace ClockFormat {

std::string Padded(int seconds);  // 01:02:05, 120:00:00
std::string Short(int seconds);   // 1:02:05, 0:00:59

}  // namespace ClockFormat
