#include "drive/Driver.h"
#include "engine/render/Window.h"
#include "engine/time/PassingMotion.h"
#include "engine/time/Time.h"
#include "map/LevelSelection.h"
#include "profile/UserData.h"
#include "support/MapTest.h"

namespace {

using engine::Bitmap;

// While a popup's backdrop rests, the window may hold what lies beneath it. Whatever passes there meanwhile, a
// countdown or a counter, must still reach the window: each frame drawn as the window draws it, from its changes and
// through the hold, is compared with the same moment drawn whole.
class BeneathAPopup : public MapTest {
protected:
    BeneathAPopup() {
        options.width = 640;
        options.height = 360;
    }

    // From now on, each step is drawn as the game's window draws it. `always`: where nothing beneath the popup moves
    // by itself, so that every frame must be the whole one; otherwise only frames in which something passed.
    void Watch(bool always) {
        always_ = always;
        game().aroundStep = [this](const Action& step) {
            step();
            const bool passing = engine::PassingMotion::InLatestStep();
            game().window().Draw();
            if (passing || always_) Compare();
        };
    }

    void Compare() {
        if (HasFatalFailure()) return;
        engine::Window& window = game().window();
        Bitmap shown = window.ShownPixels();
        if (shown.bytes.empty()) shown = window.ShownPixelsDrawnWhole();
        const Bitmap whole = window.LatestPixelsDrawnWhole();
        ASSERT_EQ(shown.bytes.size(), whole.bytes.size());
        ++compared_;
        std::size_t apart = 0, first = 0;
        for (std::size_t i = 0; i < whole.bytes.size(); i += 4) {
            // The alpha channel never reaches the player.
            if (std::equal(&shown.bytes[i], &shown.bytes[i + 3], &whole.bytes[i])) continue;
            if (apart++ == 0) first = i / 4;
        }
        ASSERT_EQ(apart, 0u) << apart << " pixels apart in frame " << Time::frameCount() << ", the first at ("
                             << first % std::size_t(whole.width) << ", " << first / std::size_t(whole.width) << ")";
    }

    // Leaves the player alone for that long, well past the time after which the window draws less often.
    void LeaveAlone(float seconds) {
        const int before = compared_;
        Wait(seconds);
        EXPECT_GE(compared_ - before, int(seconds) - 1) << "too few frames were compared";
    }

    bool always_ = false;
    int compared_ = 0;
};

TEST_F(BeneathAPopup, ATimedChallengeCountsDownBeneathThePauseMenu) {
    PrepareRacer();
    UserData::ModuleFinished(1, 3);
    Deal({.board = "2h/Jh 3h/Ks 4h 5h 6h 7h 8h 9h 10h", .waste = "As", .level = 1});
    if (CanPress("challengePopup/buttonClose")) Press("challengePopup/buttonClose");
    Press("menuButton");
    WaitFor("restartButton");
    Watch(true);
    LeaveAlone(8);
}

TEST_F(BeneathAPopup, TheQuitWarningClosedByTheBackKeyLeavesThePauseMenuAsItWas) {
    Deal({.board = "7h 9c", .waste = "6s"});
    Watch(true);
    Press("menuButton");
    Press("quitButton");
    WaitFor("quitWarningPopup/closeButton");
    LeaveAlone(4);
    Back();
    LeaveAlone(5);
}

TEST_F(BeneathAPopup, TheStarterOfferCountsDownBeneathTheOptionsAndTheShop) {
    PrepareRacer();
    OpenMap();
    ASSERT_TRUE(CanPress("starterPackButton"));
    Press("menuButton");
    Wait(4);
    Watch(false);
    LeaveAlone(6);
    Back();
    Wait(1);
    LevelSelection::instance->CoinShopButtonPressed();
    Wait(4);
    LeaveAlone(6);
}

TEST_F(BeneathAPopup, TheSignInBonusCountsUpOnTheMapBeneathTheOptions) {
    PrepareRacer();
    OpenMap();
    Press("menuButton");
    Press("OptionsPopup/facebookLoginButton");
    const int before = UserData::coins;
    Watch(false);
    Press("systemDialog/acceptButton");
    Wait(3);
    if (CanPress("localSaveButton")) Press("localSaveButton");
    LeaveAlone(6);
    EXPECT_EQ(UserData::coins, before + 500);
    EXPECT_TRUE(CanPress("OptionsPopup/facebookLogoutButton"));
}

}  // namespace
