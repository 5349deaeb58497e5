// Saving the progress to the settings store, and loading it from there.

#include <algorithm>

#include <fmt/core.h>

#include "challenges/ChallengeHandler.h"
#include "engine/time/Clock.h"
#include "map/SponsorshipHandler.h"
#include "profile/Achievements.h"
#include "profile/PlayerPrefsKeys.h"
#include "profile/ProgressText.h"
#include "profile/UserData.h"
#include "profile/cloud/PlayFabHandler.h"

namespace {

using Keys = PlayerPrefsKeys;
using ProgressText::Repeats;

// Ties a settings key to the UserData list stored under it. The list is held by reference, so
// loading through a const entry still fills the real one. The repeats value matters only on
// loading.
struct StoredList {
    Keys::Key key;
    std::vector<int>& ids;
    Repeats repeats = Repeats::Skip;
};

// Saving and loading both walk this table, so one entry here gets a list written and read back. A
// ninth entry needs the array size raised as well.
const std::array<StoredList, 8> kLists{{
    {Keys::CollectedCoinCards, UserData::coinCardsCollected, Repeats::Keep},
    {Keys::CollectedWildCards, UserData::wildCardsCollected, Repeats::Keep},
    {Keys::CollectedSprintCards, UserData::sprintCardsCollected, Repeats::Keep},
    {Keys::FinishedModules, UserData::finishedModules},
    {Keys::UnlockedModules, UserData::unlockedModules},
    {Keys::PerfectFinishedModules, UserData::perfectFinishedModules},
    {Keys::ContinueRetryModules, UserData::continueRetryModules},
    {Keys::FinishedChallenges, UserData::finishedChallenges},
}};

// A player who had seen every other tutorial before this one existed is spared it.
void SkipLoginRewardTutorialForVeterans() {
    constexpr std::array kEarlierTutorials{Keys::TutorialIntroDone,     Keys::TutorialExtraCardsDone,
                                           Keys::TutorialPowerupsDone,  Keys::TutorialRewindDone,
                                           Keys::TutorialWrongCardDone, Keys::TutorialGameOverDone};
    // Each of the six must be exactly 1: with five done and one unset, the setting below is left
    // alone.
    const bool seenAll =
        std::ranges::all_of(kEarlierTutorials, [](Keys::Key key) { return Settings::GetInt(key) == 1; });
    if (seenAll && UserData::GetHighestUnlockedLevelID() > 1) Settings::SetInt(Keys::TutorialDailyRewardDone, 1);
}

// Takes GetJockeyLevel's reading as the right one and stores it, so that direct reads of the
// setting get the same number.
void RepairJockeyLevel() {
    const int stored = Settings::GetInt(Keys::PlayerLevel), valid = UserData::GetJockeyLevel();
    if (stored == valid) return;
    Log::Warning(fmt::format("Read the stored jockey level {} as {}", stored, valid));
    Settings::SetInt(Keys::PlayerLevel, valid);
}

}  // namespace

void UserData::SavePlayerProgress() {
    Settings::SetInt(Keys::LocalDataSuccessfullyUploaded, -1);
    Settings::SetString(Keys::SaveDate, Clock::Now().ToUSString());
    // Before the first load the containers do not hold the stored progress, and writing them would
    // replace it. Only the mark and the date above are set then, and nothing is uploaded.
    if (!dataLoaded) return;

    Settings::SetString(Keys::RetryData, ProgressText::Format(retryData));
    Settings::SetString(Keys::StarsForEachModule, ProgressText::Format(starsInModules));
    Settings::SetString(Keys::MedalsForEachLevel, ProgressText::Format(medalsInLevels));
    for (const StoredList& list : kLists) Settings::SetString(list.key, ProgressText::Format(list.ids));

    if (ChallengeHandler::instance) {
        Settings::SetInt(Keys::LocalStarCount, SponsorshipHandler::GetTotalStars(false));
        Settings::SetInt(Keys::LocalTrophyCount, ChallengeHandler::instance->GetTrophyQuantity());
    }
    // Comes last, so that the upload finds the new values in the settings.
    if (PlayFabHandler::instance) PlayFabHandler::instance->SaveDataToCloud();
}

void UserData::LoadPlayerProgress() {
    SkipLoginRewardTutorialForVeterans();
    RepairJockeyLevel();
    LoadStocks();
    currActiveModule = GetHighestUnlockedLevelID();
    UnlockNewModule(1);

    // Loading can happen again in the same run, so the old stars must go first. The assignments
    // below replace their containers whole.
    starsInModules.clear();
    for (const auto& [levelID, stars] : ProgressText::ReadStars(Keys::StarsForEachModule))
        starsInModules[levelID] = stars;
    medalsInLevels = ProgressText::ReadMedals(Keys::MedalsForEachLevel);
    retryData = ProgressText::ReadRetries(Keys::RetryData);
    for (const StoredList& list : kLists) list.ids = ProgressText::ReadIDs(list.key, list.repeats);
    // Needs the lists from the loop above: no finished challenge at all, or an entry for challenge
    // 0, starts the conversion. A list that is still empty at the next load leads here again.
    if (finishedChallenges.empty() || IsChallengeFinished(0)) ConvertChallengeData();

    CheckForReachedAchievements();
    ModuleUnlockedAnimationDone(currActiveModule, false);
    // Set at the very end, so that a save made by a step of the first load cannot write
    // half-filled containers.
    dataLoaded = true;
}

void UserData::CheckForReachedAchievements() {
    LoginRewardAchievement::UpdateJockeyLevelAchievements();
    StarAchievements::UpdateStarsAchievement();
    TrackAchievements::UpdateTrackFinishedAchievements();
}
