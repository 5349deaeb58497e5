#pragma once

// The kinds that judge streaks. None of them can fail.

#include <array>
#include <vector>

#include "challenges/CardTraits.h"
#include "challenges/Challenge.h"

// --- A streak that was long enough to pay a bonus counts when it ends.

class PayingStreakChallenge : public Challenge {
public:
    void Init(bool isFinished) override;
    void SetCurrentStreakNum(int streakNum) override;

protected:
    using Challenge::Challenge;

private:
    virtual void PayingStreakEnded() = 0;

    bool playerHasStreak = false;
};

class ChallengeStreakMultipleTimes : public PayingStreakChallenge {
public:
    explicit ChallengeStreakMultipleTimes(int targetQuantity);

private:
    void PayingStreakEnded() override { CountTo(currentQuantity + 1); }
};

// Its target is a jockey level.
class ChallengeStreakBonusWithJockey : public PayingStreakChallenge {
public:
    explicit ChallengeStreakBonusWithJockey(int targetQuantity);

private:
    void PayingStreakEnded() override;
};

// --- Cards of one value since the last draw. A card counts with the streak report that follows it, and only with that
// one: rewinds and power-ups report the streak too, but bring no card. A rewound card no longer counts.

class ValuesInStreakChallenge : public Challenge {
public:
    void Init(bool isFinished) override;
    void CardMatched(const Card& card) override;
    void SetCurrentStreakNum(int streakNum) override;
    void CardRewound() override;
    void DrawCard() override;

protected:
    ValuesInStreakChallenge(std::string_view term, int targetQuantity, int lowestValue)
        : Challenge(Type::Quantity, term, targetQuantity), lowestValue(lowestValue) {}

private:
    void ForgetCards();

    int lowestValue;  // that counts
    int lastMatchedCard = CardTraits::kNone;
    std::array<int, 13> cardValueCounter{};  // from the two to the ace
    // One for each step of the streak since the last draw: the value that it counted, or none. A rewind takes back the
    // last; one that goes back past the draw finds none, as the draw has forgotten its cards already.
    std::vector<int> countedSteps;
};

struct ChallengeAcesWithinStreak : ValuesInStreakChallenge {
    explicit ChallengeAcesWithinStreak(int targetQuantity);
};
struct ChallengeSameValueInStreak : ValuesInStreakChallenge {
    explicit ChallengeSameValueInStreak(int targetQuantity);
};
