#include <algorithm>
#include <cfloat>

#include <gmock/gmock.h>

#include "drive/Driver.h"
#include "engine/render/TreeWalk.h"
#include "engine/scene/Collider.h"
#include "gallery/Flaws.h"
#include "gamescreen/GameUI.h"
#include "kitebridge/CurrentPlatform.h"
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

// A window of 4.6 inches: a phone, which has the larger banner. The board's two lines of cards leave no gap as high as
// that banner anywhere across.
class PhoneBannersTest : public BannersTest {
protected:
    PhoneBannersTest() { options.dpi = 320; }

    // Cards that can be played under the larger banner, as drawn.
    int CardsUnderTheBanner() {
        engine::Rect banner;
        for (const engine::Placed& placed : engine::TreeWalk::Flatten(engine::TreeWalk::Purpose::Drawing)) {
            if (placed.object == &*GameUI::InScene().tutorialInfoBannerLarge)
                banner = placed.toPixels.Bounds(placed.object->rect()).Grown(-2);
        }
        return int(std::ranges::count_if(core().board, [&](const Card& card) {
            engine::Rect bounds{{FLT_MAX, FLT_MAX}, {-FLT_MAX, -FLT_MAX}};
            for (const Vec2 corner : card.tapArea->Get<engine::RayCollider>().WorldCorners()) {
                const Vec2 point = drive::Driver::ToWindowPoint(engine::WithZ(corner));
                bounds = bounds.Union({point, point});
            }
            return card.isFaceUp && card.isOnTop && bounds.Overlaps(banner);
        }));
    }

    void ShowBannerOver(std::string_view board) {
        Deal({.board = std::string(board), .waste = "6s"});
        ASSERT_EQ(Kitebridge::CurrentPlatform::instance().device, Kitebridge::CurrentPlatform::PHONE);
        GameUI::InScene().ShowTutorialWrongCard();
        Wait(0.5f);
        EXPECT_TRUE(GameUI::InScene().tutorialInfoBannerLarge->activeSelf());
        EXPECT_FALSE(GameUI::InScene().tutorialInfoBanner->activeSelf());
    }
};

const std::string kFullLine = "2h 3h 4h 5h 6h 7h 8h 9h 10h Jh ";

// The first card of the upper line stands at the left, so the banner stands clear of it a little to the right.
TEST_F(PhoneBannersTest, TheLargerBannerMovesAsideToStandClear) {
    ShowBannerOver(kFullLine + "2c");
    EXPECT_THAT(Flaws(), IsEmpty());
}

// Wherever it stands, it hides cards of one line or the other; then of one line only, and not all of it.
TEST_F(PhoneBannersTest, TheLargerBannerHidesTheFewestCardsWhereItCannotStandClear) {
    ShowBannerOver(kFullLine + kFullLine);
    EXPECT_THAT(Flaws(), IsEmpty());
    EXPECT_GT(CardsUnderTheBanner(), 0);
    EXPECT_LT(CardsUnderTheBanner(), 10) << "in the middle, it would hide a whole line";
}

}  // namespace
