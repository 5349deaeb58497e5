/*
 * Runs the challenges that must be met before a countdown ends. The start of the race fixes
 * startTime from the device's clock, and later events either move a count or, for the finish-time
 * kind, compare the elapsed time with the allowance. The card kinds differ only in the rule they
 * pass to their shared base class, which counts the matched cards that satisfy it.
 */
#include "challenges/TimedChallenges.h"

#include "cardtable/Card.h"
#include "challenges/CardTraits.h"
#include "platform/Device.h"
#include "toolkit/CountdownHelper.h"

using namespace CardTraits;

void TimedChallenge::Init(bool isFinished) {
    Challenge::Init(isFinished);
    startTime = {};
}

void TimedChallenge::RaceStarted() {
    startTime = platform::device().TrustedNow();
    // The handler gets the same instant that is kept here, so the countdown and the check in
    // GotBronceMedal measure from one start.
    challengeHandler->StartTimer(startTime);
}

ChallengeFinishRaceTime::ChallengeFinishRaceTime(int availableTime)
    : TimedChallenge(Type::Time, "challengeFinishRaceTime", 0, availableTime) {}

void ChallengeFinishRaceTime::GotBronceMedal() {
    if (!IsOpen()) return;
    challengeHandler->UpdateUI();
    // The limit itself is too late: with 60 seconds allowed, 59 elapsed finishes the challenge and
    // 60 does not.
    if (WholeSeconds(platform::device().TrustedNow() - startTime) < availableTime) Finish();
}

ChallengeStreakInTime::ChallengeStreakInTime(int targetQuantity, int availableTime)
    : TimedChallenge(Type::QuantityAndTime, "challengeStreakInTime", targetQuantity, availableTime) {}

void CardsInSecondsChallenge::CardMatched(const Card& card) {
    // A card that fails the rule leaves the count as it is: for red cards, the run red, black, red
    // counts 2.
    if (counts(card)) CountTo(currentQuantity + 1);
}

ChallengeRemoveCardsInSeconds::ChallengeRemoveCardsInSeconds(int targetQuantity, int availableTime)
    : CardsInSecondsChallenge("challengeRemoveCardsInSeconds", targetQuantity, availableTime,
                              [](const Card&) { return true; }) {}

ChallengeBlackCardsInSeconds::ChallengeBlackCardsInSeconds(int targetQuantity, int availableTime)
    : CardsInSecondsChallenge("challengeBlackCardsInSeconds", targetQuantity, availableTime,
                              [](const Card& card) { return IsBlack(card.suit); }) {}

ChallengeRedCardsInSeconds::ChallengeRedCardsInSeconds(int targetQuantity, int availableTime)
    : CardsInSecondsChallenge("challengeRedCardsInSeconds", targetQuantity, availableTime,
                              [](const Card& card) { return IsRed(card.suit); }) {}

ChallengeFaceCardsInSeconds::ChallengeFaceCardsInSeconds(int targetQuantity, int availableTime)
    : CardsInSecondsChallenge("challengeFaceCardsInSeconds", targetQuantity, availableTime,
                              [](const Card& card) { return IsFace(card.value); }) {}
