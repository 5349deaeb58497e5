/*
 * Carries out the debug panel's half of OptionsPopup by writing settings and static game state
 * directly. Tools that change progress, the date or the level end by restarting the start screen,
 * while the smaller ones only change a flag or a label. Settings and the live UserData hold
 * progress side by side, so the order of saving and loading decides which of them survives.
 * ShortRestart keeps the live state; LoadLevelData and ResetProgress replace it from the settings.
 */
#include <algorithm>

#include "cardtable/GameCore.h"
#include "challenges/ChallengeHandler.h"
#include "engine/text/Strings.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "kitebridge/KTB.h"
#include "map/LevelSelection.h"
#include "map/StartScreen.h"
#include "meta/ScreenBehind.h"
#include "meta/login/DailyRewardHandler.h"
#include "meta/options/OnOffButton.h"
#include "meta/options/OptionsPopup.h"
#include "platform/Device.h"
#include "profile/PlayerPrefsKeys.h"
#include "profile/UserData.h"
#include "toolkit/CountdownHelper.h"
#include "toolkit/sound/SoundManager.h"

namespace {

using Keys = PlayerPrefsKeys;

constexpr int kDebugCoins = 10000;
constexpr int kLowestHelpCount = 3, kHighestHelpCount = 5;
constexpr Keys::Key kRaceTutorials[] = {
    Keys::TutorialIntroDone,       Keys::TutorialExtraCardsDone, Keys::TutorialPowerupsDone,
    Keys::TutorialRewindDone,      Keys::TutorialWrongCardDone,  Keys::TutorialGameOverDone,
    Keys::TutorialDailyRewardDone, Keys::TutorialSprintDone,     Keys::TutorialJockeyClubDone};

// "1;2;3", with the ending after each number.
std::string ListUpTo(int last, std::string_view ending = "") {
    std::string list;
    // ListUpTo(3, ":3") gives "1:3;2:3;3:3". The separator goes before every number but the first,
    // and a last below 1 gives an empty list.
    for (int id = 1; id <= last; ++id) list.append(id > 1 ? ";" : "").append(std::to_string(id)).append(ending);
    return list;
}

// These statics outlive a restart of the screens, so they are cleared beforehand; otherwise they
// would still describe the progress from before the change.
void ForgetRaceNews() {
    LevelSelection::showUnlockAnimationForID = LevelSelection::kNone;
    LevelSelection::showProgressStarAnimation = LevelSelection::kNone;
    LevelSelection::oldStarAmount = LevelSelection::kNone;
}

// Saves before loading, so that changes made only in the live state are not lost when it is read
// back.
void ShortRestart() {
    UserData::SavePlayerProgress();
    UserData::LoadPlayerProgress();
    StartScreen::Restart();
}

// The flag has to be set before ShortRestart, which is what starts the screens again.
void RestartLoginReward() {
    DailyRewardHandler::firstStartUp = true;
    ForgetRaceNews();
    ShortRestart();
}

// Moves on from the debug date, not from today, so presses add up: one step of 1 and one of 2 put
// it three days ahead.
void MoveDebugDate(int days) {
    DailyRewardHandler::useDebugDate = true;
    DailyRewardHandler::debugDate() = DailyRewardHandler::debugDate().AddDays(days);
    RestartLoginReward();
}

// The code is stored first because the game quits right after, and the next launch can then read
// it.
void QuitInCountry(std::string code) {
    Settings::SetString(Keys::UserCountryCode, std::move(code));
    platform::device().Quit();
}

}  // namespace

void OptionsPopup::Start() {
    levelInputField->SetText(std::to_string(Settings::GetInt(Keys::PlayerLevel)));
    ShowHelpLimit();
    allCardsMatchButton->Set(Settings::GetInt(Keys::DebugAllCardsMatch) == 1);
    showAdsButton->Set(Settings::GetInt(Keys::DebugShowAds) == 1);
    // Outside a developer build all four objects are hidden, but the switches above are still set.
    for (const Ref<Object>& tool : {debugButtonsTesting, debugButtonsInternal, chinaButton, usaButton}) {
        tool->SetActive(platform::device().isDeveloperBuild());
    }
}

