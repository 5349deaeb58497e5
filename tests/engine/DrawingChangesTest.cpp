/*
 * Steps through the title, the map and a race while the window redraws only what changed, and
 * compares the result with the same frame drawn whole. Watch hooks Check into the game's step, so
 * it is called once the scene to be tested is up. Check compares pixels and counts the frames it
 * compared, and the destructor demands enough of them.
 */
#include "cardtable/GameCore.h"
#include "drive/Driver.h"
#include "engine/render/Window.h"
#include "engine/scene/Camera.h"
#include "engine/time/Time.h"
#include "support/MapTest.h"

namespace {

using engine::Bitmap, engine::Rect;

// Every frame that the window draws from its changes is compared with the same frame drawn whole.
class DrawingChanges : public MapTest {
protected:
    DrawingChanges() {
        options.width = 640;
        options.height = 360;
    }

    // Frames drawn whole are not counted, so a window that redrew everything each time would fail
    // here instead of passing with nothing compared. After a fatal failure the count says nothing
    // and is left out.
    ~DrawingChanges() override {
        if (!HasFatalFailure()) {
            EXPECT_GT(compared_, 20) << "too few frames were drawn from their changes alone";
        }
    }

    // From now on, each step is drawn as the game's window draws it.
    void Watch() {
        game().aroundStep = [this](const Action& step) {
            step();
            Check();
        };
    }

    void Check() {
        engine::Window& window = game().window();
        if (!window.Draw()) return;
        const std::vector<Rect>& areas = window.lastDrawnAreas();
        // One area as large as the window means that the frame was drawn whole, and comparing it
        // would prove nothing.
        if (areas.size() == 1 && areas[0] == Rect{{}, Screen::windowSize()}) return;
        const Bitmap kept = window.ShownPixels(), whole = window.ShownPixelsDrawnWhole();
        ASSERT_EQ(kept.bytes.size(), whole.bytes.size()) << "the window keeps no copy of its frame";
        ++compared_;
        std::size_t apart = 0, first = 0;
        for (std::size_t i = 0; i < whole.bytes.size(); i += 4) {
            // The alpha channel never reaches the player.
            if (std::equal(&kept.bytes[i], &kept.bytes[i + 3], &whole.bytes[i])) continue;
            // Keeps the first differing pixel as an index, from which the message works out its
            // place: in a picture 640 wide, 1285 is (5, 2).
            if (apart++ == 0) first = i / 4;
        }
        ASSERT_EQ(apart, 0u) << "pixels apart in frame " << Time::frameCount() << ", the first at ("
                             << first % std::size_t(whole.width) << ", " << first / std::size_t(whole.width) << ")";
        // An empty board after the start means the race is won. Only compared frames get this far,
        // so the count shows that the fireworks themselves were checked.
        if (const GameCore* core = Scene::FindComponent<GameCore>();
            core && core->raceHasStarted && core->board.empty())
            ++celebrating_;
    }

    int compared_ = 0, celebrating_ = 0;
};

TEST_F(DrawingChanges, TheTitle) {
    Launch();
    Watch();
    Wait(6);
}

TEST_F(DrawingChanges, TheMapWhileItScrollsAndAPopupOverIt) {
    PreparePlayerAt(30);
    OpenMap();
    Watch();
    Wait(1);
    for (const float across : {0.9f, 0.1f, 0.6f}) {
        game().Drag(Screen::windowSize() * Vec2{0.5f, 0.6f}, Screen::windowSize() * Vec2{across, 0.5f}, 0.4f);
        Wait(0.5f);
    }
    ChooseLevel(30);
    Wait(5);
    Press("closeButton");
    Wait(2);
}

TEST_F(DrawingChanges, ARaceThatEndsInFireworks) {
    Race(12);
    Watch();
    WinRace(3);
    Wait(4);
    EXPECT_GT(celebrating_, 20);
}

}  // namespace
