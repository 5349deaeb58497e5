#pragma once

#include <initializer_list>
#include <string_view>

// What all priced controls of a race have in common.
namespace PowerupUse {

// The index into the price tables. Prices follow the highest unlocked level, not the one being played.
int PriceBand();
// Sends the attribution event for a use that has that many before it; the last event serves all later uses.
void Track(int earlierUses, std::initializer_list<std::string_view> events);
// Logs the analytics event with the level that is being played.
void LogForLevel(std::string_view eventName);

}  // namespace PowerupUse