// Shows one less than the stored count: a count of 3 reads as a limit of 2.
void OptionsPopup::ShowHelpLimit() {
    debugStockHelperButtonText->SetText("Non-matching\ncard limit: " +
                                        std::to_string(GameCore::helpPlayerAfterNoMatchCount - 1));
}

// Steps through 3, 4 and 5 and then back to 3, so the label runs through 2, 3 and 4.
void OptionsPopup::NonMatchCardLimitButtonPressed() {
    if (++GameCore::helpPlayerAfterNoMatchCount > kHighestHelpCount)
        GameCore::helpPlayerAfterNoMatchCount = kLowestHelpCount;
    ShowHelpLimit();
}

void OptionsPopup::AllCardsMatchButtonPressed() {
    Toggle(Keys::DebugAllCardsMatch, allCardsMatchButton);
}

void OptionsPopup::ShowAdsButtonPressed() {
    Toggle(Keys::DebugShowAds, showAdsButton);
}

// Clears the nine flags in kRaceTutorials. The challenge tutorials have flags of their own and
// keep their state.
void OptionsPopup::ResetTutorial() {
    for (const Keys::Key key : kRaceTutorials) Settings::SetInt(key, 0);
    UserData::RemoveAllHorseshoes();
}

void OptionsPopup::ResetLoginTutorial() {
    Settings::SetInt(Keys::TutorialDailyRewardDone, 0);
}

void OptionsPopup::ResetAchievements() {
    KTB::achievements->ResetAchievements();
}

// Writes the progress as settings strings and then makes the live state follow. For a target of 5,
// the stars become "1:3;2:3;3:3;4:3", the finished levels "1;2;3" and the unlocked ones "1;2;3;4",
// with 5 as the highest unlocked.
void OptionsPopup::LoadLevelData(int targetLevel) {
    std::string purses;
    // Integer division counts only tracks that lie wholly below the target: if a track had 10
    // levels, target 21 would give 2 and the purses "0,1,". The cap keeps a high target from
    // naming tracks that do not exist.
    const int finishedTracks =
        std::min((targetLevel - 1) / LevelSelection::levelsPerTrack, LevelSelection::tracksTotal);
    for (int track = 0; track < finishedTracks; ++track) purses += std::to_string(track) + ',';

    Settings::SetInt(Keys::MaxUnlockedModuleID, targetLevel);
    Settings::SetString(Keys::StarsForEachModule, ListUpTo(targetLevel - 1, ":3"));
    Settings::SetString(Keys::FinishedModules, ListUpTo(targetLevel - 2));
    Settings::SetString(Keys::UnlockedModules, ListUpTo(targetLevel - 1));
    Settings::SetString(Keys::GotPurseForTrack, purses);
    Settings::SetString(Keys::MedalsForEachLevel, "");
    Settings::SetInt(Keys::LastSelectedLevelDot, targetLevel);
    LevelSelection::currentMapPartID = LevelSelection::kNone;
    for (const Keys::Key key : kRaceTutorials) Settings::SetInt(key, 1);
    Settings::SetInt(Keys::TutorialChallenge1Done, 1);

    // Loads before saving, the reverse of ShortRestart: the settings are new here and the live
    // state is old, so saving first would overwrite what was just written.
    UserData::LoadPlayerProgress();
    UserData::SavePlayerProgress();
    ForgetRaceNews();
    StartScreen::Restart();
}

void OptionsPopup::AddDebugCoins() {
    UserData::AddCoins(kDebugCoins, false);
    RefreshCoinsOnScreen();
    UserData::SavePlayerProgress();
}

