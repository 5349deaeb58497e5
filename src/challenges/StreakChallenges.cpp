/*
 * Judges streaks from the numbers reported through SetCurrentStreakNum. The paying kinds wait for
 * a streak of at least five to fall to zero. The value kinds pair each matched card with the
 * report after it and keep a list of steps, so that CardRewound can undo exactly the last one.
 */
#include "challenges/StreakChallenges.h"

#include <algorithm>

#include "cardtable/Card.h"
#include "profile/UserData.h"

using namespace CardTraits;

void PayingStreakChallenge::Init(bool isFinished) {
    Challenge::Init(isFinished);
    playerHasStreak = false;
}

void PayingStreakChallenge::SetCurrentStreakNum(int streakNum) {
    constexpr int kShortestPayingStreak = 5;
    // Reports of 1 to 4 change nothing: 5, 4, 0 still counts as a paying streak, while 4, 0 does
    // not.
    if (streakNum >= kShortestPayingStreak) {
        playerHasStreak = true;
    } else if (streakNum == 0 && playerHasStreak) {
        playerHasStreak = false;
        PayingStreakEnded();
    }
}

ChallengeStreakMultipleTimes::ChallengeStreakMultipleTimes(int targetQuantity)
    : PayingStreakChallenge(Type::Quantity, "challengeStreakMultipleTimes", targetQuantity) {}

ChallengeStreakBonusWithJockey::ChallengeStreakBonusWithJockey(int targetQuantity)
    : PayingStreakChallenge(Type::Binary, "challengeStreakBonusWithJockey", targetQuantity) {}

void ChallengeStreakBonusWithJockey::PayingStreakEnded() {
    // The level is read when the streak ends, not when the race starts.
    if (UserData::GetJockeyLevel() >= targetQuantity) Finish();
}

void ValuesInStreakChallenge::Init(bool isFinished) {
    Challenge::Init(isFinished);
    ForgetCards();
}

void ValuesInStreakChallenge::CardMatched(const Card& card) {
    lastMatchedCard = card.value;
}

void ValuesInStreakChallenge::SetCurrentStreakNum(int streakNum) {
    // Taken out at once, so that a second report cannot count the same card again.
    const int value = std::exchange(lastMatchedCard, kNone);
    // Only a longer streak has a new step: a rewind, a draw or the emptied board reports a shorter one.
    if (streakNum <= std::ssize(countedSteps)) return;
    const bool counts = value >= lowestValue && value <= kAce;
    // A value that does not count still gets an entry, as kNone; without it a rewind would take
    // back the wrong step.
    countedSteps.push_back(counts ? value : kNone);
    if (!counts) return;
    ++cardValueCounter.at(value - kTwo);
    // The best value's tally is the quantity: 7, king, 7 gives 1, 1, 2, and rewinding the last 7
    // gives 1 again.
    CountTo(std::ranges::max(cardValueCounter));
}

void ValuesInStreakChallenge::CardRewound() {
    if (countedSteps.empty()) return;
    const int value = countedSteps.back();
    countedSteps.pop_back();
    if (value == kNone) return;
    --cardValueCounter.at(value - kTwo);
    CountTo(std::ranges::max(cardValueCounter));
}

void ValuesInStreakChallenge::DrawCard() {
    ForgetCards();
    CountTo(0);
}

void ValuesInStreakChallenge::ForgetCards() {
    lastMatchedCard = kNone;
    cardValueCounter = {};
    countedSteps.clear();
}

// With the ace as the lowest value and also the upper limit, nothing else counts.
ChallengeAcesWithinStreak::ChallengeAcesWithinStreak(int targetQuantity)
    : ValuesInStreakChallenge("challengeAcesWithinStreak", targetQuantity, kAce) {}

ChallengeSameValueInStreak::ChallengeSameValueInStreak(int targetQuantity)
    : ValuesInStreakChallenge("challengeSameValueInStreak", targetQuantity, kTwo) {}
