/*
 * Translates a main level's challenge into the few plain values that a simulated player works
 * with. A table pairs challenge classes with a test and, where needed, masks of wanted suits and
 * ranks; OfLevel copies the entry for the level's challenge and fills in the target and the time.
 * Progress then counts cards by test and masks, and Race compares that count with the target.
 */
#include "levels/play/Goal.h"

#include <algorithm>
#include <map>
#include <typeindex>

#include "cardtable/CardRanks.h"
#include "challenges/AllOrNothingChallenges.h"
#include "challenges/ChallengeTable.h"
#include "challenges/CountingChallenges.h"
#include "challenges/StreakChallenges.h"
#include "challenges/TimedChallenges.h"

namespace levels {
namespace {

using enum Goal::Test;

// Ranks serve as bit numbers, as in Progress::Take. A wild card has rank 0, so it is no face card,
// yet ~kFaces includes it.
constexpr unsigned kFaces = Bit(11) | Bit(12) | Bit(13);

// A mask left out stays at all ones, so every suit or rank is wanted. Target and seconds differ by
// level and are not set here.
const std::map<std::type_index, Goal> kGoals = {
    {typeid(ChallengeRemoveCards), {InARow}},
    {typeid(ChallengeCardsAscending), {Ascending}},
    {typeid(ChallengeCardsDescending), {Descending}},
    {typeid(ChallengeCardsAlternatingColors), {AlternatingColors}},
    {typeid(ChallengeCardsSameColor), {SameColor}},
    {typeid(ChallengeCardsSameSuit), {SameSuit}},
    {typeid(ChallengeCardsSpades), {InARow, Bit(kSpades)}},
    {typeid(ChallengeCardsHearts), {InARow, Bit(kHearts)}},
    {typeid(ChallengeCardsDiamonds), {InARow, Bit(kDiamonds)}},
    {typeid(ChallengeCardsClubs), {InARow, Bit(kClubs)}},
    {typeid(ChallengeCardsNoSpades), {InARow, ~Bit(kSpades)}},
    {typeid(ChallengeCardsNoHearts), {InARow, ~Bit(kHearts)}},
    {typeid(ChallengeCardsNoDiamonds), {InARow, ~Bit(kDiamonds)}},
    {typeid(ChallengeCardsNoClubs), {InARow, ~Bit(kClubs)}},
    {typeid(ChallengeCardsFaces), {.test = InARow, .ranks = kFaces}},
    {typeid(ChallengeCardsWithoutFace), {.test = InARow, .ranks = ~kFaces}},
    {typeid(ChallengeFinishRaceTime), {Bronze}},
    {typeid(ChallengeRemoveCardsInSeconds), {InAll}},
    {typeid(ChallengeBlackCardsInSeconds), {InAll, ~kRed}},
    {typeid(ChallengeRedCardsInSeconds), {InAll, kRed}},
    {typeid(ChallengeFaceCardsInSeconds), {.test = InAll, .ranks = kFaces}},
    {typeid(ChallengeStreakInTime), {InARow}},
    {typeid(ChallengeNeverMissACard), {Bronze}},
    {typeid(ChallengeNeverTapWrongCard), {Bronze}},
    {typeid(ChallengeRemoveAllCards), {ClearBoard}},
    {typeid(ChallengeRemoveCardsAfterDealing), {BeforeAnyDraw}},
    {typeid(ChallengeStreakMultipleTimes), {PayingStreaks}},
    {typeid(ChallengeAcesWithinStreak), {.test = InOneStreak, .ranks = Bit(ranks::kAce)}},
    {typeid(ChallengeSameValueInStreak), {SameRankInOneStreak}},
    {typeid(ChallengeStreakBonusWithJockey), {PayingStreaks}},
};

}  // namespace

// A target below 1 is raised to 1, since a count of 0 would already meet it.
Goal Goal::OfLevel(int mainLevel) {
    const ChallengeData row = MakeChallengeRow(mainLevel);
    const Challenge& challenge = *row.challenge;
    // The lookup goes by the challenge's actual class. at() throws std::out_of_range for a class
    // without an entry, so a new challenge needs one in kGoals.
    Goal goal = kGoals.at(typeid(challenge));
    // An all-or-nothing challenge's number is a jockey level, which no board can help with.
    if (challenge.challengeType != Challenge::Type::Binary) goal.target = std::max(challenge.targetQuantity, 1);
    goal.seconds = challenge.availableTime;
    return goal;
}

}  // namespace levels