void OptionsPopup::NextDayButtonPressed() {
    MoveDebugDate(1);
}

void OptionsPopup::SkipDayButtonPressed() {
    MoveDebugDate(2);
}

void OptionsPopup::SetLevelButtonPressed() {
    const std::optional<int> level = engine::ParseInt(levelInputField->text());
    // Text that is not a whole number changes nothing and causes no restart.
    if (!level) return Log::Warning("The jockey level must be a whole number, not \"" + levelInputField->text() + '"');
    // Numbers out of range are pulled to the nearest end, so 0 becomes 1.
    Settings::SetInt(Keys::PlayerLevel, std::clamp(*level, 1, DailyRewardHandler::maxPlayerLevel));
    RestartLoginReward();
}

// The live state is rebuilt too, or the next save would write the old progress back.
void OptionsPopup::ResetProgress() {
    Settings::DeleteAll();
    UserData::Init();
    UserData::LoadPlayerProgress();
    LevelSelection::ResetHandOver();
    StartScreen::Restart();
}

void OptionsPopup::ResetChallengesButtonPressed() {
    ChallengeHandler::EnsureInstance().ResetAllChallenges();
    ShortRestart();
}

void OptionsPopup::CompleteChallengesButtonPressed() {
    ChallengeHandler::EnsureInstance().CompleteAllChallenges();
    // The tutorials are marked as done along with the challenges, before the restart.
    for (const Keys::Key key :
         {Keys::TutorialChallenge1Done, Keys::TutorialChallenge2Done, Keys::TutorialChallenge3Done})
        Settings::SetInt(key, 1);
    ShortRestart();
}

void OptionsPopup::SetHolidayBundle() {
    if (playButtonSound) PlayButtonSound();
    const DateTime longAgo = DateTime::From(2018, 12, 22);
    // The start time doubles as the switch: the fixed old date means off. A press on that date
    // starts the bundle now, and any other start time is replaced by the old date. The seen and
    // purchased marks are cleared either way.
    const bool on = LevelSelection::holidayBundleStartTime == longAgo;
    LevelSelection::holidayBundleStartTime = on ? CountdownHelper::GetCurrentTime() : longAgo;
    holidayBundleButton->Set(on);
    Settings::SetString(Keys::HolidayBundleStartTime, LevelSelection::holidayBundleStartTime.ToUSString());
    Settings::SetInt(Keys::HasSeenHolidayBundle, 0);
    Settings::SetInt(Keys::HasPurchasedHolidayBundle, 0);
}

void OptionsPopup::SetWeekendBundle() {
    if (playButtonSound) PlayButtonSound();
    // Saturday plays the part of the old date in SetHolidayBundle: found here, it is replaced by
    // today's weekday; otherwise it is put back.
    const bool on = LevelSelection::weekendDayOne == engine::DayOfWeek::Saturday;
    LevelSelection::weekendDayOne = on ? CountdownHelper::GetCurrentTime().dayOfWeek() : engine::DayOfWeek::Saturday;
    weekendBundleButton->Set(on);
    if (!on) Settings::SetString(Keys::WeekendBundleStartTime, "");
    Settings::SetInt(Keys::HasSeenWeekendBundle, 0);
    Settings::SetInt(Keys::HasPurchasedWeekendBundle, 0);
    // The popup also lives in the play scene, where there may be no map to update.
    if (LevelSelection::instance) LevelSelection::instance->CheckBundleAvailability();
}

void OptionsPopup::SetJCDailyClaimable() {
    Settings::SetString(Keys::SubscriptionDailyLastClaimed, "");
}

void OptionsPopup::SetJCWeeklyClaimable() {
    Settings::SetString(Keys::SubscriptionWeeklyLastClaimed, "");
}

void OptionsPopup::DebugSwitchToChina() {
    QuitInCountry("CN");
}

void OptionsPopup::DebugSwitchToUSA() {
    QuitInCountry("US");
}
