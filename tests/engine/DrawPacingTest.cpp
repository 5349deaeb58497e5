/*
 * Checks when a frame has to be drawn and what counts as a reason to draw it. The first test asks
 * DrawPacing step by step whether a frame is due, with times passed in by hand, so no engine runs.
 * The others step a small scene and read PassingMotion, which tells motion that happens once from
 * motion that goes on by itself. That answer is what Due takes as its second argument.
 */
#include <algorithm>

#include "engine/render/DrawPacing.h"
#include "engine/time/PassingMotion.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Animator.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "support/GameTest.h"

namespace {

using engine::DrawPacing, engine::PassingMotion;

constexpr double kStep = Time::kStep;

// The steps, of those from `from` seconds on for one second, in which a frame is due.
int DueSteps(const DrawPacing& given, double from, bool passing) {
    // Works on a copy, so that one pacing can be asked about several times without the frames
    // composed here changing it.
    DrawPacing pacing = given;
    int due = 0;
    for (int step = 0; step < Time::kFramesPerSecond; ++step) {
        const double now = from + step * kStep;
        if (!pacing.Due(now, passing)) continue;
        ++due;
        // Composed is told only of frames that were due, since the wait for the next one runs from
        // the last frame composed.
        pacing.Composed(now);
    }
    return due;
}

TEST(DrawPacing, AmbientMotionIsDrawnLessOftenOnlyWhenNothingElseHappens) {
    DrawPacing pacing;
    pacing.Wake(10);
    // With a frame every 50 ms, ambient motion gets 20 of the 60 steps in a second, every third
    // one.
    pacing.Shown(0.005);  // a tenth of a core allows a frame every 50 ms
    EXPECT_EQ(DueSteps(pacing, 10, false), 60) << "while the player is about";
    // This second ends just before 12.9, so the idle time after the wake at 10 lasts nearly 2.9
    // seconds or more, and by 14 it is over.
    EXPECT_EQ(DueSteps(pacing, 11.9, false), 60) << "until the idle time has passed";
    EXPECT_EQ(DueSteps(pacing, 14, false), 20) << "ambient motion alone";
    EXPECT_EQ(DueSteps(pacing, 14, true), 60) << "something that passes over the screen once";

    DrawPacing costly = pacing;
    costly.Shown(2);
    // The high cost is reported many times over, so that it outweighs the cheap frame reported
    // before. At a tenth of a core, 2 seconds a frame would mean a wait of 20 seconds, but the
    // wait is held to half a second.
    for (int frame = 0; frame < 20; ++frame) costly.Shown(2);
    EXPECT_EQ(DueSteps(costly, 14, false), 2) << "twice a second at least";

    DrawPacing still = pacing;
    still.Unchanged();
    EXPECT_EQ(DueSteps(still, 14, false), 2) << "a picture that did not change";
    EXPECT_EQ(DueSteps(still, 14, true), 60);
    still.Shown(0.005);
    EXPECT_EQ(DueSteps(still, 14, false), 20) << "once it changes again";

    // A frame has just been composed, so the next step is not due until the wake, at that very
    // moment, makes it so.
    pacing.Composed(14);
    EXPECT_FALSE(pacing.Due(14 + kStep, false));
    pacing.Wake(14 + kStep);
    EXPECT_TRUE(pacing.Due(14 + kStep, false)) << "the first frame after an input";
}

class PassingMotionTest : public EngineTest {
protected:
    PassingMotionTest() {
        Scene::Register("motion", [](Object&) {});
        Scene::Load("motion");
        EngineTest::Step();
    }

    static Object& root() { return Scene::root(); }

    // Whether anything passed in each of the next steps.
    std::vector<bool> Passing(int steps) {
        std::vector<bool> passing;
        for (int step = 0; step < steps; ++step) {
            Step();
            passing.push_back(PassingMotion::InLatestStep());
        }
        return passing;
    }

    static int Count(const std::vector<bool>& passing) { return int(std::ranges::count(passing, true)); }
};

TEST_F(PassingMotionTest, WhatPlaysOncePassesAndWhatLoopsDoesNot) {
    Object& object = root().AddChild("moved");
    Step();
    EXPECT_EQ(Count(Passing(30)), 0) << "nothing moves yet";

    engine::StartTween(object, {.kind = engine::Tween::Kind::Move, .x = 100, .time = 0.25f, .delay = 0.25f});
    // Of the 60 steps, 15 are the delay and 15 the move itself, and one more step counts as
    // passing. Step 10 falls within the delay.
    const std::vector<bool> tween = Passing(60);
    EXPECT_EQ(Count(tween), 15 + 1) << "a tween passes while it runs, not while it waits";
    EXPECT_FALSE(tween[10]);

    Object& looping = root().AddChild("looping");
    looping.Add<engine::Animator>().Define(
        "bob", {.duration = 1, .loop = true, .tracks = {{engine::Animation::Property::Y, {{0, 0}, {1, 10}}}}});
    EXPECT_EQ(Count(Passing(90)), 0) << "an idle loop is ambient";
    looping.Get<engine::Animator>().Define(
        "jump", {.duration = 0.5f, .loop = false, .tracks = {{engine::Animation::Property::Y, {{0, 0}, {0.5f, 10}}}}});
    looping.Get<engine::Animator>().Play("jump");
    EXPECT_EQ(Count(Passing(60)), 30) << "an animation that plays once passes until it has ended";
    // The same animation counted for 30 steps the first time. Started again this soon, it no
    // longer counts at all.
    looping.Get<engine::Animator>().Play("jump");
    EXPECT_EQ(Count(Passing(60)), 0) << "played again and again, it is an idle loop";

    engine::ParticleStyle snow{.rate = 20, .life = {1, 1}};
    root().AddChild("snow").Add<engine::ParticleSystem>(snow);
    EXPECT_EQ(Count(Passing(90)), 0) << "an effect that goes on making particles is ambient";
    engine::ParticleStyle burst{.burst = 10, .life = {0.5f, 0.5f}};
    root().AddChild("burst").Add<engine::ParticleSystem>(burst);
    EXPECT_NEAR(Count(Passing(60)), 30, 1) << "a burst passes while its particles live";

    auto& text = root().AddChild("text").Add<engine::Text>("0:10");
    EXPECT_EQ(Count(Passing(10)), 0);
    text.SetText("0:10");
    Step();
    EXPECT_FALSE(PassingMotion::InLatestStep()) << "a text set to what it says already";
    text.SetText("0:09");
    // Read without a step in between: the change counts as soon as the text is set.
    EXPECT_TRUE(PassingMotion::InLatestStep()) << "a text that changes";
}

}  // namespace
