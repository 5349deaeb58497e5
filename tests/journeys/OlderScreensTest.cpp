/*
 * Drives the module grid, the bonus pages, the five-day reward popup and the developer tools of
 * the options popup with presses on named controls. The tests read the outcome from state that the
 * whole game shares: UserData, Settings, LevelSelection and GameCore. Progress and pending
 * animations are put there before a scene opens, because the scene picks them up as it starts. The
 * clock is moved by hand, so days pass without waiting.
 */
#include <algorithm>
#include <map>

#include "cardtable/GameCore.h"
#include "challenges/ChallengeHandler.h"
#include "engine/render/TreeWalk.h"
#include "engine/ui/Control.h"
#include "engine/ui/PointerRouter.h"
#include "gamescreen/popups/GameOverPopup.h"
#include "map/LevelSelection.h"
#include "meta/options/OptionsPopup.h"
#include "platform/desktop/DesktopDevice.h"
#include "profile/PlayerPrefsKeys.h"
#include "profile/UserData.h"
#include "support/MapTest.h"

namespace {

using Keys = PlayerPrefsKeys;

class OlderScreens : public GameTest {
protected:
    // Goes to a scene directly instead of through the menus. The two steps let the load take
    // effect before the caller presses or reads something.
    void Open(const std::string& scene) {
        Scene::Load(scene);
        Step();
        Step();
    }

    // Opens the five-day popup on a later day and closes it as soon as it can be closed.
    void VisitAfter(int days) {
        // The clock moves before the press, so the popup opens on the new day. Zero days make a
        // second visit on the same day.
        clock().Advance(TimeSpan::FromDays(days));
        Press("openButton");
        Press("DailyRewardPopup/closeButton");
    }

    // Days paid in the current round, as saved: 3 after three daily visits, 1 after a missed day,
    // 0 once the round is complete.
    static int Progress() { return Settings::GetInt(Keys::DailyRewardProgress); }

    // Opens the bonus pages for a player who has reached that level and won challenges until so many modules are open.
    void OpenBonusPages(int levelReached, int openModules) {
        Launch();
        OptionsPopup::LoadLevelData(levelReached);
        const ChallengeHandler& challenges = ChallengeHandler::EnsureInstance();
        // Wins challenges 1, 2, 3 and so on, asking the handler again after each. Reaching
        // openModules is the only way out of the loop, so it must be a number that won challenges
        // can bring about.
        for (int id = 1; challenges.GetMaxUnlockedModuleID(-1) < openModules; ++id) UserData::ChallengeFinished(id);
        Open("BonusPages");
    }

