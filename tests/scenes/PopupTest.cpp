#include "engine/ui/Image.h"
#include "scenes/kit/Kit.h"
#include "support/GameTest.h"

namespace {

using namespace scenes;

class PopupTest : public GameTest {
protected:
    // On the title screen, which stays while the test runs.
    Object& canvas = TitleLayer();

    Object& TitleLayer() {
        Launch();
        return Layer(Scene::root(), "Popups", theme::order::kPopups);
    }

    // The sprite, and the colour with its alpha.
    static std::pair<std::string, engine::Color> Shade(const PopupShell& popup) {
        const auto& image = popup.backdrop.Get<Image>();
        return {image.sprite.name(), image.color};
    }
};

// The deep one, which no opening has to reach.
const std::pair<std::string, engine::Color> kDimmed{"ui/white", theme::kDim.WithAlpha(PopupOpening::kDepth)};

TEST_F(PopupTest, OneThatIsOnlySwitchedOnIsAsDimAsOneThatFadesIn) {
    const PopupFrame still = Popup(canvas, "still", "Still", {600, 400}, PopupOpening::kAtOnce);
    const PopupFrame fading = Popup(canvas, "fading", "Fading", {600, 400});
    still.root.SetActive(true);
    fading.root.SetActive(true);
    fading.opening.Play();
    Step();
    EXPECT_EQ(Shade(still), kDimmed);
    EXPECT_LT(Shade(fading).second.a, 0.1f);
    EXPECT_LT(fading.content.localScale().x, 0.5f);

    Wait(0.6f);
    EXPECT_EQ(Shade(fading), kDimmed);
    EXPECT_EQ(fading.content.localScale().x, 1);
    EXPECT_EQ(still.content.localScale().x, 1);
}

TEST_F(PopupTest, AnOpeningOfItsOwnKeepsItsTimesAndDepth) {
    const PopupShell popup =
        BarePopup(canvas, "lighter", {.fromScale = 0.75f, .fadeSeconds = 0.25f, .depth = PopupOpening::kLighterDepth});
    popup.root.SetActive(true);
    Step();
    EXPECT_FLOAT_EQ(Shade(popup).second.a, PopupOpening::kLighterDepth);
    popup.opening.Play();
    Step();
    EXPECT_GE(popup.content.localScale().x, 0.75f);
    Wait(0.3f);
    EXPECT_FLOAT_EQ(Shade(popup).second.a, PopupOpening::kLighterDepth);

    // Without its fade the backdrop is at its depth at once, however far an earlier fade had come.
    popup.opening.Play();
    Step();
    popup.opening.Play(false);
    Step();
    EXPECT_FLOAT_EQ(Shade(popup).second.a, PopupOpening::kLighterDepth);
    EXPECT_EQ(Shade(popup).second.r, theme::kDim.r);
}

}  // namespace
