#pragma once

#include <string>
#include <string_view>

#include "challenges/ChallengeHandler.h"

// A level's side goal. It follows the events of a race through its hooks and reports to the service when it is reached
// or out of reach. The object lasts for the run; Init starts it anew for each race.
class Challenge {
public:
    using Type = ChallengeHandler::ChallengeType;

    Type challengeType;
    std::string description;
    int targetQuantity;
    int availableTime;  // seconds
    int currentQuantity = 0;
    bool usesSilvers = false;  // silver horseshoes are fed to CardMatched too
    ChallengeHandler* challengeHandler = nullptr;
    bool challengeFinished = false;  // in this race or an earlier one
    bool challengeFailed = false;

    virtual ~Challenge() = default;

    // Resets what all kinds have; a kind with more state extends it.
    virtual void Init(bool isFinished);
    virtual void CardMatched(const Card& /*card*/) {}
    virtual void RaceStarted() {}
    virtual bool RaceFinished() { return false; }
    virtual void CardMissed() {}
    virtual void WrongCardSelected() {}
    virtual void AllCardsRemoved() {}
    virtual void SetCurrentStreakNum(int /*streakNum*/) {}
    // A match or a power-up card is taken back; the shorter streak is reported next.
    virtual void CardRewound() {}
    virtual void DrawCard() {}
    virtual void GotBronceMedal() {}
    virtual void TimerDone() {}

protected:
    // In the term, $x is the target (the time, for a kind that has only that) and $y the time.
    Challenge(Type type, std::string_view term, int targetQuantity = 0, int availableTime = 0);

    bool IsOpen() const { return !challengeFinished && !challengeFailed; }
    // These three do nothing once the challenge is decided.
    void CountTo(int quantity);  // shows the count, and finishes at the target
    void Finish();
    void Fail();
};
