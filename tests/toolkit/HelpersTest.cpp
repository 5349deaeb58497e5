/*
 * Checks small helper components one at a time, mostly by building an object in the scene root,
 * adding the component and reading back what it changed. Where a component needs frames to act,
 * the test calls Step or Wait before it looks; where there is no such call, the effect has to be
 * there as soon as the object is built. Several tests loop over pairs of input and expected value
 * that lie on both sides of a limit.
 */
#include "engine/render/Window.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "kitebridge/CurrentPlatform.h"
#include "scenes/kit/Kit.h"
#include "support/GameTest.h"
#include "toolkit/ObjectPool.h"
#include "toolkit/ParticleCamera.h"
#include "toolkit/SingletonObject.h"
#include "toolkit/layout/CameraSizing.h"
#include "toolkit/layout/DeviceLayout.h"
#include "toolkit/layout/RendererExtensions.h"
#include "toolkit/layout/TallScreenLayout.h"
#include "toolkit/widgets/TextFitting.h"

namespace {

using namespace scenes;
using Helpers = EngineTest;

TEST_F(Helpers, TallScreenLayoutBeginsAtTwoToOne) {
    // At a height of 1080 the limit is a width of 2160, so one pixel less must leave the row
    // alone.
    for (const auto& [width, isLarge] : {std::pair{2159, false}, {2160, true}}) {
        Screen::SetWindow(width, 1080);
        Object& row = Instantiate(
            [](Object& object) {
                Put(object, At(5, 5, 100, 100));
                object.Add<engine::LayoutGroup>(engine::LayoutGroup::Kind::Row).padding.left = 10;
                auto& padding = object.Add<IPhoneXLayoutGroup>();
                padding.offsetLeft = 20;
                padding.translate = true;
                object.Add<IPhoneXPosition>().posX = 40;
            },
            Scene::root());
        // On the tall screen the offset is added to the padding, 10 + 20 = 30, while the position
        // is replaced in both coordinates: x becomes 40 and y goes from 5 to 0.
        EXPECT_EQ(row.Get<engine::LayoutGroup>().padding.left, isLarge ? 30 : 10);
        EXPECT_EQ(row.anchoredPosition(), (isLarge ? Vec2{40, 0} : Vec2{5, 5}));
    }
}

TEST_F(Helpers, OnlyAPhoneTakesThePhonePositionAndAnElementKeepsItsAnchors) {
    using Kitebridge::CurrentPlatform;
    Object& canvas = Layer(Scene::root(), "canvas", 0);
    // The last case names neither device and expects the tablet's numbers.
    for (const auto& [device, expected] : {std::pair{CurrentPlatform::PHONE, Vec2{10, 20}},
                                           {CurrentPlatform::TABLET, Vec2{30, 40}},
                                           {std::string_view(), Vec2{30, 40}}}) {
        CurrentPlatform::instance().device = device;
        // Shared by a canvas element and a plain object: the first takes the numbers as its
        // anchored position, the second as its local x and y, with its z of 3 kept.
        const auto place = [](Object& object) {
            auto& positioning = object.Add<DeviceDependentPositioning>();
            positioning.phoneX = 10, positioning.phoneY = 20, positioning.tabletX = 30, positioning.tabletY = 40;
        };
        Object& element = Instantiate(place, Group(canvas, "element", At(anchor::kTopLeft, 5, 5, 100, 100)));
        Object& inWorld = Instantiate(
            [&](Object& object) {
                object.SetLocalPosition({1, 2, 3});
                place(object);
            },
            Scene::root());
        EXPECT_EQ(element.anchoredPosition(), expected) << device;
        EXPECT_EQ(inWorld.localPosition(), (Vec3{expected.x, expected.y, 3})) << device;
    }
}

TEST_F(Helpers, TheOrientationIsReportedAtFirstAndOnEachChangeButNotForASquare) {
    auto& orientation =
        Instantiate([](Object& object) { object.Add<DeviceOrientation>(); }, Scene::root()).Get<DeviceOrientation>();
    std::vector<std::string> reported;
    // Added before the first Step, so the first report is caught as well.
    orientation.OrientationChangedEvent.Add([&](std::string_view told) { reported.emplace_back(told); });
    // The first size reports landscape, the second is landscape again and the third is square, so
    // neither is told. The fourth reports portrait, and the last square leaves that as the current
    // orientation.
    for (const auto& [width, height] : {std::pair{1920, 1080}, {1280, 720}, {1000, 1000}, {1080, 1920}, {800, 800}}) {
        Screen::SetWindow(width, height);
        Step();
    }
    EXPECT_EQ(reported, (std::vector<std::string>{"landscape", "portrait"}));
    EXPECT_EQ(orientation.currentOrientation, "portrait");
}

TEST_F(Helpers, CornersOnScreenAreCounted) {
    const Camera& camera = MainCamera(Scene::root());
    // The marker's centre lies on the right edge, so its two left corners are in view and its two
    // right ones are not.
    const Object& halfOff = Group(Layer(Scene::root(), "canvas", 0), "marker", At(anchor::kRight, 0, 0, 100, 100));
    EXPECT_EQ(RendererExtensions::CountCornersVisibleFrom(halfOff, camera), 2);
}

TEST_F(Helpers, TheCameraScalerFollowsTheReferenceWidth) {
    const Camera& camera = MainCamera(Scene::root());
    Object& canvas = Layer(Scene::root(), "canvas", 0);
    // The width must be set before the scaler is added, because the camera is read without a frame
    // in between.
    canvas.Get<Canvas>().referenceResolution.x = 1080;
    canvas.Add<CanvasCameraScaler>();
    EXPECT_NEAR(camera.orthographicSize, 4.878, 0.001);
}

TEST_F(Helpers, OnlyARectangleTwiceAsTallAsItsLettersIsCut) {
    // The label is 100 tall. Letters of 40 need 80 to count as twice as tall, so the height is cut
    // to 40; letters of 60 would need 120, so it stays at 100.
    for (const auto& [size, height] : {std::pair{40.0f, 40.0f}, {60.0f, 100.0f}}) {
        Object& label = Label(Scene::root(), "label", "Go", theme::Headline(size), At(0, 0, 300, 100)).object();
        label.Add<UITextBestFitWithoutCutting>();
        Wait(0.1f);
        EXPECT_EQ(label.size(), (Vec2{300, height}));
    }
}

TEST_F(Helpers, AMultiPoolMixesByWeightAndHandsOutOnlyTheKindAskedFor) {
    auto& pool = Instantiate(
                     [](Object& object) {
                         auto& built = object.Add<ObjectMultiPool>();
                         built.objectsToPool = {{"common", [](Object&) {}, 3}, {"rare", [](Object&) {}, 1}};
                         built.amount = 400;
                     },
                     Scene::root())
                     .Get<ObjectMultiPool>();
    int rare = 0;
    // Asking for 2 means the second entry, "rare". The loop ends when no free copy of that kind is
    // left, even though common ones remain.
    for (; Object* copy = pool.GetPooledObject(2); ++rare) {
        ASSERT_EQ(copy->name(), "rare");
        // An active copy counts as taken; without this the pool could hand out the same one
        // forever.
        copy->SetActive(true);
    }
    // A weight of 1 in 4 over 400 copies makes about 100. The margin of 30 is more than three
    // standard deviations of such a draw.
    EXPECT_NEAR(rare, 100, 30);
    pool.willGrow = true;
    // All rare copies are in use by now, so the pool has to build one, which brings the amount
    // from 400 to 401.
    EXPECT_TRUE(pool.GetPooledObject(2)->activeSelf());
    EXPECT_EQ(pool.amount, 401);
}

TEST_F(Helpers, OnlyTheFirstSingletonOfANameStays) {
    Scene::Register("scene", [](Object& root) { root.AddChild("single").Add<SingletonObject>(); });
    Scene::Load("scene");
    Wait(0.1f);
    const Ref<Object> first = Scene::Find("single");
    Scene::Load("scene");
    Wait(0.1f);
    // Comparing with the object from the first load shows that the newcomer went and the old one
    // stayed, not the other way round.
    EXPECT_EQ(Scene::FindAll("single"), std::vector{first});
}

TEST_F(Helpers, AParticleCamerasPictureOutlivesWhatItShows) {
    MainCamera(Scene::root());
    Object& canvas = Layer(Scene::root(), "canvas", 0);
    // The subject is destroyed before the particle camera is added, and the picture is put on the
    // canvas and drawn only after a further frame.
    Backdrop(canvas, "subject", Sprite::Painted({64, 64}, [](engine::Painter&) {})).object().Destroy();
    const auto& camera = MainCamera(Scene::root()).object().Add<ParticleCamera>();
    EXPECT_FALSE(camera.activeSelf());
    EXPECT_EQ(camera.renderTexture.size(), (Vec2{640, 360}));
    Step();
    Backdrop(canvas, "picture", camera.renderTexture);
    EXPECT_TRUE(engine::Window({.offscreen = true}).Draw());
}

}  // namespace
