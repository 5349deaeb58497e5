/*
 * Drives ChallengeHandler with scripted races instead of a card table. Arm picks a level and
 * starts its race, then Play turns words such as "14s" or "draw" into the calls that the handler
 * expects, and the tests read the challenge's flags, the trophies and the saved progress. Arm has
 * to come before Play, because a move may use the current challenge and the running streak belongs
 * to one race. Tables of races and rows carry most of the cases.
 */
#include <set>

#include "cardtable/Card.h"
#include "cardtable/GameCore.h"
#include "challenges/Challenge.h"
#include "engine/text/Strings.h"
#include "map/LevelSelection.h"
#include "profile/PlayerPrefsKeys.h"
#include "profile/UserData.h"
#include "support/GameTest.h"

namespace {

class Challenges : public EngineTest {
protected:
    Challenges() {
        UserData::Init();
        UserData::LoadPlayerProgress();
    }

    // Starts a fresh attempt even at a level already played, with the streak back at zero. The
    // level goes to GameCore as well as to the service, so that both name the same one.
    Challenge& Arm(int levelID) {
        GameCore::levelID = levelID;
        service.SelectChallenge(levelID);
        service.RaceStarted();
        streak = 0;
        return *service.currentChallenge;
    }

    // Feeds a move as the card table does. A card is its value and s, h, d, c, or p for a silver horseshoe.
    void Play(const std::string& move) {
        if (move == "draw") {
            // The handler hears of the streak's end before it hears of the draw. A rewind goes the
            // other way round: first the card is taken back, then the streak is lowered by one.
            service.SetCurrentStreakNum(streak = 0);
            service.DrawCard();
        } else if (move == "rewind") {
            service.CardRewound();
            service.SetCurrentStreakNum(--streak);
        } else if (move == "wild") {
            // A wild card lengthens the streak but is not reported as a matched card, so it brings
            // no value or suit to the rules that count those.
            service.SetCurrentStreakNum(++streak);
        } else if (move == "miss") {
            service.CardMissed();
        } else if (move == "wrong") {
            service.WrongCardSelected();
        } else if (move == "bronze") {
            service.GotBronceMedal();
        } else if (move == "clear") {
            service.AllCardsRemoved();
        } else if (move == "timeout") {
            service.currentChallenge->TimerDone();
        } else {
            Card card;
            // stoi stops at the first character that is not a digit, so "14s" gives 14 and the
            // last character is left for the suit.
            card.value = std::stoi(move);
            // The position in the string is the suit number: s is 1, h 2, d 3, c 4 and p 6.
            card.suit = int(std::string_view(" shdc p").find(move.back()));
            // A silver horseshoe reaches CardMatched only in a challenge that uses silvers, yet it
            // raises the streak in either case.
            if (move.back() != 'p' || service.currentChallenge->usesSilvers) service.CardMatched(card);
            service.SetCurrentStreakNum(++streak);
        }
    }

