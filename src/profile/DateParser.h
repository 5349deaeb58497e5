#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/time/DateTime.h"

// Reads the date texts of the settings store, whichever of the known forms they were written in.
class DateParser {
public:
    // Tried in order on a text that is in neither of the two forms that the game writes.
    static const std::array<std::string_view, 23> defaultDateTimeFormats;

    // Never fails: what cannot be read comes back as the current time. Like every date read, it is local time; one
    // marked as UTC is turned into it.
    static engine::DateTime Parse(std::optional<std::string_view> dateTimeString);
    // By one pattern, written like those above.
    static std::optional<engine::DateTime> ParseExact(std::string_view text, std::string_view pattern);
};
