#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// With thousands separators: 12,450.
std::string FormatNumber(std::int64_t number);
// How many of a thing, wherever the game writes one: x3, x5,000.
std::string FormatCount(std::int64_t count);
// Decimal, with an optional sign and surrounding blanks; nothing for any other text or a number out of range.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

bool Contains(std::string_view text, std::string_view part);
std::string Replace(std::string text, std::string_view from, std::string_view to);
// Empty pieces are kept.
std::vector<std::string> Split(std::string_view text, char separator);

}  // namespace engine
