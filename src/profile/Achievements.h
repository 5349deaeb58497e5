/*
 * Describes the achievements and offers the calls that move them. Those earned at once are plain
 * ids for ReportAchievement(); counted ones are AchievementData objects that pair an id with the
 * amount needed. The Update functions below are called when something happens in the game, and
 * they pass the new count on to the matching AchievementData objects. These hold no progress
 * themselves, which is why they can be constexpr and their methods const: the progress lives in
 * the settings.
 */
#pragma once

#include <string_view>

#include "profile/PlayerPrefsKeys.h"

// A counted achievement. Its progress is stored under its id, as a fraction from 0 to 1, and reported at every change.
class AchievementData {
public:
    // The amount must be above zero, because the progress steps divide by it.
    constexpr AchievementData(std::string_view id, float fullAmount) : ID(id), FullAmount(fullAmount) {}

    // Both the settings key and the id that is reported. The view does not own its text; the ids
    // below come from string literals, which last as long as the program.
    std::string_view ID;
    // The count at which the fraction reaches 1.
    float FullAmount;

    // Caps the value at 1, stores it, then reports it.
    void SetPercent(float value) const;  // takes the fraction
    // Turns a fraction into a percentage with two decimals, so 0.5 becomes 50.
    static double GetPercent(float value);
    // For events that are counted one by one; adds 1/FullAmount to the stored fraction.
    void IncrementAchievement() const;
    // For totals that are known from elsewhere; replaces the stored fraction with
    // value/FullAmount.
    void SetAchievementTo(int value) const;
};

// The type of a constant tells how to use it: a text goes to ReportAchievement(), an
// AchievementData keeps count. No id occurs twice across both groups; two counters with one id
// would overwrite each other's progress.
struct AchievementIDs {
    // --- Earned at once; see ReportAchievement
    static constexpr std::string_view COMPLETE_TUTORIAL = "achievement1";
    static constexpr std::string_view COLLECT_COIN_REWARD = "achievement2";
    // This one and the next two can be proved later from the highest opened level, which
    // ReportEarnedAchievements() does.
    static constexpr std::string_view COMPLETE_RACE_1 = "achievement3";
    static constexpr std::string_view COMPLETE_ROUND_1 = "achievement4";
    static constexpr std::string_view COMPLETE_TRACK_1 = "achievement5";
    // Reported by the same calls that advance the counted goals for the same item, as are the next
    // three.
    static constexpr std::string_view USE_SILVER_HORSESHOE = "achievement8";
    static constexpr std::string_view USE_GOLDEN_HORSESHOE = "achievement9";
    static constexpr std::string_view ADD_5_CARDS = "achievement10";
    static constexpr std::string_view REWIND = "achievement11";
    static constexpr std::string_view FINISH_WITH_WHITE_RIBBON = "achievement12";
    static constexpr std::string_view FINISH_WITH_RED_RIBBON = "achievement13";
    static constexpr std::string_view FINISH_WITH_BLUE_RIBBON = "achievement14";
    static constexpr std::string_view MATCH_ALL_THE_CARDS = "achievement15";

