#include <gmock/gmock.h>

#include "gallery/Flaws.h"
#include "gamescreen/GameUI.h"
#include "support/RaceTest.h"

namespace {

using testing::IsEmpty;

class BannersTest : public RaceTest {
protected:
    std::vector<std::string> Flaws() { return gallery::FindFlaws(game()); }
};

// The nine of clubs lies face down under the five of hearts, and reaches above it: where the banner stands clear of
// the five, it lies over the nine.
TEST_F(BannersTest, ABannerMakesWayForACardThatTurnsUpUnderIt) {
    Deal({.board = "5h/9c", .waste = "6s"});
    GameUI::InScene().ShowTutorialWrongCard();
    Wait(0.5f);
    ASSERT_THAT(Flaws(), IsEmpty());
    Tap("5h");
    Wait(1);
    EXPECT_EQ(Board(), "9c");
    EXPECT_THAT(Flaws(), IsEmpty());
    EXPECT_TRUE(GameUI::InScene().tutorialInfoBanner->activeSelf());
}

}  // namespace
