/*
 * Pins down the life of objects and components: when they are created, started, updated and
 * destroyed, and what handles, events and sequences do once their owner is gone. Witness and Actor
 * write each call to one shared list, which TakeCalls returns and empties, so a test compares the
 * calls since its last look. Time moves only when a test steps or waits. The last tests leave the
 * list aside and check rotation and colliders.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/scene/Collider.h"
#include "engine/time/Time.h"
#include "support/GameTest.h"

namespace {

using testing::ElementsAre;

std::vector<std::string> calls;

std::vector<std::string> TakeCalls() {
    return std::exchange(calls, {});
}

class Witness : public engine::Component {
public:
    // Both hooks run after the call has been noted, so the list shows the call even if the hook
    // throws or destroys the object.
    Action whenCreated, whenUpdated;

    void OnCreate() override {
        Note("create");
        if (whenCreated) whenCreated();
    }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override {
        Note("update");
        if (whenUpdated) whenUpdated();
    }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

private:
    void Note(const std::string& call) { calls.push_back(object().name() + ' ' + call); }
};

class SceneTree : public EngineTest {
protected:
    void Load(const Scene::Builder& builder) {
        Scene::Register("test", builder);
        // The scene is built and created within the step that follows, and its components start
        // one step later. A caller that wants to see them start has to step again.
        Scene::Load("test");
        Step();
    }
};

TEST_F(SceneTree, ASceneIsBuiltWholeThenCreatedInTreeOrder) {
    Load([](Object& root) {
        Object& a = root.AddChild("a");
        Object& b = root.AddChild("b");
        b.Add<Witness>();
        // The lookup works during creation because the whole tree exists by then, although "first"
        // is added to the root after this object.
        a.AddChild("child").Add<Witness>().whenCreated = [] { EXPECT_NE(Scene::Find("first"), nullptr); };
        // RunFirst puts this witness ahead of the others in every phase, though it is the last in
        // the tree.
        root.AddChild("first").Add<Witness>().RunFirst();
        EXPECT_TRUE(calls.empty());
    });
    EXPECT_THAT(TakeCalls(),
                ElementsAre("first create", "first enable", "child create", "child enable", "b create", "b enable"));
    EXPECT_FALSE(engine::Engine::readyToDraw());
    Step();
    // Starting keeps the tree order, but updating does not: b received its witness before the
    // child did and is updated before it.
    EXPECT_THAT(TakeCalls(), ElementsAre("first start", "child start", "b start", "first update", "b update",
                                         "child update", "first late", "b late", "child late"));
}

TEST_F(SceneTree, ShownAndHiddenWithinAFrameIsCreatedButNotStarted) {
    Ref<Object> popup;
    Load([&](Object& root) {
        popup = root.AddChild("p");
        popup->Add<Witness>();
        // Hidden while the scene is being built, so not even its creation is run until it is first
        // shown.
        popup->SetActive(false);
    });
    EXPECT_EQ(Scene::Find("p"), nullptr);
    popup->SetActive(true);
    popup->SetActive(false);
    Step();
    // Creation and enabling happen as soon as the object is shown, but starting waits for a frame
    // that finds it still active.
    EXPECT_THAT(TakeCalls(), ElementsAre("p create", "p enable", "p disable"));
    popup->SetActive(true);
    Step();
    // Shown again, it is enabled a second time but not created again.
    EXPECT_THAT(TakeCalls(), ElementsAre("p enable", "p start", "p update", "p late"));
}

TEST_F(SceneTree, ACopyIsPlacedBeforeItIsCreated) {
    Vec3 seen;
    // The hook is set after Add returns and still runs, so a copy's components are created only
    // when the template is done and the position is set.
    const Template build = [&](Object& copy) { copy.Add<Witness>().whenCreated = [&] { seen = copy.position(); }; };
    Instantiate(build, Scene::root(), {1, 2, 3});
    EXPECT_EQ(seen, (Vec3{1, 2, 3}));
}

TEST_F(SceneTree, AnObjectMayDestroyItselfAndItsHandlesThenReadNull) {
    Ref<Object> object = Scene::root().AddChild("x");
    Ref<Witness> witness = object->Add<Witness>();
    Event<> event;
    // The handler is tied to the witness and must fall silent with it, although the event itself
    // lives on.
    event.Add(witness.get(), [] { FAIL() << "outlived its owner"; });
    witness->whenUpdated = [&] {
        // Destruction waits for the end of the frame: the late update still runs, and the second
        // request adds no second disable or destroy.
        object->Destroy();
        object->Destroy();
    };
    Step();
    EXPECT_THAT(TakeCalls(),
                ElementsAre("x create", "x enable", "x start", "x update", "x late", "x disable", "x destroy"));

    // New objects may take over the storage of the old ones. The old handles must read null even
    // then, not point at the newcomers.
    Scene::root().AddChild("takes the slots").Add<Witness>();
    EXPECT_FALSE(object);
    EXPECT_FALSE(witness);
    EXPECT_THROW(object->name(), std::logic_error);
    event.Raise();
}

TEST_F(SceneTree, ASceneLoadKeepsOnlyWhatAskedToStay) {
    Ref<Object> goes = Scene::root().AddChild("goes");
    Ref<Object> stays = goes->AddChild("stays");
    // The kept object is a child of one that goes, so it has to be saved from its parent's
    // destruction.
    stays->KeepAcrossScenes();
    Load([](Object&) {});
    EXPECT_FALSE(goes);
    EXPECT_EQ(stays, Scene::Find("stays"));

    ExpectError("nowhere");
    // An unknown name is logged and changes nothing: the scene loaded before stays active.
    Scene::Load("nowhere");
    Step();
    EXPECT_EQ(Scene::activeName(), "test");
}

TEST_F(SceneTree, AnExceptionEndsOnlyTheCallThatThrew) {
    ExpectError("on faulty");
    // Reading past the end of an empty vector throws. The same object still gets its late update,
    // and the other object its update in that frame.
    Scene::root().AddChild("faulty").Add<Witness>().whenUpdated = [] { (void)std::vector<int>().at(1); };
    Scene::root().AddChild("sound").Add<Witness>();
    Step();
    EXPECT_THAT(calls, testing::IsSupersetOf({"sound update", "faulty late"}));
}

class Actor : public engine::Component {
public:
    SequenceHandle handle;

    // The action is taken by value, so it is kept with the suspended sequence and outlives the
    // caller's temporary.
    Sequence Act(Action between) {
        calls.emplace_back("begin");
        co_await Seconds(0.1f);
        between();
        calls.emplace_back("middle");
        co_await NextFrame();
        calls.emplace_back("end");
    }
};

TEST_F(SceneTree, ASequenceRunsAtOnceAndWaitsInScaledTime) {
    auto& actor = Scene::root().AddChild("actor").Add<Actor>();
    actor.StartSequence(actor.Act([] {}));
    EXPECT_THAT(TakeCalls(), ElementsAre("begin"));

    Time::SetTimeScale(0);
    // Posted calls run on real time: this one comes after half a second although game time stands
    // still, while the sequence's 0.1 seconds do not begin to pass.
    engine::Post([] { calls.emplace_back("posted"); }, 0.5f);
    Wait(1);
    Time::SetTimeScale(1);
    // Five steps fall short of 0.1 seconds and the sixth completes it. NextFrame then takes
    // exactly one step more.
    Wait(5 * Time::kStep);
    EXPECT_THAT(TakeCalls(), ElementsAre("posted"));
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("middle"));
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("end"));
}

TEST_F(SceneTree, ASequenceMayEndItselfInEveryWay) {
    // Each way runs from inside the sequence it ends. The code goes on to its next wait, so
    // "middle" is still noted, but "end" never is.
    const std::function<void(Actor&)> ways[] = {
        [](Actor& actor) { actor.handle.Stop(); },
        [](Actor& actor) { actor.StopAllSequences(); },
        [](Actor& actor) { actor.object().Destroy(); },
        [](Actor& actor) { actor.Remove(); },
        [](Actor& actor) {
            // Hiding the actor ends its sequences, and showing it again does not bring them back.
            actor.SetActive(false);
            actor.SetActive(true);
        },
    };
    for (const auto& way : ways) {
        auto& actor = Scene::root().AddChild("actor").Add<Actor>();
        // The local copy of the handle can be asked after the actor is gone. The actor's own copy
        // is set in time, as the action runs only after the first wait.
        const SequenceHandle handle = actor.handle = actor.StartSequence(actor.Act([&] { way(actor); }));
        Wait(1);
        EXPECT_THAT(TakeCalls(), ElementsAre("begin", "middle"));
        EXPECT_FALSE(handle.running());
    }
}

TEST_F(SceneTree, ATiltedCardsFlipEndsSquareAndKeepsItsTilt) {
    for (const float tilt : {0.0f, 15.0f, -40.0f, 85.0f}) {
        Object& card = Scene::root().AddChild("card");
        card.SetEulerAngles({0, 180, -tilt});
        const Vec3 topBefore = card.LocalToWorld({0, 1, 0});
        int frames = 0;
        // 24 turns of 7.5 degrees make 180. The angle is rounded because summed floats may miss
        // zero by a little, and the limit of 100 ends the loop if it never gets there.
        for (; engine::RoundToInt(card.localEulerAngles().y) != 0 && frames < 100; ++frames) card.Rotate({0, 7.5f, 0});
        EXPECT_EQ(frames, 24) << tilt;
        // Angles are reported from 0 to 360, so a tilt of -40 reads as 320.
        EXPECT_EQ(card.localEulerAngles(), (Vec3{0, 0, tilt < 0 ? tilt + 360 : tilt}));
        // Turning a card about its own upright axis leaves points on that axis where they are, so
        // its top must not have moved.
        EXPECT_LT(Distance(card.LocalToWorld({0, 1, 0}), topBefore), 1e-4f);
    }
}

TEST_F(SceneTree, CollidersTurnWithTheirObjectAndTheNearestTakesTheRay) {
    const auto addCard = [](Vec3 position, float angle) -> Object& {
        return Instantiate(
            [](Object& card) {
                card.Add<engine::AreaCollider>(Vec2{1, 2});
                card.Add<engine::RayCollider>(Vec2{1, 2});
            },
            Scene::root(), position, {0, 0, angle});
    };
    Object& tilted = addCard({0, 0, -1}, 45);
    Object& upright = addCard({0, 0, 0}, 0);
    EXPECT_EQ(engine::RayCollider::Raycast({0, 0}), &tilted);
    // Along the tilted card's width this point lies (0.4 + 0.9) * 0.707 = 0.92 from the middle,
    // beyond its half width of 0.5, so the ray passes on to the card behind.
    EXPECT_EQ(engine::RayCollider::Raycast({0.4f, 0.9f}), &upright);
    // The tilted card leans to the left, so its upper end reaches this area. The mirrored area
    // below lies within its bounding box but not on the card, so a test of boxes alone would fail
    // there.
    EXPECT_THAT(engine::AreaCollider::Overlapping({{-1, 0.3f}, {-0.6f, 0.6f}}), ElementsAre(&tilted));
    EXPECT_THAT(engine::AreaCollider::Overlapping({{0.6f, 0.3f}, {1, 0.6f}}), ElementsAre());
}

}  // namespace