    // --- Counted
    static constexpr AchievementData COMPLETE_TRACK_5{PlayerPrefsKeys::Achievement6, 90};
    // The track goals are counted in levels, 18 to a track: 5 tracks make 90, 10 make 180. The key
    // numbers do not follow the goals, as the next step is Achievement41.
    static constexpr AchievementData COMPLETE_TRACK_10{PlayerPrefsKeys::Achievement7, 180};
    static constexpr AchievementData COMPLETE_TRACK_15{PlayerPrefsKeys::Achievement41, 270};
    static constexpr AchievementData COMPLETE_TRACK_20{PlayerPrefsKeys::Achievement42, 360};
    // Measured against the trophy total of the challenge handler.
    static constexpr AchievementData CHALLENGES_1{PlayerPrefsKeys::Achievement16, 1};
    static constexpr AchievementData CHALLENGES_2{PlayerPrefsKeys::Achievement17, 10};
    static constexpr AchievementData CHALLENGES_3{PlayerPrefsKeys::Achievement18, 100};
    static constexpr AchievementData CHALLENGES_4{PlayerPrefsKeys::Achievement19, 1000};
    // From here to the rewinds, each item has goals of 5, 50 and 150 uses, and each use advances
    // all three: the first use gives 20, 2 and 0.67 percent.
    static constexpr AchievementData USE_5_SILVER_HORSESHOES{PlayerPrefsKeys::Achievement20, 5};
    static constexpr AchievementData USE_50_SILVER_HORSESHOES{PlayerPrefsKeys::Achievement21, 50};
    static constexpr AchievementData USE_150_SILVER_HORSESHOES{PlayerPrefsKeys::Achievement22, 150};
    static constexpr AchievementData ADD_FIVE_CARDS_5_TIMES{PlayerPrefsKeys::Achievement23, 5};
    static constexpr AchievementData ADD_FIVE_CARDS_50_TIMES{PlayerPrefsKeys::Achievement24, 50};
    static constexpr AchievementData ADD_FIVE_CARDS_150_TIMES{PlayerPrefsKeys::Achievement25, 150};
    static constexpr AchievementData USE_5_GOLDEN_HORSESHOES{PlayerPrefsKeys::Achievement26, 5};
    static constexpr AchievementData USE_50_GOLDEN_HORSESHOES{PlayerPrefsKeys::Achievement27, 50};
    static constexpr AchievementData USE_150_GOLDEN_HORSESHOES{PlayerPrefsKeys::Achievement28, 150};
    static constexpr AchievementData USE_5_REWINDS{PlayerPrefsKeys::Achievement29, 5};
    static constexpr AchievementData USE_50_REWINDS{PlayerPrefsKeys::Achievement30, 50};
    static constexpr AchievementData USE_150_REWINDS{PlayerPrefsKeys::Achievement31, 150};
    // Measured against the sum of the stars of all levels.
    static constexpr AchievementData GET_100_STARS{PlayerPrefsKeys::Achievement32, 100};
    static constexpr AchievementData GET_500_STARS{PlayerPrefsKeys::Achievement33, 500};
    static constexpr AchievementData GET_1000_STARS{PlayerPrefsKeys::Achievement34, 1000};
    // Measured against the jockey level itself, so level 2 already gives 40 percent of the goal of
    // 5.
    static constexpr AchievementData REACH_JOCKEY_LEVEL_2{PlayerPrefsKeys::Achievement35, 2};
    static constexpr AchievementData REACH_JOCKEY_LEVEL_5{PlayerPrefsKeys::Achievement36, 5};
    static constexpr AchievementData REACH_JOCKEY_LEVEL_10{PlayerPrefsKeys::Achievement37, 10};
    // Counted up by one with each call of UpdateSponsorshipClaimedTimes().
    static constexpr AchievementData REACH_5_SPONSORSHIPS{PlayerPrefsKeys::Achievement38, 5};
    static constexpr AchievementData REACH_50_SPONSORSHIPS{PlayerPrefsKeys::Achievement39, 50};
    static constexpr AchievementData REACH_150_SPONSORSHIPS{PlayerPrefsKeys::Achievement40, 150};
    // Measured against the streak length passed to UpdateCardStreakAchievements().
    static constexpr AchievementData REACH_5_CARD_STREAK{PlayerPrefsKeys::Achievement43, 5};
    static constexpr AchievementData REACH_20_CARD_STREAK{PlayerPrefsKeys::Achievement44, 20};
    static constexpr AchievementData REACH_40_CARD_STREAK{PlayerPrefsKeys::Achievement45, 40};
};

// Reports an achievement as wholly earned.
void ReportAchievement(std::string_view id);

// Reports again all that the stored progress has earned. The service takes reports only while the player is signed
// in to it, so what was earned before, or came with a cloud save, would otherwise wait for its next change.
void ReportEarnedAchievements();

// --- What feeds the counted achievements

struct SponsorshipAchievements {
    // Adds one claim, so it must be called once for each claimed sponsorship.
    static void UpdateSponsorshipClaimedTimes();
};

struct StarAchievements {
    // Works from the stars in UserData, so call it after they have been changed.
    static void UpdateStarsAchievement();
};

struct TrackAchievements {
    // Looks for the highest unlocked level that is not a bonus level.
    static void UpdateTrackFinishedAchievements();
};

struct TrophiesAchievements {
    // Also called by ReportEarnedAchievements(), as it can be repeated without counting twice.
    static void UpdateTrophiesAchievement();
};

struct LoginRewardAchievement {
    static void UpdateJockeyLevelAchievements();
};

struct ConsumeablesAchievements {
    // Each of these four records one use: it reports the item's first-use achievement and moves
    // its three counted goals a step.
    static void UpdateSilverHorseshoesAchievements();
    static void UpdateGoldenHorseshoesAchievements();
    static void UpdateAddFifeCardsAchievements();
    static void UpdateRewindsAchievements();
};

struct CardAchievements {
    // Takes the length of the streak, not a step to add.
    static void UpdateCardStreakAchievements(int streak);
};
