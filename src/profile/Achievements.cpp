/*
 * Turns game events and totals into achievement progress. Related goals are grouped in arrays, so
 * one event moves its whole group: Increment() adds one step to the stored fraction, while SetTo()
 * works the fraction out afresh from a total. Both end in AchievementData::SetPercent(), which
 * stores the fraction and then reports it as a percentage. ReportEarnedAchievements() sends the
 * standing progress again without counting anything twice.
 */
#include "profile/Achievements.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "challenges/ChallengeHandler.h"
#include "kitebridge/KTB.h"
#include "map/LevelSelection.h"
#include "profile/UserData.h"

namespace {

using IDs = AchievementIDs;

// The goals of a group share one count, so a single value fills them at different rates: 45 is
// half of COMPLETE_TRACK_5's 90 and a quarter of COMPLETE_TRACK_10's 180.
constexpr std::array kTracks{IDs::COMPLETE_TRACK_5, IDs::COMPLETE_TRACK_10, IDs::COMPLETE_TRACK_15,
                             IDs::COMPLETE_TRACK_20};
constexpr std::array kTrophies{IDs::CHALLENGES_1, IDs::CHALLENGES_2, IDs::CHALLENGES_3, IDs::CHALLENGES_4};
constexpr std::array kSilverHorseshoes{IDs::USE_5_SILVER_HORSESHOES, IDs::USE_50_SILVER_HORSESHOES,
                                       IDs::USE_150_SILVER_HORSESHOES};
constexpr std::array kExtraCards{IDs::ADD_FIVE_CARDS_5_TIMES, IDs::ADD_FIVE_CARDS_50_TIMES,
                                 IDs::ADD_FIVE_CARDS_150_TIMES};
constexpr std::array kGoldenHorseshoes{IDs::USE_5_GOLDEN_HORSESHOES, IDs::USE_50_GOLDEN_HORSESHOES,
                                       IDs::USE_150_GOLDEN_HORSESHOES};
constexpr std::array kRewinds{IDs::USE_5_REWINDS, IDs::USE_50_REWINDS, IDs::USE_150_REWINDS};
constexpr std::array kStars{IDs::GET_100_STARS, IDs::GET_500_STARS, IDs::GET_1000_STARS};
constexpr std::array kJockeyLevels{IDs::REACH_JOCKEY_LEVEL_2, IDs::REACH_JOCKEY_LEVEL_5, IDs::REACH_JOCKEY_LEVEL_10};
constexpr std::array kSponsorships{IDs::REACH_5_SPONSORSHIPS, IDs::REACH_50_SPONSORSHIPS, IDs::REACH_150_SPONSORSHIPS};
constexpr std::array kStreaks{IDs::REACH_5_CARD_STREAK, IDs::REACH_20_CARD_STREAK, IDs::REACH_40_CARD_STREAK};

// The counts that nothing else keeps, so that only their stored progress can be reported again.
constexpr std::array<std::span<const AchievementData>, 6> kStoredOnly{
    kSilverHorseshoes, kExtraCards, kGoldenHorseshoes, kRewinds, kSponsorships, kStreaks};

// The earned-at-once achievements that the progress proves, by the highest level that has been opened.
constexpr std::pair<std::string_view, int> kOpenedBy[]{
    {IDs::COMPLETE_RACE_1, 2}, {IDs::COMPLETE_ROUND_1, 4}, {IDs::COMPLETE_TRACK_1, LevelSelection::levelsPerTrack + 1}};

// Takes a percentage from 0 to 100, not the stored fraction; KTB::achievements must be set up
// before the first call.
void Report(std::string_view id, double percent) {
    KTB::achievements->UpdateAchievement(id, percent, false);
}

void Increment(std::span<const AchievementData> counters) {
    for (const AchievementData& counter : counters) counter.IncrementAchievement();
}

void SetTo(std::span<const AchievementData> counters, int value) {
    for (const AchievementData& counter : counters) counter.SetAchievementTo(value);
}

}  // namespace

void ReportAchievement(std::string_view id) {
    Report(id, 100);
}

