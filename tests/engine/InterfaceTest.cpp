/*
 * Drives the user interface as a player would, by placing the pointer and stepping the engine, and
 * checks which control answers, how scroll views move, how text fits and what gets drawn. Each
 * test builds its controls on one canvas made by the fixture. Buttons add their names to a shared
 * string on a click, and a tap or a drag returns that string and empties it, so one gesture never
 * sees the clicks of another.
 */
#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/render/Window.h"
#include "engine/scene/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/ScrollView.h"
#include "scenes/kit/Kit.h"
#include "support/GameTest.h"

namespace {

using namespace scenes;

// One pixel is one canvas unit here, and points are measured from the middle of the screen.
class Interface : public EngineTest {
protected:
    Interface() {
        Screen::SetWindow(1920, 1080);
        MainCamera(Scene::root());
        canvas = Layer(Scene::root(), "canvas", 0);
    }

    Button& AddButton(Object& parent, const std::string& name, const Place& place) {
        Button& button = PressArea(parent, name, place);
        // Names are appended, not assigned, so two clicks in one gesture would show up as a longer
        // string.
        button.onClick.Add([this, name] { clicked += name; });
        return button;
    }

    void Pointer(Vec2 point, bool down) {
        // Input counts from a corner of the 1920 by 1080 window, so half its size is added: the
        // test's {0, 0} becomes {960, 540}.
        Input::MovePointer(point + Vec2{960, 540});
        Input::SetPointerDown(down);
    }

    // Pressed and released within one step.
    std::string Tap(Vec2 point) {
        Pointer(point, true);
        Pointer(point, false);
        Step();
        return std::exchange(clicked, "");
    }

    std::string Drag(Vec2 from, Vec2 to) {
        // Eleven steps with the pointer held, from the start point to the end point inclusive, so
        // the engine sees a movement and not a jump. The release gets a step of its own.
        for (int i = 0; i <= 10; ++i) {
            Pointer(Lerp(from, to, float(i) / 10), true);
            Step();
        }
        Pointer(to, false);
        Step();
        return std::exchange(clicked, "");
    }

    Ref<Object> canvas;
    std::string clicked;
};

TEST_F(Interface, TheTopmostTargetTakesThePointer) {
    Button& high = AddButton(Layer(Scene::root(), "above", 1), "high", At(0, 0, 100, 100));
    AddButton(canvas, "early", At(0, 0, 600, 100));
    AddButton(canvas, "late", At(0, 0, 300, 100));
    // The higher layer wins at 0. At 100 both canvas buttons lie under the pointer and the one
    // added later wins; at 200 only the 600 wide one is left, as the other ends at 150.
    EXPECT_EQ(Tap({0, 0}), "high");
    EXPECT_EQ(Tap({100, 0}), "late");
    EXPECT_EQ(Tap({200, 0}), "early");
    EXPECT_EQ(Drag({0, 0}, {0, 300}), "") << "released elsewhere";

    high.SetInteractable(false);
    // A disabled button still takes the pointer: the tap does not fall through to the buttons
    // below it.
    EXPECT_EQ(Tap({0, 0}), "");
    Blocker(canvas, "blocker");
    EXPECT_EQ(Tap({100, 0}), "");
    EXPECT_TRUE(engine::PointerRouter::ReachableControls().empty());
}

TEST_F(Interface, AScrollViewClipsItsButtonsAndTurnsADragIntoScrolling) {
    ScrollView& view = HorizontalScroller(canvas, "view", 2000, At(0, 0, 400, 200));
    AddButton(view.content, "near", At(anchor::kLeft, 300, 0, 100, 100));
    AddButton(view.content, "far", At(anchor::kLeft, 500, 0, 100, 100));
    // The view spans -200 to 200 and its content starts at the left edge, so "near" is centred on
    // -200 + 300 = 100 and "far" on 300, beyond the view.
    EXPECT_EQ(Tap({100, 0}), "near");
    EXPECT_EQ(Tap({300, 0}), "") << "outside the view";

    EXPECT_EQ(Drag({100, 0}, {-100, 0}), "");
    // Without this the content could glide on after the release, and neither the position nor the
    // next tap would be predictable. Moved by about -200, "far" now lies near 100.
    view.StopMovement();
    EXPECT_NEAR(view.content->anchoredPosition().x, -200, 25);
    EXPECT_EQ(Tap({100, 0}), "far");

    // Pulls 300 to the right where only about 200 are left, so the content has to come back to its
    // start.
    Drag({-150, 0}, {150, 0});
    Wait(2);
    EXPECT_EQ(view.content->anchoredPosition().x, 0) << "stops at its start";
}

TEST_F(Interface, AFlickTurnsOnePageEvenWhileTimeStandsStill) {
    ScrollView& view = HorizontalScroller(canvas, "view", 1600, At(0, 0, 400, 200));
    view.snapsToPages = true;
    Time::SetTimeScale(0);
    Drag({180, 0}, {-180, 0});
    Wait(1);
    // The content holds 1600 / 400 = 4 pages. The flick is shorter than a page, yet the view must
    // settle exactly one page on, with game time stopped.
    EXPECT_EQ(view.currentPage(), 1);
    EXPECT_EQ(view.content->anchoredPosition().x, -400);
}

TEST_F(Interface, TextWrapsShrinksAndSaysWhenItStillDoesNotFit) {
    RichText& text = RichLabel(canvas, "text", "Win <color=#ff0000>500</color> <sprite=items/coin> a < b",
                               theme::Body(60), At(0, 0, 900, 80));
    // Tags vanish from the plain text, and the sprite leaves nothing but the spaces on both sides
    // of it. A lone "<" that opens no tag stays.
    EXPECT_EQ(text.plainText(), "Win 500  a < b");
    EXPECT_EQ(text.fittedSize(), 60);
    text.object().SetSizeDelta({200, 100});
    EXPECT_LT(text.fittedSize(), 60);
    EXPECT_FALSE(text.overflows());
    // The last two bytes are not valid UTF-8: one can never occur and the other starts a character
    // that is cut off. Measuring must cope with both.
    text.SetText("Unbreakablylongword\xff\xe2");
    EXPECT_TRUE(text.overflows());
}

TEST_F(Interface, MissingContentIsLoggedByName) {
    ExpectError("no/such_sprite");
    ExpectError("no_such_term");
    EXPECT_FALSE(Sprite::Named("no/such_sprite"));
    EXPECT_EQ(Translate("no_such_term"), "no_such_term");
}

TEST_F(Interface, LabelledButtonsShareDrawCallsAndAnUnchangedFrameIsNotDrawn) {
    for (int i = 0; i < 8; ++i) TextButton(canvas, "button", "Go", Tone::Green, At(float(i) * 220 - 800, 0, 200, 100));
    Picture(canvas, "offScreen", "cards/back", At(3000, 0));
    engine::Window window({.offscreen = true});
    Step();
    // Eight buttons with their labels fit in two batches, and the picture at 3000 adds none, since
    // the screen ends at 960.
    EXPECT_EQ(window.Compose().batches().size(), 2u);
    EXPECT_TRUE(window.Draw());
    Step();
    EXPECT_FALSE(window.Draw());

    // This panel lies over the first label, so it cannot join the batch of shapes drawn before the
    // text. Keeping the order costs a third batch.
    Panel(canvas, "overAWord", "ui/white", At(-800, 0, 50, 50));
    EXPECT_EQ(window.Compose().batches().size(), 3u);
    EXPECT_TRUE(window.Draw());
}

}  // namespace
