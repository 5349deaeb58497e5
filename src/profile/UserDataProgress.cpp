// What the player has done on each level.

#include <algorithm>
#include <numeric>

#include <fmt/core.h>

#include "map/LevelSelection.h"
#include "profile/Achievements.h"
#include "profile/PlayerPrefsKeys.h"
#include "profile/UserData.h"

namespace {

// For each of three races: its number, '-', the free retries left, and whether a video was used. Only the first counts.
constexpr std::string_view kFreshRetries = "1-30+2-30+3-30";
// Positions within the whole text: in "1-30+2-30+3-30" index 2 is the '3' and index 3 the '0' of
// the first race.
constexpr size_t kFreeRetriesDigit = 2;
constexpr size_t kVideoDigit = 3;

bool Holds(const std::vector<int>& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

// Keeps the saved lists free of repeats, which ReadIDs by default skips with a warning.
void AddOnce(std::vector<int>& ids, int id) {
    if (!Holds(ids, id)) ids.push_back(id);
}

bool HoldsLevelOfSameBlock(const std::vector<int>& ids, int levelID) {
    constexpr int kBlock = LevelSelection::levelsPerTrack;
    // Level ids start at 1, hence the shift before and after the division. If a block had 9
    // levels, level 14 would give 13 / 9 * 9 + 1 = 10, and ids 10 to 18 would match.
    const int first = (levelID - 1) / kBlock * kBlock + 1;
    return std::ranges::any_of(ids, [first](int id) { return id >= first && id < first + kBlock; });
}

// A level's entry can be gone in mid-race, when the progress was loaded anew.
std::string& Retries(int levelID) {
    // An existing entry is left as it is, and a missing one starts fresh. Even the methods that
    // only ask for a value can therefore add an entry, which is stored with the next save.
    return UserData::retryData.try_emplace(levelID, kFreshRetries).first->second;
}

}  // namespace

int UserData::GetHighestUnlockedLevelID() {
    return Settings::GetInt(PlayerPrefsKeys::MaxUnlockedModuleID);
}

int UserData::GetStars(int levelID) {
    // Uses find because operator[] would add a level with 0 stars to the map.
    const auto found = starsInModules.find(levelID);
    return found == starsInModules.end() ? 0 : found->second;
}

void UserData::UnlockNewModule(int moduleID) {
    // The unlocked level only ever moves up here; an equal or lower id changes neither the field
    // nor the setting.
    if (currActiveModule >= moduleID) return;
    currActiveModule = moduleID;
    Settings::SetInt(PlayerPrefsKeys::MaxUnlockedModuleID, moduleID);
}

void UserData::StartLevel(int moduleID) {
    // Starting a level again does not refill its retries, since try_emplace keeps the entry that
    // is there.
    retryData.try_emplace(moduleID, kFreshRetries);
    SavePlayerProgress();
}

void UserData::FinishLevel(int moduleID, int medalID) {
    // The first medal creates the level's list. Equal medals are all kept, as each stands for a
    // finish of its own.
    medalsInLevels[moduleID].push_back(medalID);
    SavePlayerProgress();
}

// The medals are dropped once the level has its stars. A worse result does not lower them: 3
// followed by 1 stays 3. The stars are set before the achievements are updated, so that these can
// count the new result.
void UserData::ModuleFinished(int moduleID, int stars) {
    medalsInLevels.erase(moduleID);
    starsInModules[moduleID] = std::max(GetStars(moduleID), stars);
    StarAchievements::UpdateStarsAchievement();
    TrackAchievements::UpdateTrackFinishedAchievements();
    SavePlayerProgress();
}

// Kept apart from ModuleFinished, so a level can have saved stars and still be missing from
// finishedModules until its animation has ended.
void UserData::ModuleFinishedAnimationDone(int moduleID) {
    AddOnce(finishedModules, moduleID);
    SavePlayerProgress();
}

void UserData::ModuleUnlockedAnimationDone(int moduleID, bool saveData) {
    AddOnce(unlockedModules, moduleID);
    // With saveData false, the change waits in memory for the next save.
    if (saveData) SavePlayerProgress();
}

void UserData::ModulePerfectFinish(int moduleID) {
    AddOnce(perfectFinishedModules, moduleID);
    SavePlayerProgress();
}

bool UserData::IsModuleFinished(int levelID) {
    return Holds(finishedModules, levelID);
}

bool UserData::IsModuleUnlocked(int levelID) {
    return Holds(unlockedModules, levelID);
}

// A repeated id does no harm to IsCoinCardCollected, which looks for any one id from the track.
void UserData::CoinCardCollected(int moduleID) {
    coinCardsCollected.push_back(moduleID);
    SavePlayerProgress();
}

void UserData::WildCardCollected(int levelID) {
    wildCardsCollected.push_back(levelID);
    SavePlayerProgress();
}

void UserData::SprintCardCollected(int levelID) {
    sprintCardsCollected.push_back(levelID);
    SavePlayerProgress();
}

bool UserData::IsCoinCardCollected(int levelID) {
    return HoldsLevelOfSameBlock(coinCardsCollected, levelID);
}

bool UserData::IsWildCardCollected(int levelID) {
    return HoldsLevelOfSameBlock(wildCardsCollected, levelID);
}

bool UserData::IsSprintCardCollected(int levelID) {
    return HoldsLevelOfSameBlock(sprintCardsCollected, levelID);
}

void UserData::ChallengeFinished(int challengeID) {
    AddOnce(finishedChallenges, challengeID);
    SavePlayerProgress();
}

bool UserData::IsChallengeFinished(int challengeID) {
    return Holds(finishedChallenges, challengeID);
}

void UserData::DebugResetChallenges() {
    finishedChallenges.clear();
}

void UserData::DebugCompleteChallenges() {
    // The size is set first, then every element is overwritten with 1 up to levelAmount, so
    // earlier contents do not matter.
    finishedChallenges.resize(LevelSelection::levelAmount);
    std::iota(finishedChallenges.begin(), finishedChallenges.end(), 1);
}

int UserData::GetAmountOfFreeRetries(int moduleID) {
    const std::string& retries = Retries(moduleID);
    Log::Info(fmt::format("GetAmountOfFreeRetries: {} data: {}", moduleID, retries));
    // Subtracting '0' turns the character into its number, so '3' gives 3.
    return retries.at(kFreeRetriesDigit) - '0';
}

bool UserData::HasUsedRewardedVideoForRetry(int moduleID) {
    return Retries(moduleID).at(kVideoDigit) == '1';
}

void UserData::UseFreeRetry(int moduleID) {
    char& digit = Retries(moduleID).at(kFreeRetriesDigit);
    // Stops at '0'. One step lower is '/', which is no digit, and ReadRetries would refuse the
    // entry when it is read back.
    if (digit > '0') --digit;
    SavePlayerProgress();
}

void UserData::UseVideoRetry(int moduleID) {
    // The free retries stay as they are: "1-00" becomes "1-01".
    Retries(moduleID).at(kVideoDigit) = '1';
    SavePlayerProgress();
}

void UserData::UserHasToUseRetryToContinue(int moduleID) {
    AddOnce(continueRetryModules, moduleID);
    SavePlayerProgress();
}

void UserData::UserUsedRetryToContinue(int moduleID) {
    // Does nothing to the list if the level is not in it, so the call needs no check beforehand.
    std::erase(continueRetryModules, moduleID);
    SavePlayerProgress();
}

bool UserData::HasToUseRetryToContinue(int moduleID) {
    return Holds(continueRetryModules, moduleID);
}