    // Where on the window each control that a tap can reach now lies, by its path.
    static std::map<std::string, engine::Rect> ReachableBounds() {
        // Joins two lists: the router knows which controls a tap can reach, the tree walk knows
        // where objects lie in pixels.
        std::map<std::string, engine::Rect> bounds;
        const auto& placed = engine::TreeWalk::Flatten(engine::TreeWalk::Purpose::HitTesting);
        for (const auto& reachable : engine::PointerRouter::ReachableControls()) {
            const Object& object = reachable.control->object();
            // Matched by the object's address. A control without a placed object is left out
            // instead of getting an empty rectangle.
            const auto found = std::ranges::find(placed, &object, &engine::Placed::object);
            if (found != placed.end()) bounds[object.path()] = found->toPixels.Bounds(object.rect());
        }
        return bounds;
    }
};

TEST_F(OlderScreens, TheGridPaysAFinishedModulesStarsUnlocksTheNextAndStartsItFree) {
    Launch();
    OptionsPopup::LoadLevelData(7);
    // Module 7 must be locked for the grid to have something to unlock. The erase does nothing if
    // it is not in the list.
    std::erase(UserData::unlockedModules, 7);
    const int coins = UserData::coins;
    LevelSelection::showUnlockAnimationForID = 7;
    Open("ModuleGrid");
    // The two waits pin the order: after 8 the stars of module 6 are paid and module 7 is still
    // locked, after 9 it is open.
    Wait(8);
    EXPECT_EQ(UserData::coins, coins + 800);
    EXPECT_TRUE(UserData::IsModuleFinished(6));
    EXPECT_FALSE(UserData::IsModuleUnlocked(7)) << "a new track waits longer";
    Wait(1);
    EXPECT_TRUE(UserData::IsModuleUnlocked(7));
    EXPECT_TRUE(Shows("QUALIFIER"));
    EXPECT_FALSE(CanPress("Module8"));

    Press("Module7");
    WaitForScene("Game");
    EXPECT_EQ(GameCore::levelID, 7);
    // Still exactly 800 above the start, so entering the newly unlocked module took no fee.
    EXPECT_EQ(UserData::coins, coins + 800);
}

class OlderGrid : public MapTest {};

// The grid plays the news of a race started from it; the map that the player goes on to has none of it left.
TEST_F(OlderGrid, ARaceWonFromItLeavesNoNewsForTheMap) {
    PreparePlayerAt(7);
    Settings::SetInt(Keys::HasMadePurchase, 1);
    Scene::Load("ModuleGrid");
    WaitForMap();
    Press("Module7");
    WaitForScene("Game");
    WaitForOpening();
    WinRace(2);
    // The result can offer either of two buttons, so the test waits for whichever comes and
    // presses that one.
    WaitUntil([this] { return CanPress("nextButton") || CanPress("nextButton2"); }, "the result's buttons");
    Press(CanPress("nextButton") ? "nextButton" : "nextButton2");
    WaitForScene("ModuleGrid");
    Wait(10);
    EXPECT_TRUE(UserData::IsModuleUnlocked(8));

    Back();
    WaitForScene("StartScreen");
    OpenMap();
    Wait(6);
    // Module 8 is open by now, yet the marker stands on 7 and no result popup shows, even after
    // time enough to play something left over.
    EXPECT_EQ(MarkerLevel(), 7);
    EXPECT_FALSE(map().gameOverPopup->activeSelf());
}

TEST_F(OlderScreens, OnANarrowScreenNoModuleLiesUnderTheMapsButtons) {
    // The size is a launch option and has to be set before Launch. 1024 by 768 is 4:3.
    options.width = 1024;
    options.height = 768;
    Launch();
    OptionsPopup::LoadLevelData(13);
    Open("ModuleGrid");
    // The bounds are a snapshot. Taken before this button appears, they would lack it and the
    // comparison would miss an overlap with it.
    WaitFor("AdCoinsButton/videoButton");
    const auto bounds = ReachableBounds();
    for (int id = 1; id <= 12; ++id) {
        const auto tile = bounds.find("OlderCanvas/Module" + std::to_string(id));
        // An assertion that stops the test, because the loop below dereferences the iterator.
        ASSERT_NE(tile, bounds.end()) << id;
        for (const auto& [control, place] : bounds) {
            // Controls of the grid's own canvas are skipped, among them the tile itself, which
            // would overlap itself.
            if (control.starts_with("OlderCanvas/")) continue;
            EXPECT_FALSE(tile->second.Overlaps(place)) << id << ", " << control;
        }
    }
}

TEST_F(OlderScreens, AChallengeReadOnTheGridStartsItsRace) {
    Launch();
    OptionsPopup::LoadLevelData(7);
    Open("ModuleGrid");
    // The trophy is a control of its own on the tile. It leads to the challenge first, and
    // buttonPlay then starts the race of module 5.
    Press("Module5/ItemIcon_Trophy");
    Press("buttonPlay");
    WaitForScene("Game");
    EXPECT_EQ(GameCore::levelID, 5);
}

// As a bonus race won from the pages hands it over: the pages play it, and the bonus map would otherwise play it again.
TEST_F(OlderScreens, TheBonusPagesSpendTheNewsOfARace) {
    // Bonus level IDs are 100000 plus the module's number, so this is bonus module 3. The old star
    // amount is 0 because -1 means that nothing is pending.
    LevelSelection::showLevelDoneFirstTimeAnimationForID = LevelSelection::showProgressStarAnimation = 100003;
    LevelSelection::oldStarAmount = 0;
    OpenBonusPages(180, 8);
    EXPECT_EQ(LevelSelection::showLevelDoneFirstTimeAnimationForID, -1);
    EXPECT_EQ(LevelSelection::showProgressStarAnimation, -1);
    EXPECT_EQ(LevelSelection::oldStarAmount, -1);
}

TEST_F(OlderScreens, TheBonusPagesOpenOnTheHighestModuleAndOfferTheWayBack) {
    OpenBonusPages(180, 8);
    WaitFor("Module8");
    // The label must be the module's number, 8, and not its level ID.
    EXPECT_FALSE(Shows("100008"));
    EXPECT_FALSE(CanPress("Module9"));
    EXPECT_FALSE(CanPress("travelRightButton"));

    // A drag to the right turns back to the page with Module1. From there travelRightButton, which
    // could not be pressed on arrival, has a page to go to.
    game().Drag({400, 360}, {900, 360}, 0.2f);
    WaitFor("Module1");
    Press("travelRightButton");
    Press("Module8");
    WaitForScene("Game");
    EXPECT_EQ(GameCore::levelID, 100008);
}

TEST_F(OlderScreens, WithEveryBonusModuleOpenThePagesOpenOnTheLast) {
    OpenBonusPages(612, 36);
    Press("Module36");
    WaitForScene("Game");
    EXPECT_EQ(GameCore::levelID, 100036);
}

TEST_F(OlderScreens, TheFiveDayPopupPaysEachDayOnceAndStartsOverAfterAMissedOne) {
    Launch();
    Open("FiveDayReward");
    // Three days in a row. The coins are read after them, so the next two visits are measured on
    // their own.
    for (int day = 1; day <= 3; ++day) VisitAfter(1);
    const int coins = UserData::coins;
    VisitAfter(0);
    EXPECT_EQ(Progress(), 3);
    // The fourth day pays a rewind and no coins, so the unchanged coins cover this visit and the
    // repeated one before it.
    VisitAfter(1);
    EXPECT_EQ(Settings::GetInt(Keys::PurchasedRewinds), 1);
    EXPECT_EQ(UserData::coins, coins);

    // Two days at once skip one, so the round starts over: progress goes from 4 to 1, and the
    // first day pays coins again.
    VisitAfter(2);
    EXPECT_EQ(Progress(), 1);
    EXPECT_GT(UserData::coins, coins);
    // These six visits follow the first day, so the last is day 7. It ends the round with a jockey
    // level and sets progress back to 0.
    for (int day = 2; day <= 7; ++day) VisitAfter(1);
    EXPECT_EQ(Progress(), 0);
    EXPECT_EQ(UserData::GetJockeyLevel(), 2);
}

TEST_F(OlderScreens, TheFiveDayPopupsLevelUpOutlastsAQuitBeforeItIsShown) {
    EarlierRun([&] {
        Launch();
        Open("FiveDayReward");
        for (int day = 1; day <= 6; ++day) VisitAfter(1);
        clock().Advance(TimeSpan::FromDays(1));
        // The seventh day's popup is opened but not closed, so the run ends with the level-up
        // still outstanding.
        Press("openButton");
        Wait(1);
    });
    // A gap this long would normally begin a new round with progress 1. It stays 0, so the visit
    // settles the old level-up and does not count as a first day.
    clock().Advance(TimeSpan::FromDays(7));
    Launch();
    Open("FiveDayReward");
    VisitAfter(0);
    EXPECT_EQ(UserData::GetJockeyLevel(), 2);
    EXPECT_EQ(Progress(), 0);
}

TEST_F(OlderScreens, OneBackPressClosesTheFiveDayPopupAndLeavesTheMapAsItIs) {
    Launch();
    Open("FiveDayReward");
    clock().Advance(TimeSpan::FromDays(1));
    Press("openButton");
    WaitFor("DailyRewardPopup/closeButton");
    Back();
    Wait(1);
    EXPECT_FALSE(Scene::Find("DailyRewardPopup"));
    EXPECT_EQ(Scene::activeName(), "FiveDayReward");
    EXPECT_TRUE(CanPress("openButton"));

    Back();
    WaitForScene("StartScreen");
}

class DebugPanel : public GameTest {
protected:
    // The game starts with the first press, not here, so a test can still change the options in
    // its body, as APlayerNeverSeesIt does.
    DebugPanel() { options.developer = true; }

