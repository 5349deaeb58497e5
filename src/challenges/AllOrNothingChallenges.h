/*
 * Each kind maps a few race events to winning, losing or counting. Since the first decision
 * stands, a slip after the bronze medal no longer costs the challenge.
 */
#pragma once

// The kinds that one event wins, and most of which one slip loses.

#include "challenges/Challenge.h"

struct ChallengeNeverMissACard : Challenge {
    ChallengeNeverMissACard() : Challenge(Type::Binary, "challengeNeverMissACard") {}

    void CardMissed() override { Fail(); }
    void GotBronceMedal() override { Finish(); }
};

struct ChallengeNeverTapWrongCard : Challenge {
    ChallengeNeverTapWrongCard() : Challenge(Type::Binary, "challengeNeverTapWrongCard") {}

    void WrongCardSelected() override { Fail(); }
    void GotBronceMedal() override { Finish(); }
};

// Has no losing event of its own; it simply stays open until the board is cleared.
struct ChallengeRemoveAllCards : Challenge {
    ChallengeRemoveAllCards() : Challenge(Type::Binary, "challengeRemoveAllCards") {}

    void AllCardsRemoved() override { Finish(); }
};

struct ChallengeRemoveCardsAfterDealing : Challenge {
    explicit ChallengeRemoveCardsAfterDealing(int targetQuantity)
        : Challenge(Type::Quantity, "challengeRemoveCardsAfterDealing", targetQuantity) {}

    // With a target of 5, five matches without a draw win, while a draw after the third loses.
    void CardMatched(const Card& /*card*/) override { CountTo(currentQuantity + 1); }
    void DrawCard() override { Fail(); }
};
