// Older saves. On the older map one level stood for three of today's, and each challenge had a settings key of its own.

#include <algorithm>

#include <fmt/core.h>

#include "challenges/ChallengeHandler.h"
#include "map/LevelSelection.h"
#include "profile/PlayerPrefsKeys.h"
#include "profile/ProgressText.h"
#include "profile/UserData.h"

namespace {

using Keys = PlayerPrefsKeys;
using OldLevels = std::vector<ProgressText::LevelStars>;

// Ids above this are bonus levels, which ConvertStars numbers from here instead of from 0.
constexpr int kBonusOffset = ChallengeHandler::bonusIDOffset;

// The three ids that an old one stands for, counted from the offset.
std::array<int, 3> NewIDs(int oldID, int offset = 0) {
    // Old level 5 becomes 13, 14 and 15. With an offset only the part above it is tripled, so
    // offset + 2 becomes offset + 4, + 5 and + 6.
    const int last = offset + 3 * (oldID - offset);
    return {last - 2, last - 1, last};
}

// Anything else is damage, and could overflow when it is tripled.
bool IsOldID(int id) {
    return id > 0 && id < 2 * kBonusOffset;
}

std::string WithoutLastSeparator(std::string text) {
    // The text is empty when the old save had no entries, and pop_back must not be called on an
    // empty string.
    if (!text.empty()) text.pop_back();
    return text;
}

// Has to run before the conversion, which writes its results under many of the same keys.
void LogOldData() {
    const auto logNumber = [](Keys::Key key) { Log::Info(fmt::format("{}: {}", key, Settings::GetInt(key))); };
    const auto logText = [](Keys::Key key) { Log::Info(fmt::format("{}: {}", key, Settings::GetString(key))); };
    Log::Info("ConvertSaveGameToNewMapFormat");
    Log::Info("OLD DATA");
    logNumber(Keys::MaxUnlockedModuleID);
    for (Keys::Key key : {Keys::StarsForEachModule, Keys::FinishedModules, Keys::UnlockedModules}) logText(key);
    logNumber(Keys::ChallengeFinished);
    for (Keys::Key key :
         {Keys::CollectedCoinCards, Keys::CollectedWildCards, Keys::CollectedSprintCards, Keys::GotPurseForTrack}) {
        logText(key);
    }
    logNumber(Keys::LastSelectedLevelDot);
}

// Bonus levels do not count. If the highest old level is 5, the answer is 15 + 1 = 16; without any
// level, NewIDs(0) ends in 0 and the answer is 1.
int FirstUnplayedLevel(const OldLevels& levels) {
    int highest = 0;
    for (const auto& level : levels) {
        if (level.levelID < kBonusOffset) highest = std::max(highest, level.levelID);
    }
    return NewIDs(highest).back() + 1;
}

// Each new level inherits the stars of the old one, so "2:3" becomes "4:3;5:3;6:3".
void ConvertStars(const OldLevels& levels, int firstUnplayed) {
    std::string stars;
    std::vector<int> finished;
    for (const auto& level : levels) {
        for (int id : NewIDs(level.levelID, level.levelID > kBonusOffset ? kBonusOffset : 0)) {
            stars += fmt::format("{}:{};", id, level.stars);
            finished.push_back(id);
        }
    }
    Settings::SetInt(Keys::MaxUnlockedModuleID, firstUnplayed);
    Settings::SetString(Keys::StarsForEachModule, WithoutLastSeparator(stars));
    Settings::SetString(Keys::FinishedModules, WithoutLastSeparator(ProgressText::Format(finished)));
    // Format closes its last entry, so the next level can be appended directly. With nothing
    // finished, only level 1 is unlocked.
    Settings::SetString(Keys::UnlockedModules, ProgressText::Format(finished) + std::to_string(firstUnplayed));
}

void ConvertChallengeFlags(const OldLevels& levels) {
    // The new keys overlap the old ones, so all are read before any is written.
    std::map<int, bool> finished;
    for (const auto& level : levels)
        finished[level.levelID] = Settings::GetInt(ProgressText::OlderChallengeKey(level.levelID)) == 1;
    for (const auto& [oldID, isFinished] : finished) {
        // A false flag has to be written too. New level 5 comes from old level 2, but its key may
        // still hold the mark of old level 5.
        for (int id : NewIDs(oldID)) Settings::SetInt(ProgressText::OlderChallengeKey(id), isFinished);
    }
}

// Repeats are kept because the same card id may have been collected more than once. The ids are
// checked here since this text did not pass through the filter on the stars.
void ConvertCollectedCards(Keys::Key key) {
    std::vector<int> converted;
    for (int oldID : ProgressText::ReadIDs(key, ProgressText::Repeats::Keep)) {
        if (IsOldID(oldID)) std::ranges::copy(NewIDs(oldID), std::back_inserter(converted));
    }
    Settings::SetString(key, WithoutLastSeparator(ProgressText::Format(converted)));
}

void MarkPassedPursesAsTaken(int firstUnplayed) {
    // The division drops a track that is only partly played. If a track had 9 levels, a first
    // unplayed level of 21 would give 20 / 9 = 2 passed tracks, stored as "0,1,".
    const int passedTracks =
        std::min((firstUnplayed - 1) / LevelSelection::levelsPerTrack, LevelSelection::tracksTotal);
    std::string tracks;
    for (int track = 0; track < passedTracks; ++track) tracks += fmt::format("{},", track);
    Settings::SetString(Keys::GotPurseForTrack, tracks);
}

}  // namespace

// Must run only once per save, because a second run would triple ids that are already new; Init
// sees to that with NumberOfStarts2_0. The old stars are read and filtered first, as ConvertStars
// overwrites their key and all later steps build on the list.
void UserData::ConvertSaveGameToNewMapFormat() {
    LogOldData();
    OldLevels levels = ProgressText::ReadStars(Keys::StarsForEachModule);
    std::erase_if(levels, [](const auto& level) { return !IsOldID(level.levelID); });
    const int firstUnplayed = FirstUnplayedLevel(levels);

    ConvertStars(levels, firstUnplayed);
    ConvertChallengeFlags(levels);
    for (Keys::Key key : {Keys::CollectedCoinCards, Keys::CollectedWildCards, Keys::CollectedSprintCards}) {
        ConvertCollectedCards(key);
    }
    MarkPassedPursesAsTaken(firstUnplayed);
    // After the last level there is no dot for the marker to stand on.
    Settings::SetInt(Keys::LastSelectedLevelDot, std::min(firstUnplayed, LevelSelection::levelAmount));
    LevelSelection::currentMapPartID = -1;
}

// Gathers the separate flags into the list, in ascending order. On an older save it has to follow
// ConvertSaveGameToNewMapFormat, which moves the flags to the new ids. Clearing first lets it run
// again without doubling entries.
void UserData::ConvertChallengeData() {
    finishedChallenges.clear();
    for (int id = 1; id <= LevelSelection::levelAmount; ++id) {
        if (Settings::GetInt(ProgressText::OlderChallengeKey(id)) == 1) finishedChallenges.push_back(id);
    }
}
