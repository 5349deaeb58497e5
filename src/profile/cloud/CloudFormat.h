#pragma once

#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>

// How a save stands in the cloud. The four longest settings and the save's date are records of their own; all others
// share one record, as "key§value#" after one another. Every version of the game must agree on this.
namespace CloudFormat {

inline const std::string generalDataKey = "data";
inline const std::string saveDateKey = "SaveDate";
inline const std::string totalStarsKey = "totalStarsCloud";
inline const std::string totalTrophiesKey = "totalTrophiesCloud";
constexpr char dividerDataSet = '#';
constexpr std::string_view dividerKeyValue = "§";

enum class Kind { Integer, Float, Text, Date, OwnRecord };

struct Entry {
    std::string_view key;
    Kind kind;
};

// In the order in which they are written.
std::span<const Entry> UploadedSettings();

using KeySet = std::set<std::string_view>;
KeySet KeysOf(Kind kind);
KeySet KeysInPairs();

inline const KeySet dataKeysWithOwnRecord = KeysOf(Kind::OwnRecord);
// What an upload puts into the shared record, the two totals included. A download takes no other key from there: a
// damaged or foreign record must not reach the settings that stay on the device.
inline const KeySet dataKeysInPairs = KeysInPairs();
// How a value is restored. Any other key holds an integer.
inline const KeySet dataKeysWithStringType = KeysOf(Kind::Text);
inline const KeySet dataKeysWithDateType = KeysOf(Kind::Date);
inline const KeySet dataKeysWithFloatType = KeysOf(Kind::Float);

void AppendPair(std::string& text, std::string_view key, std::string_view value);
std::map<std::string, std::string> ReadPairs(std::string_view text);

}  // namespace CloudFormat
