/*
 * Counts cards in a row towards a target. While the challenge is open, CardMatched passes each
 * card to the subclass's CountWith, and CountTo takes the new length. FittingCardsChallenge judges
 * a card alone, while the value and suit runs compare it with the last one, which they keep
 * themselves. The classes at the end differ only in term and rule, a lambda without captures, as
 * Rule is a plain function pointer.
 */
#include "challenges/CountingChallenges.h"

#include "cardtable/Card.h"

using namespace CardTraits;

// The same object serves race after race, so the last card of an earlier race must not join on to
// the first of this one.
void CountingChallenge::Init(bool isFinished) {
    Challenge::Init(isFinished);
    ForgetLastCard();
}

void CountingChallenge::CardMatched(const Card& card) {
    if (IsOpen()) CountTo(CountWith(card));
}

void CountingChallenge::DrawCard() {
    // Done even when the challenge is no longer open, unlike the counting in CardMatched. With the
    // last card forgotten too, the next card of a run starts again at 1.
    currentQuantity = 0;
    ForgetLastCard();
    challengeHandler->UpdateUI();
}

int FittingCardsChallenge::CountWith(const Card& card) {
    // With spades asked for, spade, spade, heart, spade gives 1, 2, 0, 1.
    return fits(card) ? currentQuantity + 1 : 0;
}

ValueRunChallenge::ValueRunChallenge(std::string_view term, int targetQuantity, Rule follows)
    : CountingChallenge(term, targetQuantity), follows(follows) {
    // An inherited member, so it cannot stand in the initializer list.
    usesSilvers = true;
}

int ValueRunChallenge::CountWith(const Card& card) {
    // Each card becomes the last one, even one that breaks the row. Ascending, a 4, a 5, a silver
    // 6 and a 7 give 1, 2, 2, 3: the horseshoe adds nothing, but the 7 follows its value.
    const int last = std::exchange(lastCardValue, card.value);
    if (last == kNone || !follows(last, card.value)) return 1;
    return card.suit == kSilverHorseshoe ? currentQuantity : currentQuantity + 1;
}

int SuitRunChallenge::CountWith(const Card& card) {
    const int last = std::exchange(lastCardSuit, card.suit);
    // A card that breaks the row is the first of the next: for one suit, heart, heart, club, club
    // gives 1, 2, 1, 2.
    return last != kNone && follows(last, card.suit) ? currentQuantity + 1 : 1;
}

ChallengeRemoveCards::ChallengeRemoveCards(int targetQuantity)
    : FittingCardsChallenge("challengeRemoveCards", targetQuantity, [](const Card&) { return true; }) {}

ChallengeCardsSpades::ChallengeCardsSpades(int targetQuantity)
    : FittingCardsChallenge("challengeCardsSpades", targetQuantity,
                            [](const Card& card) { return card.suit == kSpades; }) {}

ChallengeCardsHearts::ChallengeCardsHearts(int targetQuantity)
    : FittingCardsChallenge("challengeCardsHearts", targetQuantity,
                            [](const Card& card) { return card.suit == kHearts; }) {}

ChallengeCardsDiamonds::ChallengeCardsDiamonds(int targetQuantity)
    : FittingCardsChallenge("challengeCardsDiamonds", targetQuantity,
                            [](const Card& card) { return card.suit == kDiamonds; }) {}

ChallengeCardsClubs::ChallengeCardsClubs(int targetQuantity)
    : FittingCardsChallenge("challengeCardsClubs", targetQuantity,
                            [](const Card& card) { return card.suit == kClubs; }) {}

ChallengeCardsNoSpades::ChallengeCardsNoSpades(int targetQuantity)
    : FittingCardsChallenge("challengeCardsNoSpades", targetQuantity,
                            [](const Card& card) { return card.suit != kSpades; }) {}

ChallengeCardsNoHearts::ChallengeCardsNoHearts(int targetQuantity)
    : FittingCardsChallenge("challengeCardsNoHearts", targetQuantity,
                            [](const Card& card) { return card.suit != kHearts; }) {}

ChallengeCardsNoDiamonds::ChallengeCardsNoDiamonds(int targetQuantity)
    : FittingCardsChallenge("challengeCardsNoDiamonds", targetQuantity,
                            [](const Card& card) { return card.suit != kDiamonds; }) {}

ChallengeCardsNoClubs::ChallengeCardsNoClubs(int targetQuantity)
    : FittingCardsChallenge("challengeCardsNoClubs", targetQuantity,
                            [](const Card& card) { return card.suit != kClubs; }) {}

ChallengeCardsFaces::ChallengeCardsFaces(int targetQuantity)
    : FittingCardsChallenge("challengeCardsFaces", targetQuantity,
                            [](const Card& card) { return IsFace(card.value); }) {}

ChallengeCardsWithoutFace::ChallengeCardsWithoutFace(int targetQuantity)
    : FittingCardsChallenge("challengeCardsWithoutFace", targetQuantity,
                            [](const Card& card) { return !IsFace(card.value); }) {}

// The ace is the highest value, so king to ace is a plain step, and the second test lets the row
// go on to the two: queen, king, ace, two gives 4.
ChallengeCardsAscending::ChallengeCardsAscending(int targetQuantity)
    : ValueRunChallenge("challengeCardsAscending", targetQuantity,
                        [](int last, int value) { return value == last + 1 || (last == kAce && value == kTwo); }) {}

ChallengeCardsDescending::ChallengeCardsDescending(int targetQuantity)
    : ValueRunChallenge("challengeCardsDescending", targetQuantity,
                        [](int last, int value) { return value == last - 1 || (last == kTwo && value == kAce); }) {}

ChallengeCardsAlternatingColors::ChallengeCardsAlternatingColors(int targetQuantity)
    : SuitRunChallenge("challengeCardsAlternatingColors", targetQuantity, [](int last, int suit) {
          // Both colours are tested by name, so a suit that was neither would break the row.
          return (IsBlack(last) && IsRed(suit)) || (IsRed(last) && IsBlack(suit));
      }) {}

ChallengeCardsSameColor::ChallengeCardsSameColor(int targetQuantity)
    : SuitRunChallenge("challengeCardsSameColor", targetQuantity, [](int last, int suit) {
          return (IsRed(last) && IsRed(suit)) || (IsBlack(last) && IsBlack(suit));
      }) {}

ChallengeCardsSameSuit::ChallengeCardsSameSuit(int targetQuantity)
    : SuitRunChallenge("challengeCardsSameSuit", targetQuantity, [](int last, int suit) { return suit == last; }) {}
