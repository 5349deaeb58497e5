#include <algorithm>
#include <functional>

#include "engine/render/TreeWalk.h"
#include "gallery/Flaws.h"
#include "gallery/Views.h"
#include "scenes/kit/Kit.h"
#include "support/GameTest.h"

namespace gallery {
void PrintTo(const View& view, std::ostream* out) {
    *out << view.name;
}
}  // namespace gallery

namespace {

class ViewTest : public GameTest, public testing::WithParamInterface<gallery::View> {};

// A missing sprite, sound or term is a logged error, and so fails this too.
TEST_P(ViewTest, IsFlawlessOnEveryDisplay) {
    for (const gallery::Display& display : gallery::kDisplays) {
        SCOPED_TRACE(display.name);
        options = display.OptionsFor(folder() + '/' + std::string(display.name));
        EarlierRun([&] {
            GetParam().Open(game());
            EXPECT_EQ(gallery::FindFlaws(game()), std::vector<std::string>{});
        });
    }
}

INSTANTIATE_TEST_SUITE_P(Gallery, ViewTest, testing::ValuesIn(gallery::Views().begin(), gallery::Views().end()),
                         testing::PrintToStringParamName());

class LayoutTest : public GameTest {
protected:
    // Opens the gallery's view on each display in turn, and checks it there.
    void OnEveryDisplay(std::string_view view, const std::function<void(const gallery::Display&)>& check) {
        const auto found = std::ranges::find(gallery::Views(), view, &gallery::View::name);
        ASSERT_NE(found, gallery::Views().end());
        for (const gallery::Display& display : gallery::kDisplays) {
            SCOPED_TRACE(display.name);
            options = display.OptionsFor(folder() + '/' + std::string(display.name));
            EarlierRun([&] {
                found->Open(game());
                check(display);
            });
        }
    }

    // In window pixels, as drawn now; the object's path ends in the given one.
    static engine::Rect Shown(std::string_view path) {
        for (const engine::Placed& placed : engine::TreeWalk::Flatten(engine::TreeWalk::Purpose::Drawing)) {
            if (placed.object->path().ends_with(path)) return placed.toPixels.Bounds(placed.object->rect());
        }
        ADD_FAILURE() << path << " is not drawn";
        return {};
    }
};

// The full list goes on below the window, but the first offers end inside it, with the way to the others and the space
// beneath that: 4 units of the button's holder and 16 of the list's padding.
TEST_F(LayoutTest, TheShopShowsMoreOffersWhole) {
    OnEveryDisplay("shop", [](const gallery::Display& display) {
        const float spaceBeneath = 20.0f / 1080 * float(display.height);
        EXPECT_LE(Shown("/moreOffersButton").max.y, float(display.height) - spaceBeneath);
    });
}

TEST_F(LayoutTest, TheEndOfStockPanelStandsBesideTheTray) {
    OnEveryDisplay("race_end_of_stock",
                   [](const gallery::Display&) { EXPECT_FALSE(Shown("/EndGamePanel").Overlaps(Shown("/felt/tray"))); });
}

TEST_F(GameTest, EveryKindOfFlawIsFound) {
    using namespace scenes;
    Launch();
    Object& canvas = Layer(Scene::root(), "Flawed", theme::order::kSystem);
    Dimmer(canvas, "dimmed");
    Blocker(canvas, "pale").Add<Image>(Sprite::Named("ui/dim"));
    Label(canvas, "long", "Far too many words", theme::Headline(40), At(0, 0, 80, 60));
    Label(canvas, "small", "Small print", {.size = 20}, At(0, 0, 400, 60));
    Label(canvas, "unfilled", "Day $x", theme::Body(30), At(0, 0, 400, 60));
    Label(canvas, "key", "map_button_ok", theme::Body(30), At(0, 0, 400, 60));
    Label(canvas, "count", "2 × Rewind", theme::Body(30), At(0, 0, 400, 60));
    PressArea(canvas, "outside", At(anchor::kLeft, 20, 0, 100, 100));
    PressArea(canvas, "tiny", At(0, 0, 100, 40));
    Step();
    EXPECT_EQ(gallery::FindFlaws(game()).size(), 8u);
}

}  // namespace
