#pragma once

// The kinds that ask for so many cards in a row. A draw from the stock ends the row; none of them can fail.

#include "challenges/CardTraits.h"
#include "challenges/Challenge.h"

class CountingChallenge : public Challenge {
public:
    void Init(bool isFinished) override;
    void CardMatched(const Card& card) override;
    // Also after a success, which is when the badge changes to the trophy alone.
    void DrawCard() override;

protected:
    CountingChallenge(std::string_view term, int targetQuantity) : Challenge(Type::Quantity, term, targetQuantity) {}

private:
    // The length of the row once the card has been taken.
    virtual int CountWith(const Card& card) = 0;
    virtual void ForgetLastCard() {}
};

// --- Every card is judged alone; one that does not fit leaves an empty row.

class FittingCardsChallenge : public CountingChallenge {
protected:
    using Rule = bool (*)(const Card& card);
    FittingCardsChallenge(std::string_view term, int targetQuantity, Rule fits)
        : CountingChallenge(term, targetQuantity), fits(fits) {}

private:
    int CountWith(const Card& card) override;

    Rule fits;
};

struct ChallengeRemoveCards : FittingCardsChallenge {
    explicit ChallengeRemoveCards(int targetQuantity);
};
struct ChallengeCardsSpades : FittingCardsChallenge {
    explicit ChallengeCardsSpades(int targetQuantity);
};
struct ChallengeCardsHearts : FittingCardsChallenge {
    explicit ChallengeCardsHearts(int targetQuantity);
};
struct ChallengeCardsDiamonds : FittingCardsChallenge {
    explicit ChallengeCardsDiamonds(int targetQuantity);
};
struct ChallengeCardsClubs : FittingCardsChallenge {
    explicit ChallengeCardsClubs(int targetQuantity);
};
struct ChallengeCardsNoSpades : FittingCardsChallenge {
    explicit ChallengeCardsNoSpades(int targetQuantity);
};
struct ChallengeCardsNoHearts : FittingCardsChallenge {
    explicit ChallengeCardsNoHearts(int targetQuantity);
};
struct ChallengeCardsNoDiamonds : FittingCardsChallenge {
    explicit ChallengeCardsNoDiamonds(int targetQuantity);
};
struct ChallengeCardsNoClubs : FittingCardsChallenge {
    explicit ChallengeCardsNoClubs(int targetQuantity);
};
struct ChallengeCardsFaces : FittingCardsChallenge {
    explicit ChallengeCardsFaces(int targetQuantity);
};
struct ChallengeCardsWithoutFace : FittingCardsChallenge {
    explicit ChallengeCardsWithoutFace(int targetQuantity);
};

// --- Each value must follow the last one, or else it starts a new row. A silver horseshoe bridges a gap without
// counting.

class ValueRunChallenge : public CountingChallenge {
protected:
    using Rule = bool (*)(int last, int value);
    ValueRunChallenge(std::string_view term, int targetQuantity, Rule follows);

private:
    int CountWith(const Card& card) override;
    void ForgetLastCard() override { lastCardValue = CardTraits::kNone; }

    Rule follows;
    int lastCardValue = CardTraits::kNone;
};

struct ChallengeCardsAscending : ValueRunChallenge {
    explicit ChallengeCardsAscending(int targetQuantity);
};
struct ChallengeCardsDescending : ValueRunChallenge {
    explicit ChallengeCardsDescending(int targetQuantity);
};

// --- Each suit must follow the last one, or else it starts a new row.

class SuitRunChallenge : public CountingChallenge {
protected:
    using Rule = bool (*)(int last, int suit);
    SuitRunChallenge(std::string_view term, int targetQuantity, Rule follows)
        : CountingChallenge(term, targetQuantity), follows(follows) {}

private:
    int CountWith(const Card& card) override;
    void ForgetLastCard() override { lastCardSuit = CardTraits::kNone; }

    Rule follows;
    int lastCardSuit = CardTraits::kNone;
};

struct ChallengeCardsAlternatingColors : SuitRunChallenge {
    explicit ChallengeCardsAlternatingColors(int targetQuantity);
};
struct ChallengeCardsSameColor : SuitRunChallenge {
    explicit ChallengeCardsSameColor(int targetQuantity);
};
struct ChallengeCardsSameSuit : SuitRunChallenge {
    explicit ChallengeCardsSameSuit(int targetQuantity);
};