    // Must be called on the start screen. Several tools lead back there, which is why tests call
    // this again after them.
    void OpenOptions() {
        Press("startButton");
        Press("menuButton");
        WaitFor("soundButton");
    }
};

TEST_F(DebugPanel, APlayerNeverSeesIt) {
    options.developer = false;
    OpenOptions();
    for (const char* tool : {"addCoinsButton", "level37Button", "chinaButton"})
        EXPECT_FALSE(CanPress(std::string("OptionsPopup/") + tool));
}

TEST_F(DebugPanel, AJumpAndThenAResetLeaveAFirstStart) {
    OpenOptions();
    const int firstCoins = UserData::coins;
    Press("OptionsPopup/addCoinsButton");
    Press("level37Button");
    EXPECT_EQ(UserData::GetStars(36), 3);
    EXPECT_EQ(Settings::GetString(Keys::GotPurseForTrack), "0,1,");
    EXPECT_EQ(UserData::coins, firstCoins + 10000);

    OpenOptions();
    Press("resetProgressButton");
    Press("startButton");
    WaitFor("LevelDot1");
    // Saving writes what is in memory. If the reset had cleared the settings alone, the old stars
    // and coins would come back here.
    UserData::SavePlayerProgress();
    EXPECT_EQ(Settings::GetString(Keys::StarsForEachModule), "");
    EXPECT_EQ(Settings::GetInt(Keys::CoinAmount), firstCoins);
    EXPECT_EQ(Settings::GetInt(Keys::OptionsSoundOn), 1);
    EXPECT_EQ(UserData::GetHighestUnlockedLevelID(), 1);
}

TEST_F(DebugPanel, AJockeyLevelMustBeANumberAndIsKeptInRange) {
    OpenOptions();
    Press("levelInputField");
    game().Type("x");
    Press("setLevelButton");
    EXPECT_EQ(Settings::GetInt(Keys::PlayerLevel), 1);
    Press("levelInputField");
    // The backspaces remove up to two characters left in the field. 25 is above the range and is
    // stored as 10.
    game().Type("\b\b25");
    Press("setLevelButton");
    EXPECT_EQ(Settings::GetInt(Keys::PlayerLevel), 10);
    WaitForScene("StartScreen");
}

TEST_F(DebugPanel, ItsSwitchesBringOffersTheNextDayAndAnotherCountry) {
    OpenOptions();
    Press("cardLimitButton");
    EXPECT_TRUE(Shows("card limit: 2"));
    Press("weekendBundleButton");
    Press("OptionsPopup/closeButton");
    WaitFor("weekendPackButton");

    Press("menuButton");
    Press("chinaButton");
    EXPECT_EQ(Settings::GetString(Keys::UserCountryCode), "CN");
    // Changing the country asks the game to quit. The desktop device only notes the request, so
    // the test can go on pressing.
    EXPECT_TRUE(platform::StandIn<platform::DesktopDevice>(platform::device()).quitRequested);
    Press("nextDayButton");
    Press("startButton");
    WaitFor("LoginRewardPopup/claimButton");
}

TEST_F(DebugPanel, EachToolChangesItsOwnSetting) {
    OpenOptions();
    // The number is the value set before the press, and the tool must flip it: the two debug
    // switches go from 0 to 1, the tutorial flags from 1 to 0.
    const std::tuple<std::string, Keys::Key, int> tools[]{
        {"allCardsMatchButton", Keys::DebugAllCardsMatch, 0},
        {"showAdsButton", Keys::DebugShowAds, 0},
        {"resetLoginTutorialButton", Keys::TutorialDailyRewardDone, 1},
        {"resetTutorialButton", Keys::TutorialSprintDone, 1}};
    for (const auto& [button, key, before] : tools) {
        Settings::SetInt(key, before);
        Press(button);
        EXPECT_EQ(Settings::GetInt(key), 1 - before) << button;
    }
    for (const auto& [button, key] : {std::pair{"clubDailyButton", Keys::SubscriptionDailyLastClaimed},
                                      {"clubWeeklyButton", Keys::SubscriptionWeeklyLastClaimed}}) {
        // Claimed just now, so the tool has a date to wipe.
        Settings::SetString(key, engine::Clock::Now().ToUSString());
        Press(button);
        EXPECT_EQ(Settings::GetString(key), "") << button;
    }
    // The first press of a run switches it off.
    Press("holidayBundleButton");
    Press("holidayBundleButton");
    // This tool leads back to the start screen, from where the popup can come up.
    Press("level18Button");
    Press("startButton");
    WaitFor("holidayPackPopup/buyButton");
}

TEST_F(DebugPanel, CompletesAndResetsEveryChallenge) {
    OpenOptions();
    Press("completeChallengesButton");
    OpenOptions();
    EXPECT_TRUE(UserData::IsChallengeFinished(1));
    // The first and the last ID stand for the whole range.
    EXPECT_TRUE(UserData::IsChallengeFinished(LevelSelection::levelAmount));
    Press("resetChallengesButton");
    OpenOptions();
    EXPECT_EQ(ChallengeHandler::EnsureInstance().GetTrophyQuantity(), 0);
}

}  // namespace
