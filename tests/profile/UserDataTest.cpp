/*
 * Checks how the player's progress is stored, read back, repaired and converted from the older
 * map, and which prices and achievements follow from it. Many tests write raw settings, run Start,
 * and compare the settings and the lists in UserData. UserData holds the working copy in static
 * members, a save turns it into text, and Init followed by LoadPlayerProgress brings it back.
 */
#include <gmock/gmock.h>

#include "challenges/ChallengeHandler.h"
#include "profile/Achievements.h"
#include "profile/CoinAmounts.h"
#include "profile/PlayerPrefsKeys.h"
#include "profile/SignInBonus.h"
#include "profile/UserData.h"
#include "support/GameTest.h"

namespace {

using testing::ElementsAre, testing::Pair;

// Keys are spelled out here, because saves depend on the spelling.
class Profile : public EngineTest {
protected:
    // Stands for one start of the game. A second call within a test works on what the first has
    // left, like a restart on the same save.
    static void Start() {
        UserData::Init();
        UserData::LoadPlayerProgress();
    }
    static void Store(std::initializer_list<std::pair<const char*, Settings::Value>> values) {
        for (const auto& [key, value] : values) Settings::Set(key, value);
    }
    static void ExpectStored(std::initializer_list<std::pair<const char*, Settings::Value>> values) {
        for (const auto& [key, value] : values) EXPECT_EQ(Settings::Get(key), value) << key;
    }
};

TEST_F(Profile, OnlyTheFirstStartHandsOutTheStartingStock) {
    Start();
    ExpectStored({{"CoinAmount", 10000},
                  {"PurchasedMoreCards", 2},
                  {"OptionsNotificationsOn", 1},
                  {"PlayerLevel", 1},
                  {"DayStreakMax", 1},
                  {"DayStreakCurrent", 0},
                  {"MaxUnlockedModuleID", 1},
                  {"DateOfFirstSession", "3/2/2026 10:00:00 AM"},
                  {"PlayFabServerTimeOffset", 0.0f}});
    EXPECT_THAT(UserData::unlockedModules, ElementsAre(1));

    UserData::RemoveCoins(300);
    UserData::AddCoins(50, true);
    UserData::AddCoins(7, false);
    Start();
    // 10000 - 300 + 50 + 7 = 9757, so the second start has given nothing. The false keeps the 7
    // coins out of TrackEarnedCoins, which stays at 50.
    EXPECT_EQ(UserData::coins, 9757);
    ExpectStored({{"NumberOfStarts", 2}, {"NumberOfStarts2_0", 2}, {"TrackEarnedCoins", 50}, {"TrackCoinsSpend", 300}});
}

TEST_F(Profile, ProgressIsStoredInItsFormatsAndComesBack) {
    Start();
    ChallengeHandler::EnsureInstance();
    UserData::StartLevel(7);
    UserData::UseVideoRetry(7);
    UserData::UseFreeRetry(7);
    for (int medal : {1, 2}) UserData::FinishLevel(7, medal);
    UserData::FinishLevel(1, 3);
    // The better result stays: 3 stars followed by 2 remain 3, and the 1 of 100001 brings
    // LocalStarCount to 4.
    UserData::ModuleFinished(1, 3);
    UserData::ModuleFinished(1, 2);
    UserData::ModuleFinished(100001, 1);
    UserData::AddHorseShoe(5);
    UserData::AddHorseShoe(10);
    // Repeating shows a difference: the coin card is listed twice, the challenge once.
    for (int i = 0; i < 2; ++i) {
        UserData::CoinCardCollected(5);
        UserData::ChallengeFinished(10);
    }
    const auto expectAll = [] {
        ExpectStored({{"StarsForEachModule", "1:3;100001:1;"},
                      {"MedalsForEachLevel", "7:1:2;"},
                      {"RetryData", "7:1-21+2-30+3-30;"},
                      {"CollectedCoinCards", "5;5;"},
                      {"FinishedChallenges", "10;"},
                      {"HorseShoe5Amount", 1},
                      {"LocalStarCount", 4},
                      {"LocalTrophyCount", 2},
                      {"LocalDataSuccessfullyUploaded", -1}});
    };
    expectAll();
    // Loads the texts and writes them again, so a format that reads differently from how it is
    // written would show.
    Start();
    UserData::SavePlayerProgress();
    expectAll();
    EXPECT_EQ(UserData::GetAmountOfFreeRetries(7), 2);
    // Horseshoe 5 sits at index 3; the 10 added above has landed in none of the eight slots.
    EXPECT_THAT(UserData::horseshoeAmounts, ElementsAre(0, 0, 0, 1, 0, 0, 0, 0));
    EXPECT_TRUE(UserData::IsCoinCardCollected(18));
    EXPECT_FALSE(UserData::IsCoinCardCollected(19));
}

TEST_F(Profile, ASaveBeforeTheFirstLoadKeepsTheStoredProgress) {
    Store({{"StarsForEachModule", "1:3;"}, {"FinishedChallenges", "1;"}, {"LocalStarCount", 3}});
    ChallengeHandler::EnsureInstance();
    UserData::Init();
    // This stores a value although LoadPlayerProgress has not run: the lists in memory do not yet
    // hold the stored progress and must not replace it.
    UserData::AddWildCards(2);
    ExpectStored(
        {{"StarsForEachModule", "1:3;"}, {"FinishedChallenges", "1;"}, {"LocalStarCount", 3}, {"WildCardAmount", 2}});
}

TEST_F(Profile, DamagedEntriesAreSkippedValuesOutOfRangeMadeValidAndTheRestLoads) {
    // Of two entries for one level the first counts, so 1:1 is dropped; 4:9 is lowered to 3, while
    // 6:-2 is dropped rather than raised. An entry without its closing semicolon, like 5:2 at the
    // end, is still read.
    Store({{"StarsForEachModule", "1:3;x:2;2;3:;1:1;:2;4:9;99999999999:1;;6:-2;5:2"},
           {"MedalsForEachLevel", "7:1:z;8:2"},
           {"RetryData", "1:1-3;2:1-01+2-30+3-30"},
           {"FinishedModules", "1;oops;1;2"},
           {"PlayerLevel", 44},
           {"PurchasedRewinds", -2147483647},
           {"HorseShoe5Amount", -1}});
    Start();
    EXPECT_THAT(UserData::starsInModules, ElementsAre(Pair(1, 3), Pair(4, 3), Pair(5, 2)));
    // One unreadable medal drops the whole entry of level 7.
    EXPECT_THAT(UserData::medalsInLevels, ElementsAre(Pair(8, ElementsAre(2))));
    EXPECT_THAT(UserData::retryData, ElementsAre(Pair(2, "1-01+2-30+3-30")));
    EXPECT_THAT(UserData::finishedModules, ElementsAre(1, 2));
    // The lowered 4:9 is not among the seven, as its message says "in", not "of".
    EXPECT_EQ(TimesLogged("of StarsForEachModule"), 7);
    EXPECT_TRUE(Logged("Read the stars 9 of level 4 in StarsForEachModule as 3"));
    ExpectStored({{"PlayerLevel", 10}, {"PurchasedRewinds", 0}, {"HorseShoe5Amount", 0}});
    UserData::SavePlayerProgress();
    ExpectStored({{"StarsForEachModule", "1:3;4:3;5:2;"}});
}

TEST_F(Profile, EachLevelOfTheOlderMapBecomesThree) {
    // Old level n becomes 3n - 2 to 3n: 2 turns into 4, 5 and 6, and 100002 into 100004 to 100006.
    // Each new level inherits the stars, and the wild card of 2 is likewise entered for all three.
    Store({{"NumberOfStarts", 5},
           {"StarsForEachModule", "1:3;2:1;100002:2;"},
           {"ChallengeFinished1", 1},
           {"CollectedWildCards", "2;"},
           {"PlayerLoggedInWithFacebook", 1},
           {"DailyRewardProgress", 4},
           {"PlayerLevel", 2}});
    Start();
    ExpectStored({{"StarsForEachModule", "1:3;2:3;3:3;4:1;5:1;6:1;100004:2;100005:2;100006:2"},
                  {"FinishedModules", "1;2;3;4;5;6;100004;100005;100006"},
                  {"UnlockedModules", "1;2;3;4;5;6;100004;100005;100006;7"},
                  {"CollectedWildCards", "4;5;6"},
                  {"MaxUnlockedModuleID", 7},
                  {"LastSelectedLevelDot", 7},
                  {"GotPurseForTrack", ""},
                  {"UserGotLoginCoins", 1},
                  {"DayStreakMax", 4}});
    EXPECT_THAT(UserData::finishedChallenges, ElementsAre(1, 2, 3));
    Start();
    // A second conversion would have moved 7 on; it must happen just once per save.
    EXPECT_EQ(UserData::currActiveModule, 7) << "converted twice";
}

TEST_F(Profile, ConversionCountsThePursesOfPassedTracksAsTaken) {
    Store({{"NumberOfStarts", 1}, {"StarsForEachModule", "12:1;"}});
    Start();
    // Old level 12 ends at 3 * 12 = 36, so 37 is the next one open.
    ExpectStored({{"MaxUnlockedModuleID", 37}, {"GotPurseForTrack", "0,1,"}});
}

TEST_F(Profile, AChallengeListThatHoldsZeroIsRebuiltFromTheOlderKeys) {
    Store({{"FinishedChallenges", "0;5;"}, {"ChallengeFinished612", 1}});
    Start();
    // The 0 discards the whole list, the 5 included; 612 comes from its own older key.
    EXPECT_THAT(UserData::finishedChallenges, ElementsAre(612));
}

TEST_F(Profile, TheSignInBonusIsPaidOnce) {
    Start();
    EXPECT_TRUE(SignInBonus::Pay());
    EXPECT_FALSE(SignInBonus::Pay());
    EXPECT_EQ(UserData::coins, 10500);
}

TEST_F(Profile, PricesRiseEveryTenLevelsUpToAHundred) {
    // Ten levels share a band: (level - 1) / 10 gives 0 for 10, 1 for 11 and 9 for 100. Below the
    // first level it stays at 0, above 100 at 10.
    for (auto [level, band] : {std::pair{-3, 0}, {10, 0}, {11, 1}, {100, 9}, {101, 10}, {100005, 10}}) {
        EXPECT_EQ(CoinAmounts::GetLevelThreshold(level), band) << level;
    }
}

TEST_F(Profile, EveryPriceFollowsTheBandOfTheHighestUnlockedLevel) {
    using C = CoinAmounts;
    struct Prices {
        const char* name;
        const C::PriceTable& table;
        C::PriceTable expected;  // bands 0 to 10
    };
    // clang-format off
    const Prices tables[] = {
        {"goldenHS",         C::goldenHS,         { 500, 1000, 1500, 2000, 2500, 3000, 3500, 4000, 4500, 5000, 5500}},
        {"extraCards1stUse", C::extraCards1stUse, { 500,  500,  800, 1000, 1600, 1600, 2000, 2500, 3000, 3500, 4000}},
        {"extraCards2ndUse", C::extraCards2ndUse, { 750,  750, 1200, 1500, 2400, 2400, 3000, 3750, 4500, 5250, 6000}},
        {"extraCards3rdUse", C::extraCards3rdUse, {1000, 1000, 1600, 2000, 3200, 3200, 4000, 5000, 6000, 7000, 8000}},
        {"sprint",           C::sprint,           {2000, 2500, 3000, 4000, 5000, 6000, 7000, 7000, 7500, 8000, 8500}},
        {"silverHS1stUse",   C::silverHS1stUse,   { 100,  300,  500,  700,  900, 1100, 1300, 1500, 1700, 1900, 2100}},
        {"silverHS2ndUse",   C::silverHS2ndUse,   { 150,  450,  750, 1050, 1350, 1650, 1950, 2250, 2550, 2850, 3150}},
        {"silverHS3rdUse",   C::silverHS3rdUse,   { 200,  600, 1000, 1400, 1800, 2200, 2600, 3000, 3400, 3800, 4200}},
        {"rewind1stUse",     C::rewind1stUse,     {  50,  100,  150,  200,  250,  300,  350,  400,  450,  500,  550}},
        {"rewind2ndUse",     C::rewind2ndUse,     {  75,  150,  225,  300,  375,  450,  525,  600,  675,  750,  825}},
        {"rewind3rdUse",     C::rewind3rdUse,     { 100,  200,  300,  400,  500,  600,  700,  800,  900, 1000, 1100}},
    };
    // clang-format on
    for (int band = 0; band <= 10; ++band) {
        // Uses the last level of each band, 10 for band 0 and 100 for band 9; 612 stands for the
        // open-ended last one.
        Settings::SetInt("MaxUnlockedModuleID", band == 10 ? 612 : 10 * band + 10);
        for (const auto& [name, table, expected] : tables) {
            EXPECT_EQ(C::CurrentPrice(table), expected.at(band)) << name << " in band " << band;
        }
    }
}

TEST_F(Profile, AchievementsKeepTheirProgressAsFractions) {
    // Turns the stored fraction into a percentage and narrows it to float, so that it can be
    // compared with literals such as 50.56f.
    const auto percent = [](const char* id) { return float(AchievementData::GetPercent(Settings::GetFloat(id))); };
    Store({{"UnlockedModules", "91;100003;"}});
    Start();
    EXPECT_EQ(percent("achievement6"), 100);
    // 91 of 180 is 50.56 percent and, below, 91 of 360 is 25.28; the unlocked 100003 does not
    // count.
    EXPECT_EQ(percent("achievement7"), 50.56f);
    EXPECT_EQ(percent("achievement42"), 25.28f);

    for (int i = 0; i < 149; ++i) ConsumeablesAchievements::UpdateRewindsAchievements();
    // 149 of 150 rewinds must not round up to 100.
    EXPECT_EQ(percent("achievement31"), 99.33f);
    ConsumeablesAchievements::UpdateRewindsAchievements();
    EXPECT_EQ(percent("achievement31"), 100);

    for (int streak : {7, 1}) CardAchievements::UpdateCardStreakAchievements(streak);
    EXPECT_EQ(percent("achievement43"), 20);
}

}  // namespace
