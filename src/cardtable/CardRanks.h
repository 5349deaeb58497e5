#pragma once

// Ranks run in a ring from two to the ace.
namespace ranks {

constexpr int kWild = 0, kTwo = 2, kAce = 14;

constexpr int Below(int rank) {
    return rank == kTwo ? kAce : rank - 1;
}
constexpr int Above(int rank) {
    return rank == kAce ? kTwo : rank + 1;
}
// Whether one may be played on the other.
constexpr bool Fit(int a, int b) {
    return a == kWild || b == kWild || a == Above(b) || a == Below(b);
}

}  // namespace ranks
