/*
 * Runs tweens on one object of the test scene and compares its position, angles, scale or colour
 * with values worked out for the time waited. With linear easing these are plain fractions of the
 * way. The tests fix how tweens of one kind follow each other on an object while other kinds run
 * beside them, and what delays, inactivity, stopping and destruction do to them. The last two
 * cover the colour tool and the fader.
 */
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/GameTest.h"
#include "toolkit/ColorTool.h"
#include "toolkit/Fader.h"
#include "toolkit/QLTween.h"

namespace {

// An axis given this value keeps what it has, as y keeps its 7 in the queue test.
constexpr float kNone = QLTween::NULL_;

class Tweens : public EngineTest {
protected:
    Object& object = Scene::root().AddChild("object");
};

TEST_F(Tweens, EveryEaseRunsFromStartToEndWithoutAJump) {
    std::vector<std::string> names{"linear", "spring"};
    for (const char* family :
         {"Quad", "Cubic", "Quart", "Quint", "Sine", "Expo", "Circ", "Bounce", "Back", "Elastic"}) {
        for (const std::string form : {"easeIn", "easeOut", "easeInOut"}) names.push_back(form + family);
    }
    for (const std::string& name : names) {
        const engine::Ease ease = engine::FindEase(name);
        EXPECT_NEAR(ease(0), 0, 1e-5) << name;
        EXPECT_NEAR(ease(1), 1, 1e-5) << name;
        // A thousandth of the time may move the value by at most 0.05, which leaves room for steep
        // curves but not for a larger break between two branches. ASSERT ends the test at the
        // first break instead of reporting up to a thousand.
        for (int i = 0; i < 1000; ++i) ASSERT_NEAR(ease(float(i) / 1000), ease(float(i + 1) / 1000), 0.05) << name;
    }
    // This ease must overshoot its end; with the customary constant 1.70158 it is near 1.10 at
    // 0.6.
    EXPECT_GT(engine::FindEase(QLTween::EaseType_easeOutBack)(0.6f), 1.05f);
}

TEST_F(Tweens, AQueuedTweenStartsFromWhereItsPredecessorWasCutOff) {
    object.SetPosition({0, 7, 0});
    // The second tween takes over at 0.5 s from x = 50 and heads for 0 within 1 s, so at 1 s x is
    // 25. The third has no duration and sets -3 when its delay of 2 s is over.
    QLTween::MoveTo(object, {100, kNone, kNone, 1, 0, "linear", true});
    QLTween::MoveTo(object, {0, kNone, kNone, 1, 0.5f, "linear", true});
    QLTween::MoveTo(object, {-3, kNone, kNone, 0, 2, "linear", true});
    QLTween::ScaleOut(object, 1, 0, "linear");
    Wait(1);
    EXPECT_NEAR(object.position().x, 25, 0.01);
    EXPECT_EQ(object.localScale(), Vec3{}) << "another kind is left alone";
    Wait(1);
    EXPECT_EQ(object.position(), (Vec3{-3, 7, 0}));
}

TEST_F(Tweens, FromJumpsAtTheCallAndAnInactiveObjectWaits) {
    QLTween::MoveFrom(object, {8, 0, 0, 1, 0.5f, "linear", false});
    EXPECT_EQ(object.position().x, 8);
    object.SetActive(false);
    // The 5 s do not count while the object is inactive. Of the 1 s that follows, half goes to the
    // delay and half to the move, which is then midway between 8 and 0.
    Wait(5);
    object.SetActive(true);
    Wait(1);
    EXPECT_NEAR(object.position().x, 4, 0.01);
}

TEST_F(Tweens, AnglesAreNumbers) {
    // Three whole turns in 3 s make -360 degrees a second: after 1.25 s the angle is -450, read
    // back as 270. Reducing the target to a single turn would leave nothing to do.
    QLTween::RotateTo(object, {0, 0, -1080, 3, 0, "linear", true});
    Wait(1.25f);
    EXPECT_NEAR(object.eulerAngles().z, 270, 0.01);
    Wait(2);
    // RotateBy counts in whole turns: 0.6 of 360 is 216.
    QLTween::RotateBy(object, {0, 0, 0.6f, 1, 0, "linear", true});
    Wait(1);
    EXPECT_NEAR(object.eulerAngles().z, 216, 0.01);

    // A fifth of the way from -75 to 0 is -60, read back as 300. Starting from the equal angle 285
    // would give 228.
    object.SetLocalEulerAngles({0, 0, -75});
    QLTween::RotateTo(object, {0, 0, 0, 1, 0, "linear", false});
    Wait(0.2f);
    EXPECT_NEAR(object.eulerAngles().z, 300, 0.01) << "the short way that it was given";
}

TEST_F(Tweens, AFadeCoversDescendantsAndStopReachesThemOnlyWhenAsked) {
    Object& grandchild = object.AddChild("child").AddChild("grandchild");
    auto& text = grandchild.Add<Text>("", engine::TextStyle{.color = {1, 0, 0, 0.5f}});
    QLTween::FadeOut(object, 1, 0, "linear", 0);
    QLTween::MoveBy(grandchild, {2, 0, 0, 1, 0, "linear", true});
    Wait(0.5f);
    // This ends the fade at half its way, alpha 0.25, but not the grandchild's own move. That runs
    // on to 0.75 s, hence x = 1.5, until the second Stop includes descendants.
    QLTween::Stop(object, false);
    Wait(0.25f);
    QLTween::Stop(object, true);
    Wait(1);
    EXPECT_EQ(text.color, (Color{1, 0, 0, 0.25f}));
    EXPECT_EQ(grandchild.position().x, 1.5f);
}

TEST_F(Tweens, ACallbackMayStopItsTweenAndDestroyItsObject) {
    int calls = 0;
    QLTweenObject move(1, 1, 1, 1, 0, "linear", true);
    move.onupdateparams = 5;
    // The very first call stops the tween, starts another on the same object and destroys the
    // object. A total of 5 proves that no second call came.
    move.onupdate = [&](const std::any& params) {
        calls += std::any_cast<int>(params);
        QLTween::Stop(object, true);
        QLTween::ScaleOut(object, 1, 0, "linear");
        object.Destroy();
    };
    move.oncomplete = [](const std::any&) { FAIL(); };
    QLTween::MoveTo(object, move);
    Wait(2);
    EXPECT_EQ(calls, 5);
}

TEST_F(Tweens, BrightnessAndSaturationKeepTheHueAndSpareRichText) {
    auto& image = object.Add<Image>();
    auto& rich = object.AddChild("rich").Add<RichText>();
    image.color = {1, 0.5f, 0, 0.3f};
    ColorTool::SetBrightness(object, 0.5f);
    EXPECT_EQ(image.color, (Color{0.5f, 0.25f, 0, 0.3f}));
    // The largest channel stays at 0.5 and the smallest rises to half of it, 0.25. Green was
    // midway between them and stays so at 0.375, which keeps the hue.
    ColorTool::SetSaturation(object, 0.5f);
    EXPECT_EQ(image.color, (Color{0.5f, 0.375f, 0.25f, 0.3f}));
    EXPECT_EQ(rich.color, Color{});
}

TEST_F(Tweens, AFadeInCancelsTheFadersFadeOutAndLoadsTheSceneNamedLast) {
    for (const char* name : {"first", "second"}) Scene::Register(name, [](Object&) {});
    auto& overlay = object.Add<Image>();
    // Nothing asks for a fade here: the fader starts clearing the overlay on its own once it is
    // added.
    auto& fader = object.Add<Fader>();
    Wait(0.3f);
    EXPECT_LT(overlay.color.a, 0.3f);
    fader.FadeIn(1, "", true);
    Wait(2);
    EXPECT_TRUE(fader.activeSelf());
    EXPECT_EQ(overlay.color.a, 1);

    fader.FadeIn(1, "first", false);
    Wait(0.2f);
    fader.FadeIn(1, "second", false);
    Wait(0.2f);
    EXPECT_EQ(Scene::activeName(), "second");
}

}  // namespace
