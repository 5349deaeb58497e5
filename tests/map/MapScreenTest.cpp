/*
 * Drives the map screen with presses, drags and waits, then reads back the marker, the dots and
 * the stored settings. Tests put progress, settings or the date in place before the map opens,
 * because the screen is built from them. A MarkerLevel of 0 means that the marker stands on no dot
 * of the current map, either because it is walking or because its level is on another part. The
 * waits matter, since popups, walks and scene changes take time.
 */
#include "challenges/ChallengeHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "map/TrackNameHolder.h"
#include "profile/PlayerPrefsKeys.h"
#include "profile/UserData.h"
#include "support/MapTest.h"

namespace {

using Keys = PlayerPrefsKeys;
using MapScreen = MapTest;

bool IsCentred(const LevelDot& dot) {
    return std::abs(dot.object().position().x) < 0.01f;
}

TEST_F(MapScreen, ANewPlayerIsLedToLevelOne) {
    OpenMap();
    EXPECT_EQ(MarkerLevel(), 1);
    EXPECT_TRUE(map().firstLevelTutorialArrow->activeSelf());
    EXPECT_FALSE(CanPress("LevelDot2"));
    EXPECT_TRUE(CanPress("starterPackButton"));
    // The starter offer runs for 120 hours. The text stops after the tens of seconds, so the check
    // holds for the first ten seconds or so.
    EXPECT_TRUE(Shows("119:59:5"));
    Wait(3);
    EXPECT_FALSE(CanPress("dailyRewardButton"));
    EXPECT_TRUE(CanPress("LevelDot1"));
}

TEST_F(MapScreen, EveryLevelHasOneDotOnItsOwnMap) {
    OpenMap();
    for (const auto& [part, first, last] :
         {std::tuple{0, 1, 180}, {1, 181, 360}, {2, 361, 540}, {3, 541, 612}, {4, 100001, 100036}}) {
        Scene::Load(LevelSelection::mapSceneNames.at(part));
        Wait(0.1f);
        // Both ends are included, so levels 541 to 612 must give 72 dots.
        EXPECT_EQ(std::ssize(Scene::FindWithTag(LevelDot::kTag)), last - first + 1);
        for (int id = first + 1; id <= last; ++id) {
            // Neighbouring dots must be more than 128 units apart and run from left to right. The
            // loop starts at the second level because each dot is measured against the one before
            // it.
            ASSERT_GT(Dot(id).object().localPosition().x, Dot(id - 1).object().localPosition().x + 128) << id;
        }
    }
}

TEST_F(MapScreen, DotsShowWhatWasWonAndWhatIsLeft) {
    PreparePlayerAt(36, 3);
    UserData::finishedChallenges = {2};
    UserData::perfectFinishedModules = {3};
    UserData::starsInModules[4] = 1;
    OpenMap();
    // A dot shows one of two images, so the sprite is taken from whichever is active.
    const auto look = [this](int level) {
        return (Dot(level).dotBasic->activeSelf() ? Dot(level).dotBasic : Dot(level).dotLocked)
            ->Get<Image>()
            .sprite.name();
    };
    // Levels 18 and 54 end their tracks and use the final sprites. Levels 37 and 54 lie beyond the
    // player's level 36, so they are locked.
    for (const auto& [level, sprite] : {std::pair{1, "map/dot_open"},
                                        {3, "map/dot_perfect"},
                                        {18, "map/final_open"},
                                        {19, "map/dot_done"},
                                        {37, "map/dot_locked"},
                                        {54, "map/final_locked"}}) {
        EXPECT_EQ(look(level), sprite) << level;
    }
    // Level 2 is in finishedChallenges and has swapped its trophy bubble for wings; level 1 still
    // offers its challenge.
    EXPECT_TRUE(Dot(1).trophyText->activeInHierarchy() && !Dot(1).wingHolder->activeSelf());
    EXPECT_TRUE(Dot(2).wingHolder->activeSelf() && !Dot(2).bubble->activeSelf());
    EXPECT_TRUE(Dot(4).star1->activeSelf() && !Dot(4).star2->activeSelf());
    EXPECT_TRUE(Dot(18).finalIcon->activeSelf() && Dot(36).finalPurseIcon->activeSelf());
}

TEST_F(MapScreen, TheMarkerWalksToATappedDotBeforeItsPopupOpens) {
    OpenMapAt(10);
    Press("LevelDot6");  // 760 units away
    Wait(1);
    // After one second the marker is still under way, and neither the menu nor the popup may be
    // available. It arrives within the next quarter second.
    EXPECT_EQ(MarkerLevel(), 0);
    EXPECT_FALSE(CanPress("menuButton") || Scene::Find("playButton"));
    Wait(0.25f);
    EXPECT_EQ(MarkerLevel(), 6);
    EXPECT_TRUE(Scene::Find("playButton"));
    EXPECT_EQ(Settings::GetInt(Keys::LastSelectedLevelDot), 6);
}

TEST_F(MapScreen, ScrollingNamesTheTrackAndOffersTheWayBack) {
    OpenMapAt(12);
    const Text& trackName = map().trackNameHolder->trackNameText;
    // The 11 levels before level 12 count two stars each, making 22 of the 18 * 3 = 54 on this
    // track.
    EXPECT_TRUE(Shows("22/54"));
    Wait(3);
    EXPECT_EQ(trackName.color.a, 0);
    EXPECT_FALSE(CanPress("TravelLeftButton"));

    game().Drag({1200, 400}, {100, 400}, 0.5f);
    Wait(1);
    EXPECT_EQ(trackName.color.a, 1);
    EXPECT_EQ(trackName.text(), LevelSelection::GetTrackName(1));
    // The marker is now to the left, so that is the one direction offered.
    EXPECT_FALSE(CanPress("TravelRightButton"));
    Press("TravelLeftButton");
    Wait(1.1f);
    EXPECT_TRUE(IsCentred(Dot(12)));
    EXPECT_FALSE(CanPress("TravelLeftButton"));
}

TEST_F(MapScreen, TheMarkerCanBeFoundAndFetchedFromAnotherMapPart) {
    OpenMapAt(182);
    Press("previousMapPartButton");
    WaitForMap();
    // Level 182 belongs to the second part, which starts at 181, so the first part has no marker
    // to show.
    EXPECT_EQ(MarkerLevel(), 0);
    EXPECT_TRUE(CanPress("LevelDot180"));
    Press("TravelRightButton");
    WaitForMap();
    EXPECT_EQ(MarkerLevel(), 182);

    Press("previousMapPartButton");
    WaitForMap();
    // This time the marker is not fetched from the other part; tapping a dot here brings it over.
    Press("LevelDot179");
    WaitFor("gameOverPopup/closeButton");
    EXPECT_EQ(MarkerLevel(), 179);
}

TEST_F(MapScreen, TheBackKeyDoesNotDivertASwitchOfMapParts) {
    OpenMapAt(182);
    Press("previousMapPartButton");
    // Pressed while the switch is still running. The wait leaves time for either outcome, and the
    // switch has to win over leaving the map.
    Back();
    Wait(2);
    EXPECT_EQ(Scene::activeName(), "LevelSelection_Map_Part1");
}

TEST_F(MapScreen, TheSelectedLevelAlwaysHasADot) {
    OpenMapAt(613, 3);
    // The first challenge ever, won on the last level.
    UserData::ChallengeFinished(612);
    // Set before the scene loads, so that the map finds it on opening. Level 613 has no dot, so
    // the selection must fall back to 612.
    LevelSelection::showChallengeCompletedAnimation = 612;
    Scene::Load("LevelSelection_Map_Part4");
    Wait(5);
    EXPECT_EQ(Settings::GetInt(Keys::LastSelectedLevelDot), 612);
    EXPECT_EQ(MarkerLevel(), 612);

    // A first finish that unlocks nothing, on a map part that the player has left behind.
    UserData::currActiveModule = 200;
    Settings::SetInt(Keys::LastSelectedLevelDot, 180);
    // The player's current level 200 is on the second part while the first is shown, so the
    // selection must stay on 180.
    LevelSelection::showLevelDoneFirstTimeAnimationForID = 180;
    Scene::Load("LevelSelection_Map_Part1");
    Wait(5);
    EXPECT_EQ(Settings::GetInt(Keys::LastSelectedLevelDot), 180);
    // -1 is no level, and playing the animation must not have unlocked it.
    EXPECT_FALSE(UserData::IsModuleUnlocked(-1));
}

TEST_F(MapScreen, ALockedBonusLevelShowsItsPriceAndTheHint) {
    OpenMapAt(9);
    Press("buttonBonus");
    WaitForMap();
    EXPECT_EQ(MarkerLevel(), 0);
    EXPECT_EQ(Dot(1).levelText->text(), "10");
    EXPECT_FALSE(CanPress("buttonBonus"));
    // The hint opens by itself on the first visit; tapping the locked dot then brings it up again.
    Press("tutorialBonusPopup/okButton");
    Press("LevelDot1");
    WaitFor("tutorialBonusPopup/okButton");
    Press("buttonMain");
    WaitForMap();
    EXPECT_EQ(MarkerLevel(), 9);
}

TEST_F(MapScreen, TheBackKeyClosesAPopupBeforeItLeavesTheMap) {
    OpenMapAt(19);
    Wait(4);
    for (const char* button : {"LevelDot19", "menuButton", "achievementsButton", "sponsorshipButton", "coinShopButton",
                               "claimGiftButton", "horseshoeShopButton", "starterPackButton", "clubButton"}) {
        Press(button);
        Wait(1.5f);
        // The bonus button serves as a probe: it can be pressed only while nothing covers the map.
        EXPECT_FALSE(CanPress("buttonBonus")) << button;
        Back();
        Wait(1.5f);
        // Fatal, because the next button could not be pressed under a popup that stayed open.
        ASSERT_TRUE(CanPress("buttonBonus")) << button;
    }
    Back();
    WaitForScene("StartScreen");
    OpenMap();
}

TEST_F(MapScreen, TheWeekendPackIsOfferedOnceAWeekend) {
    options.now = DateTime::From(2026, 3, 8, 10);  // a Sunday
    OpenMapAt(9);
    // Sunday 10:00 leaves 14 hours until midnight. The stored start is Saturday's midnight, not
    // the moment when the offer was first seen.
    EXPECT_TRUE(Shows("13:59:"));
    EXPECT_EQ(Settings::GetString(Keys::WeekendBundleStartTime), "3/7/2026 12:00:00 AM");

    const auto comeBack = [this] {
        Back();
        OpenMap();
        Wait(2);
    };
    comeBack();
    Press("weekendPackPopup/closeButton");
    Wait(1);
    comeBack();
    // The first return opened the popup by itself. That the button can be pressed now shows that
    // the second did not.
    EXPECT_TRUE(CanPress("weekendPackButton"));

    // Ten o'clock plus 14 hours is the start of Monday, when the offer ends and its seen flag is
    // cleared for the next weekend.
    clock().Advance(TimeSpan::FromHours(14));
    Wait(0.1f);
    EXPECT_FALSE(CanPress("weekendPackButton"));
    EXPECT_EQ(Settings::GetInt(Keys::HasSeenWeekendBundle), 0);

    // The next Saturday it follows the login reward.
    clock().Advance(TimeSpan::FromDays(5));
    Wait(0.1f);
    // By now 14 + 120 = 134 hours have passed, more than the starter offer's 120.
    EXPECT_FALSE(CanPress("starterPackButton"));
    comeBack();
    Press("LoginRewardPopup/claimButton");
    WaitFor("weekendPackPopup/closeButton");
}

TEST_F(MapScreen, TheHolidayPackOpensByItselfOnceInItsWeek) {
    options.now = DateTime::From(2019, 12, 24, 10);
    OpenMapAt(9);
    Press("holidayPackPopup/closeButton");
    Wait(1);
    Back();
    OpenMap();
    Wait(2);
    // The dot can be pressed, so the popup has not opened a second time.
    EXPECT_TRUE(CanPress("LevelDot9"));
}

}  // namespace
