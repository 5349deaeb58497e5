/*
 * Builds the row of a main level: a new challenge object and its reward in trophies. The challenge
 * comes from a fixed cycle of thirty makers, the reward from a list of steps. Fixed and Rising
 * give the makers one signature, so that plain function pointers can hold both; Rising looks up
 * its target by level in a step list as well.
 */
#include "challenges/ChallengeTable.h"

#include <span>

#include "challenges/AllOrNothingChallenges.h"
#include "challenges/CountingChallenges.h"
#include "challenges/StreakChallenges.h"
#include "challenges/TimedChallenges.h"

namespace {

// A value that holds from a level on, until the next step.
struct Step {
    int fromLevel, value;
};

// The steps must stand in rising order, as ValueAt keeps the last match. Level 15 gives 2
// trophies, level 16 gives 3.
constexpr Step kTrophies[] = {{1, 1},  {10, 2},  {16, 3},  {31, 4},  {43, 5},   {49, 6},   {64, 7},   {70, 8},
                              {73, 9}, {79, 10}, {85, 11}, {91, 12}, {100, 14}, {106, 16}, {121, 18}, {127, 20}};
constexpr Step kCardsInARow[] = {{1, 8}, {91, 10}};
// Read at every thirtieth level: 30, 60 and 90 ask for 3, 120 to 180 for 4, and 210 onwards for 5.
constexpr Step kJockeyLevels[] = {{1, 3}, {120, 4}, {210, 5}};

// A level before the first step gets 0.
int ValueAt(std::span<const Step> steps, int levelID) {
    int value = 0;
    for (const Step& step : steps) {
        if (step.fromLevel <= levelID) value = step.value;
    }
    return value;
}

template <class Kind, int... parameters>
std::shared_ptr<Challenge> Fixed(int /*levelID*/) {
    return std::make_shared<Kind>(parameters...);
}

template <class Kind, const auto& targets>
std::shared_ptr<Challenge> Rising(int levelID) {
    return std::make_shared<Kind>(ValueAt(targets, levelID));
}

// The levels take these in turn, over and over. The numbers are the target and the seconds.
constexpr std::array<std::shared_ptr<Challenge> (*)(int levelID), 30> kCycle{
    Rising<ChallengeRemoveCards, kCardsInARow>,
    Fixed<ChallengeFinishRaceTime, 60>,
    Fixed<ChallengeCardsAscending, 5>,
    Fixed<ChallengeRemoveCardsInSeconds, 10, 30>,
    Fixed<ChallengeCardsDescending, 5>,
    Fixed<ChallengeBlackCardsInSeconds, 7, 30>,
    Fixed<ChallengeCardsAlternatingColors, 5>,
    Fixed<ChallengeRedCardsInSeconds, 7, 30>,
    Fixed<ChallengeCardsSameColor, 5>,
    Fixed<ChallengeFaceCardsInSeconds, 5, 30>,
    Fixed<ChallengeCardsDiamonds, 4>,
    Fixed<ChallengeCardsSameSuit, 4>,
    Fixed<ChallengeCardsClubs, 4>,
    Fixed<ChallengeNeverMissACard>,
    Fixed<ChallengeCardsFaces, 5>,
    Fixed<ChallengeCardsHearts, 4>,
    Fixed<ChallengeNeverTapWrongCard>,
    Fixed<ChallengeCardsWithoutFace, 8>,
    Fixed<ChallengeRemoveAllCards>,
    Fixed<ChallengeCardsSpades, 4>,
    Fixed<ChallengeRemoveCardsAfterDealing, 6>,
    Fixed<ChallengeStreakMultipleTimes, 3>,
    Fixed<ChallengeCardsNoSpades, 6>,
    Fixed<ChallengeAcesWithinStreak, 2>,
    Fixed<ChallengeCardsNoHearts, 6>,
    Fixed<ChallengeStreakInTime, 6, 30>,
    Fixed<ChallengeCardsNoClubs, 6>,
    Fixed<ChallengeSameValueInStreak, 3>,
    Fixed<ChallengeCardsNoDiamonds, 6>,
    Rising<ChallengeStreakBonusWithJockey, kJockeyLevels>,
};

// Levels count from 1: level 1 takes place 1, level 2 place 0, level 3 place 2, level 30 place 29,
// and level 31 place 0 again.
size_t PlaceInCycle(int levelID) {
    // The first two levels have theirs the other way round.
    return levelID <= 2 ? 2 - levelID : (levelID - 1) % kCycle.size();
}

}  // namespace

ChallengeData MakeChallengeRow(int levelID) {
    return {kCycle.at(PlaceInCycle(levelID))(levelID), ValueAt(kTrophies, levelID)};
}
