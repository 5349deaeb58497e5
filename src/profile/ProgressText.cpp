/*
 * Turns progress kept as text in the settings store into lists and maps, and back into text. The
 * readers share one loop, which splits the stored text, parses each entry's id and hands the
 * remaining parts to a small callback that either fills the result or refuses the entry. A refused
 * entry is logged and left out, so one bad entry does not cost the rest. The Format overloads only
 * build the text and leave storing it to their caller.
 */
#include "profile/ProgressText.h"

#include <algorithm>
#include <functional>
#include <set>
#include <span>

#include <fmt/core.h>

#include "engine/base/Log.h"
#include "engine/settings/Settings.h"
#include "engine/text/Strings.h"
#include "profile/PlayerPrefsKeys.h"

using engine::ParseInt, engine::Split;

namespace ProgressText {
namespace {

// What follows an entry's id.
using Values = std::span<const std::string>;

// Hands each entry to the reader, which answers whether its values made sense.
void ReadEntries(std::string_view key, const std::function<bool(int id, Values values)>& read,
                 Repeats repeats = Repeats::Skip, char separator = ';') {
    // An id is noted only once its entry was accepted, so a damaged entry does not block a good
    // one after it: from "7:x;7:2;" ReadMedals still takes the second. Of two good entries the
    // first wins, and the repeat is logged like a damaged one. With Repeats::Keep the set stays
    // empty.
    std::set<int> seen;
    for (const std::string& entry : Split(engine::Settings::GetString(key), separator)) {
        if (entry.empty()) continue;
        const std::vector<std::string> parts = Split(entry, ':');
        const std::optional<int> id = ParseInt(parts.front());
        if (id && !seen.contains(*id) && read(*id, Values(parts).subspan(1))) {
            if (repeats == Repeats::Skip) seen.insert(*id);
        } else {
            engine::Log::Warning(fmt::format("Skipped the damaged entry \"{}\" of {}", entry, key));
        }
    }
}

// It must begin with the first race's entry: "1-", the free retries and the video mark.
bool IsRetryText(std::string_view text) {
    // Digits up to the end give npos, which also passes the last test, so "1-30" is accepted like
    // "1-30+2-30", while "1-3+" fails at index 3. The retry methods of UserData rely on digits at
    // 2 and 3.
    return text.size() >= 4 && text.starts_with("1-") && text.find_first_not_of("0123456789", 2) >= 4;
}

}  // namespace

std::vector<int> ReadIDs(std::string_view key, Repeats repeats, char separator) {
    std::vector<int> ids;
    const auto read = [&](int id, Values values) {
        if (values.empty()) ids.push_back(id);
        return values.empty();
    };
    ReadEntries(key, read, repeats, separator);
    return ids;
}

// More stars than a level has are read as its most: dropped, the level's stars would be gone with the next save.
std::vector<LevelStars> ReadStars(std::string_view key) {
    constexpr int kMostStars = 3;
    std::vector<LevelStars> levels;
    ReadEntries(key, [&](int id, Values values) {
        const std::optional<int> stars = values.size() == 1 ? ParseInt(values.front()) : std::nullopt;
        if (!stars || *stars < 0) return false;
        if (*stars > kMostStars) {
            engine::Log::Warning(fmt::format("Read the stars {} of level {} in {} as {}", *stars, id, key, kMostStars));
        }
        levels.push_back({id, std::min(*stars, kMostStars)});
        return true;
    });
    return levels;
}

std::map<int, std::vector<int>> ReadMedals(std::string_view key) {
    std::map<int, std::vector<int>> levels;
    ReadEntries(key, [&](int id, Values values) {
        if (values.empty()) return false;
        std::vector<int> medals;
        for (const std::string& value : values) {
            const std::optional<int> medal = ParseInt(value);
            // One bad medal drops the whole entry. The list is built apart from the map, so no
            // half-read one is left behind.
            if (!medal) return false;
            medals.push_back(*medal);
        }
        levels[id] = std::move(medals);
        return true;
    });
    return levels;
}

std::map<int, std::string> ReadRetries(std::string_view key) {
    std::map<int, std::string> levels;
    ReadEntries(key, [&](int id, Values values) {
        if (values.size() != 1 || !IsRetryText(values.front())) return false;
        levels[id] = values.front();
        return true;
    });
    return levels;
}

std::string Format(const std::vector<int>& ids) {
    std::string text;
    for (int id : ids) text += std::to_string(id) + ';';
    return text;
}

std::string Format(const std::map<int, int>& stars) {
    std::string text;
    for (const auto& [id, count] : stars) text += fmt::format("{}:{};", id, count);
    return text;
}

// An empty list would come out as "7;", which ReadMedals refuses.
std::string Format(const std::map<int, std::vector<int>>& medals) {
    std::string text;
    for (const auto& [id, list] : medals) {
        text += std::to_string(id);
        for (int medal : list) text += ':' + std::to_string(medal);
        text += ';';
    }
    return text;
}

std::string Format(const std::map<int, std::string>& retries) {
    std::string text;
    for (const auto& [id, retry] : retries) text += fmt::format("{}:{};", id, retry);
    return text;
}

std::string OlderChallengeKey(int levelID) {
    return fmt::format("{}{}", PlayerPrefsKeys::ChallengeFinished, levelID);
}

}  // namespace ProgressText