    ChallengeHandler service;
    int streak = 0;
};

// Each race is decided by its last move and not before, and its earlier moves are the near misses of its rule.
TEST_F(Challenges, EveryKindIsDecidedByItsOwnRule) {
    const std::string five = "2s 3s 4s 5s 6s ";
    // Level 2 asks for 8 cards in a row. Its first run stops at 7; after the draw come 5 cards,
    // then 7p and a wild, which neither count nor break the run, then 3 more, and 5 + 3 = 8. Level
    // 4 asks for 10 cards whatever is drawn between them, so 5, a draw and 5 more win it.
    const struct {
        int level;
        std::string moves;
        bool won = true;
    } races[] = {
        {1, "draw wrong bronze"},
        {1, "2s timeout", false},
        {2, five + "7s 8s draw " + five + "7p wild 7s 8s 9s"},
        {3, "5s 6s 9p 10s 11s 12s draw 13s 14s 2s 3p 4s 5s"},
        {4, five + "draw " + five},
        {5, "5s 4s 3s 0s 3s 2s 14s 13s 12s"},
        {6, "2s 3h 4c draw 5d " + five},
        {7, "2h 3s 4d 5c 6s 7h 8s 9d 10c"},
        {8, "2h 3s 4d 5c 2h 2h 2h draw 2d 2d"},
        {9, "2h 3d 4h 5d 6s 7c 8s 9c 10c"},
        {10, "11s 14s 12s 10s draw 13s 11s 11s"},
        {10, "11s timeout", false},
        {11, "2d 2d 2d 2h 2d 2d 2d 2d"},
        {12, "2d 2d 2d 2h 2h 2h 2h"},
        {13, "2c 2c 2c 2s 2c 2c 2c 2c"},
        {14, "wrong draw bronze"},
        {14, "miss", false},
        {15, "11s 12s 13s 11s 14s 11s 12s 13s 12s 11s"},
        {16, "2h 2h 2h 2d 2h 2h 2h 2h"},
        {17, "miss bronze"},
        {17, "wrong", false},
        {18, five + "7s 8s 11s 14s " + five + "7s 10s"},
        {19, "bronze clear"},
        {20, "2s 2s 2s 2c 2s 2s 2s 2s"},
        {21, five + "7s"},
        {21, five + "draw", false},
        {22, five + "draw 2s 3s 4s 5s draw " + five + "rewind draw " + five + "7s draw"},
        {23, "2h 2s 2h 2d 2c 2h 2d 2c"},
        {24, "14s draw 5s 14s 2p wild rewind rewind 13s 14h"},
        {25, "2s 2h 2s 2d 2c 2s 2d 2c"},
        {26, five + "draw " + five + "rewind wild 7s"},
        {27, "2s 2c 2s 2d 2h 2s 2d 2h"},
        {28, "7s 7h draw wild 0s 7s 8p wild rewind 8s 7h 8h 7d"},
        {29, "2s 2d 2s 2c 2h 2s 2c 2h"},
        {30, "2s 3s 4s 5s draw " + five + "draw"},
    };
    Settings::SetInt(PlayerPrefsKeys::PlayerLevel, 3);
    for (const auto& race : races) {
        SCOPED_TRACE(std::to_string(race.level) + ": " + race.moves);
        // Levels 1, 10, 14, 17 and 21 are won first and lost later. Without the reset the earlier
        // win would still be on record when the loss is checked.
        service.ResetAllChallenges();
        const Challenge& challenge = Arm(race.level);
        for (const std::string& move : engine::Split(race.moves, ' ')) {
            // The run in `five` ends in a space, so a race that ends with it can leave an empty
            // last piece, on which stoi would throw.
            if (move.empty()) continue;
            EXPECT_FALSE(challenge.challengeFinished || challenge.challengeFailed) << "decided before " << move;
            Play(move);
        }
        EXPECT_EQ(challenge.challengeFinished, race.won);
        EXPECT_EQ(challenge.challengeFailed, !race.won);
        EXPECT_EQ(service.IsChallengeFinished(race.level), race.won);
    }
}

TEST_F(Challenges, ARewoundCardNoLongerCountsForItsValue) {
    const int aces = 24, sameValue = 28;
    // A rewind takes back the latest move, whatever it was: after "14s wild" it removes the wild,
    // so the ace stays and 14h makes 2. For equal values the best one counts: in the last race
    // both nines are taken back and 9d makes one nine, but the two sevens still give 2.
    const struct {
        int level;
        std::string moves;
        int count;
    } races[] = {
        {aces, "14s rewind 14h", 1},
        {aces, "14s 5s rewind rewind 14h", 1},
        {aces, "14s wild rewind 14h", 2},
        {sameValue, "7s 7h 8s rewind rewind 7d", 2},
        {sameValue, "7s 7h 9s 9h rewind rewind 9d", 2},
    };
    for (const auto& race : races) {
        SCOPED_TRACE(race.moves);
        service.ResetAllChallenges();
        const Challenge& challenge = Arm(race.level);
        for (const std::string& move : engine::Split(race.moves, ' ')) Play(move);
        EXPECT_EQ(challenge.currentQuantity, race.count);
        EXPECT_EQ(challenge.challengeFinished, race.count == challenge.targetQuantity);
    }
}

// Level 1 needs the medal in less than 60 seconds: 60 is too late and 59.9 is in time. The second
// attempt wins although 119.9 seconds have gone by altogether, so the time runs from its own
// start. Five cards and a draw win level 30 in the table of races, where PlayerLevel is set to 3,
// but not here, where it is left alone.
TEST_F(Challenges, ALateMedalOrALowJockeyDoesNotWin) {
    Arm(1);
    clock().Advance(TimeSpan::FromSeconds(60));
    Play("bronze");
    Arm(30);
    for (const char* move : {"2s", "3s", "4s", "5s", "6s", "draw"}) Play(move);
    EXPECT_EQ(service.GetTrophyQuantity(), 0);

    Arm(1);
    clock().Advance(TimeSpan::FromSeconds(59.9));
    Play("bronze");
    EXPECT_EQ(service.GetTrophyQuantity(), 1);
}

TEST_F(Challenges, AFailureLastsForTheRaceAndASuccessForGood) {
    Arm(14);
    Play("miss");
    Play("bronze");
    EXPECT_EQ(service.GetTrophyQuantity(), 0);

    Arm(14);
    Play("bronze");
    // The exchange puts -1 back after reading, so that the third attempt can show that a challenge
    // already won does not ask for the animation again.
    EXPECT_EQ(std::exchange(LevelSelection::showChallengeCompletedAnimation, -1), 14);

    Arm(14);
    Play("bronze");
    EXPECT_EQ(LevelSelection::showChallengeCompletedAnimation, -1);
    EXPECT_EQ(Settings::GetString(PlayerPrefsKeys::FinishedChallenges), "14;");
}

// Rules come back at higher levels with larger rewards: the 60 second medal pays 1 trophy at level
// 1 and 4 at level 32. The first 30 levels all differ in their text, and 612 is the last level
// there is.
TEST_F(Challenges, TheTableRisesWithTheLevels) {
    const struct {
        int level;
        const char* text;
        int trophies;
    } rows[] = {
        {1, "within 60 seconds", 1},
        {2, "8 cards in a row", 1},
        {4, "10 cards in the first 30", 1},
        {32, "within 60 seconds", 4},
        {61, "8 cards in a row", 6},
        {90, "level 3", 11},
        {91, "10 cards in a row", 12},
        {120, "level 4", 16},
        {180, "level 4", 20},
        {210, "level 5", 20},
        {612, "4 cards of the same suit", 20},
    };
    for (const auto& row : rows) {
        EXPECT_TRUE(engine::Contains(service.GetChallenge(row.level).description, row.text)) << row.level;
        EXPECT_EQ(service.GetRewardAmount(row.level), row.trophies) << row.level;
    }
    std::set<std::string> texts;
    for (int level = 1; level <= 30; ++level) texts.insert(service.GetChallenge(level).description);
    EXPECT_EQ(texts.size(), 30u);
    EXPECT_EQ(service.GetRewardAmount(100001), 0);
    EXPECT_THROW(service.GetChallenge(613), std::out_of_range);
}

TEST_F(Challenges, TrophiesOpenTheBonusLevels) {
    // The pairs sit on both sides of a threshold: 9 trophies open nothing and 10 open the first
    // module, 559 give 15 and 560 give 16.
    for (auto [trophies, open] : {std::pair{9, 0}, {10, 1}, {559, 15}, {560, 16}, {2819, 35}}) {
        EXPECT_EQ(service.GetMaxUnlockedModuleID(trophies), open) << trophies;
    }
    service.CompleteAllChallenges();
    // Level 700 lies beyond the last one, so the count of finished challenges has to stay at 612.
    UserData::finishedChallenges.push_back(700);
    EXPECT_EQ(service.GetTrophyQuantity(), 10740);
    EXPECT_EQ(service.GetAmountOfFinishedChallenges(), 612);
    // Given -1, the service goes by the trophies the player has earned, here 10740.
    EXPECT_EQ(service.GetMaxUnlockedModuleID(-1), 36);
}

}  // namespace
