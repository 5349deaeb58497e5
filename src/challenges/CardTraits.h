#pragma once

// What the challenges ask about a card's suit and value.
namespace CardTraits {

constexpr int kNone = -1;  // no card yet
constexpr int kSpades = 1, kHearts = 2, kDiamonds = 3, kClubs = 4, kSilverHorseshoe = 6;
constexpr int kTwo = 2, kJack = 11, kKing = 13, kAce = 14;

// A special card's suit is neither.
constexpr bool IsRed(int suit) {
    return suit == kHearts || suit == kDiamonds;
}
constexpr bool IsBlack(int suit) {
    return suit == kSpades || suit == kClubs;
}
constexpr bool IsFace(int value) {
    return value >= kJack && value <= kKing;
}

}  // namespace CardTraits
