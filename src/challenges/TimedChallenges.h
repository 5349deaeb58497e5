#pragma once

// The kinds that run against a countdown from the start of the race, and fail when it ends.

#include "challenges/Challenge.h"

class TimedChallenge : public Challenge {
public:
    void Init(bool isFinished) override;
    void RaceStarted() override;
    void TimerDone() override { Fail(); }

protected:
    using Challenge::Challenge;

    DateTime startTime;
};

// The bronze medal in time.
class ChallengeFinishRaceTime : public TimedChallenge {
public:
    explicit ChallengeFinishRaceTime(int availableTime);

    void GotBronceMedal() override;
};

// The count follows the streak, down as well as up.
class ChallengeStreakInTime : public TimedChallenge {
public:
    ChallengeStreakInTime(int targetQuantity, int availableTime);

    void SetCurrentStreakNum(int streakNum) override { CountTo(streakNum); }
};

// --- So many cards of a sort, whatever comes between them.

class CardsInSecondsChallenge : public TimedChallenge {
public:
    void CardMatched(const Card& card) override;

protected:
    using Rule = bool (*)(const Card& card);
    CardsInSecondsChallenge(std::string_view term, int targetQuantity, int availableTime, Rule counts)
        : TimedChallenge(Type::QuantityAndTime, term, targetQuantity, availableTime), counts(counts) {}

private:
    Rule counts;
};

struct ChallengeRemoveCardsInSeconds : CardsInSecondsChallenge {
    ChallengeRemoveCardsInSeconds(int targetQuantity, int availableTime);
};
struct ChallengeBlackCardsInSeconds : CardsInSecondsChallenge {
    ChallengeBlackCardsInSeconds(int targetQuantity, int availableTime);
};
struct ChallengeRedCardsInSeconds : CardsInSecondsChallenge {
    ChallengeRedCardsInSeconds(int targetQuantity, int availableTime);
};
struct ChallengeFaceCardsInSeconds : CardsInSecondsChallenge {
    ChallengeFaceCardsInSeconds(int targetQuantity, int availableTime);
};
