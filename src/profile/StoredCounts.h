#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>

#include "engine/settings/Settings.h"

// Adds to a stored number, which stops at the ends of its range, and returns the sum.
inline int AddToStoredCount(std::string_view key, int amount) {
    using Limits = std::numeric_limits<int>;
    const std::int64_t exact = std::int64_t{engine::Settings::GetInt(key)} + amount;
    const int sum = int(std::clamp<std::int64_t>(exact, Limits::min(), Limits::max()));
    engine::Settings::SetInt(key, sum);
    return sum;
}
