#include "levels/plan/Tutorial.h"

#include <algorithm>
#include <array>

#include "levels/Slot.h"
#include "levels/shapes/Stacking.h"

namespace levels {

// The tutorial turns up a 6 and then a 10, and has values for all but nine cards of the board.
//
// Its first run is 7 8 7 6 whichever 7 comes first, and frees no card, since no two of the four lie side by side. That
// leaves 17 cards, 11 from bronze. The second run can only begin with the jack, and its second card, the queen at
// worst, brings the count to 9, which ends the tutorial.
LevelFile TutorialLevel() {
    constexpr std::array kFrontRow{11, 7, 12, 8, 13, 7, 14, 6, 2};
    constexpr double kPitch = 1.05;

    LevelFile level{{.bronceCardsLeft = 6, .silverCardsLeft = 3, .goldCardsLeft = 0}, Slot{0}.name()};
    level.cards = Stack(Peak(3, 0.75, kPitch).Repeated(4, 2 * kPitch)).value();
    // The front row is listed first, because the tutorial's deal gives clubs to the last eleven cards.
    std::rotate(level.cards.begin(), level.cards.end() - kFrontRow.size(), level.cards.end());
    auto card = level.cards.begin();
    for (const int rank : kFrontRow) {
        card->cardType = Kind::TutorialCard;
        card++->tutorialValue = rank;
    }
    return level;
}

}  // namespace levels