void ReportEarnedAchievements() {
    UserData::CheckForReachedAchievements();
    // Trophies are left out of kStoredOnly because their total can be asked of the challenge
    // handler again.
    TrophiesAchievements::UpdateTrophiesAchievement();
    for (const std::span<const AchievementData> counters : kStoredOnly) {
        for (const AchievementData& counter : counters) {
            const float done = Settings::GetFloat(counter.ID);
            // Reports the stored fraction without SetPercent(), so nothing is written. Counters
            // that have not been started are passed over.
            if (done > 0) Report(counter.ID, AchievementData::GetPercent(done));
        }
    }
    // An opened level proves that those before it were finished: with 4 opened, both
    // COMPLETE_RACE_1, which needs 2, and COMPLETE_ROUND_1, which needs 4, are reported.
    const int opened = Settings::GetInt(PlayerPrefsKeys::MaxUnlockedModuleID);
    for (const auto& [id, level] : kOpenedBy) {
        if (opened >= level) ReportAchievement(id);
    }
}

void AchievementData::SetPercent(float value) const {
    // Counting goes on after a goal is reached: a sixth use toward a goal of 5 would give 1.2 and
    // is held at 1.
    value = std::min(value, 1.0f);
    Settings::SetFloat(ID, value);
    Report(ID, GetPercent(value));
}

double AchievementData::GetPercent(float value) {
    // Rounds to two decimals of a percent: 1/90 gives 111.1, then 111, then 1.11. The rounding
    // also swallows the small float error of many added steps, so a sum of 0.99999 still reports
    // 100.
    return std::nearbyint(value * 10000.0f) / 100.0f;
}

void AchievementData::IncrementAchievement() const {
    // Adds one step to what is stored: with a goal of 5 and 0.4 stored, the new fraction is 0.6.
    // Call it once per event, as a repeated call counts again.
    SetPercent(1.0f / FullAmount + Settings::GetFloat(ID));
}

void AchievementData::SetAchievementTo(int value) const {
    // Depends on the value alone and not on the stored fraction, so repeating a call with the same
    // total does no harm. A value of 45 toward 90 gives 0.5.
    SetPercent(1.0f / FullAmount * float(value));
}

void SponsorshipAchievements::UpdateSponsorshipClaimedTimes() {
    Increment(kSponsorships);
}

void StarAchievements::UpdateStarsAchievement() {
    int total = 0;
    // Adds up the stars of every level afresh, so a level played again with a better result is not
    // counted twice.
    for (const auto& [levelID, stars] : UserData::starsInModules) total += stars;
    SetTo(kStars, total);
}

void TrackAchievements::UpdateTrackFinishedAchievements() {
    int highest = 0;
    for (int levelID : UserData::unlockedModules) {
        // Ids from bonusIDOffset up belong to bonus levels. Counted here, one of them would pass
        // for a very high track level.
        if (levelID < ChallengeHandler::bonusIDOffset) highest = std::max(highest, levelID);
    }
    SetTo(kTracks, highest);
}

void TrophiesAchievements::UpdateTrophiesAchievement() {
    SetTo(kTrophies, ChallengeHandler::EnsureInstance().GetTrophyQuantity());
}

void LoginRewardAchievement::UpdateJockeyLevelAchievements() {
    SetTo(kJockeyLevels, UserData::GetJockeyLevel());
}

void ConsumeablesAchievements::UpdateSilverHorseshoesAchievements() {
    Increment(kSilverHorseshoes);
    // The single achievement is reported at every use, since nothing here remembers that it was
    // earned before.
    ReportAchievement(IDs::USE_SILVER_HORSESHOE);
}

void ConsumeablesAchievements::UpdateGoldenHorseshoesAchievements() {
    ReportAchievement(IDs::USE_GOLDEN_HORSESHOE);
    Increment(kGoldenHorseshoes);
}

void ConsumeablesAchievements::UpdateAddFifeCardsAchievements() {
    ReportAchievement(IDs::ADD_5_CARDS);
    Increment(kExtraCards);
}

void ConsumeablesAchievements::UpdateRewindsAchievements() {
    ReportAchievement(IDs::REWIND);
    Increment(kRewinds);
}

void CardAchievements::UpdateCardStreakAchievements(int streak) {
    SetTo(kStreaks, streak);
}
