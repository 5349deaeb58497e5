/*
 * Plays races to their end and follows the popups from there: the result, the purse, the lost
 * race, adverts, a won challenge, the quit warning and the refill. The fixture's helpers deal
 * boards with a known outcome, so that coins and stars can be checked to the unit. Many checks
 * compare UserData, which is paid at once, with the counter on the screen, which follows with the
 * animation. Some tests call a popup's handler directly, to reach it twice or sooner than a press
 * could.
 */
#include <algorithm>
#include <csignal>

#include <gmock/gmock.h>

#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "gamescreen/GameUI.h"
#include "gamescreen/popups/GameOverPopup.h"
#include "gamescreen/popups/QuitWarningPopup.h"
#include "gamescreen/popups/RefillPopup.h"
#include "map/LevelSelection.h"
#include "map/SponsorshipHandler.h"
#include "platform/desktop/LocalAds.h"
#include "profile/PlayerPrefsKeys.h"
#include "profile/UserData.h"
#include "support/RaceTest.h"
#include "toolkit/sound/SoundManager.h"

namespace {

using Keys = PlayerPrefsKeys;
using testing::UnorderedElementsAre;

constexpr std::string_view kMap = "LevelSelection_Map_Part1";

class LevelPopups : public RaceTest {
protected:
    static platform::LocalAds& ads() { return static_cast<platform::LocalAds&>(platform::ads()); }
    static GameOverPopup& result() { return GameUI::InScene().gameOverPopup; }
    static const std::string& Counter() { return GameUI::InScene().coinsTotalText->text(); }

    // The difference may be negative, in which case AddCoins takes coins away.
    static void SetCoins(int coins) { UserData::AddCoins(coins - UserData::coins, false); }

    // Ends a race with two stars, or with one card more on the board with one, and no coins from the table.
    void Finish(int level, int stars) {
        // The 7h goes on the 6s and the rest stays: one card left gives two stars, two left give
        // one. A value other than 2 is dealt as one star.
        Deal({.board = stars == 2 ? "7h 2c" : "7h 2c 2d", .waste = "6s", .stock = "Js", .level = level});
        Tap("7h");
        Draw();
        Press("endLevelButton2");
        WaitUntil([] { return result().activeSelf(); }, "the result");
    }

    void Lose() {
        // Nothing here fits on the 6s, so all four cards are left after the only draw, which is
        // too many for a star.
        Deal({.board = "2c 2d 2h 8s", .waste = "6s", .stock = "Js"});
        Draw();
        Press("endLevelButton1");
        WaitFor("retryButton");
    }

    // Whether an interstitial comes before the map.
    bool LeavesThroughAd(std::string_view button) {
        Press(button);
        WaitUntil([this] { return CanPress("acceptButton") || Scene::activeName() == kMap; }, "an ad or the map");
        // The wait ends either on the advert or on the map, so not being on the map yet means that
        // an advert is showing.
        const bool metAd = Scene::activeName() != kMap;
        if (metAd) Press("acceptButton");
        WaitForScene(kMap);
        // An advert may stop the game's time, and it has to run again on the map.
        EXPECT_EQ(Time::timeScale(), 1);
        return metAd;
    }

    void OpenRefill(std::initializer_list<int> missing) {
        PrepareRacer();
        // The removals must come before the deal, because the popup opens with the race.
        for (int value : missing) UserData::RemoveHorseShoe(value);
        Deal({.board = "7h 2c 2d 2h", .waste = "6s"});
        WaitFor("RefillPopup/playButton");
    }

    static int HeldHorseshoes() { return int(std::ranges::count(UserData::horseshoeAmounts, 1)); }
};

TEST_F(LevelPopups, StarsArriveInTurnAndOnlyNewOnesPay) {
    Finish(5, 1);
    // One star pays 200 on top of the 10000 that the player begins with.
    EXPECT_EQ(UserData::coins, 10200);
    Press("nextButton");
    WaitForScene(kMap);

    Finish(5, 2);
    // 2.9 seconds fall between the two stars: the first has landed and the second has not. The
    // counter still shows the old sum, and the button to go on is not there yet.
    Wait(2.9f);
    EXPECT_EQ(result().star1->localScale().x, 1);
    EXPECT_EQ(result().star2->localScale().x, 0);
    EXPECT_TRUE(Shows("1/54"));
    EXPECT_EQ(Counter(), "10,200");
    EXPECT_FALSE(CanPress("nextButton2"));
    Wait(3);
    EXPECT_TRUE(Shows("2/54"));
    EXPECT_EQ(Counter(), "10,400");
    Press("nextButton2");
    WaitForScene(kMap);

    Finish(5, 2);
    Wait(6);
    // Both stars were already held, so the third race adds nothing to the 10400.
    EXPECT_EQ(UserData::coins, 10400);
}

TEST_F(LevelPopups, TheMedalIsHeardOnce) {
    Finish(5, 2);
    EXPECT_EQ(TimesPlaying(SoundManager::snd_gameover_medal), 1);
}

TEST_F(LevelPopups, CoinsForStarsAndPurseSurviveAKillInMidAnimation) {
    // One more frame runs and then the process dies without any shutdown, so only what was already
    // saved can reach the next run.
    const auto kill = [this] {
        Step();
        std::raise(SIGKILL);
    };
    EarlierRun([&] {
        Finish(17, 2);
        kill();
    });
    EarlierRun([&] {
        Finish(18, 1);
        Press("purseButton");
        kill();
    });
    PrepareRacer();
    // Level 17 pays 400 for two stars and level 18 pays 200 for one. The last 200 are the purse:
    // 3600 for all 54 stars of a track, of which three are held, so 3600 * 3 / 54 = 200.
    EXPECT_EQ(UserData::coins, 10000 + 400 + 200 + 200);
    EXPECT_TRUE(SponsorshipHandler::HasGotPurseForTrackID(0));
}

TEST_F(LevelPopups, APursePaysOnceAndTheFirstExplainsTheSponsorship) {
    Finish(18, 2);
    Press("purseButton");
    // A second claim during the payout must not pay again.
    result().ClaimPursePressed();
    Wait(3);
    EXPECT_FALSE(CanPress("gotItButton"));
    Press("gotItButton");
    // With two of the 54 stars, the purse is 3600 * 2 / 54 = 133.3, paid as 133.
    EXPECT_EQ(UserData::coins, 10000 + 400 + 133);
    EXPECT_EQ(Counter(), "10,533");
    // The sponsorship is scaled by the stars as well: 400 * 2 / 54 = 14.8, shown as 14.
    EXPECT_TRUE(Shows("14/400"));
    WaitFor("nextButton");

    Finish(100018, 1);
    Press("purseButton");
    WaitFor("nextButton2");
    // The tracks are kept as one string with a comma after each entry, and level 100018 adds
    // 100000 as its track. No explanation has to be dismissed this time before the result goes on.
    EXPECT_EQ(Settings::GetString(Keys::GotPurseForTrack), "0,100000,");
}

TEST_F(LevelPopups, ThePreviewTakesTheFeeOnceOrOpensTheShop) {
    PrepareRacer();
    SetCoins(499);
    Scene::Load(std::string(kMap));
    Press("LevelDot1");
    Press("gameOverPopup/playButton");
    Wait(1);
    EXPECT_FALSE(CanPress("gameOverPopup/playButton")) << "the shop covers it";
    // One coin short of the fee, the press opens the shop and takes nothing.
    EXPECT_EQ(UserData::coins, 499);

    SetCoins(1000);
    GameOverPopup& preview = LevelSelection::instance->gameOverPopup;
    preview.PlayButtonPressed();
    // The popup is still there until the scene changes. A second press in that time must not take
    // another 500 from the 1000.
    preview.PlayButtonPressed();
    WaitForScene("Game");
    EXPECT_EQ(UserData::coins, 500);
}

TEST_F(LevelPopups, ALostRaceCanGoOnEndAgainAndBeRetried) {
    Lose();
    Press("gameLostPopup/closeButton");
    Wait(0.5f);
    EXPECT_TRUE(CanPress("menuButton"));
    Press("endLevelButton1");

    SetCoins(500);
    const Ref<GameCore> lostRace = core();
    Press("retryButton");
    // The new race has the same scene name as the old one, so the name cannot tell when it has
    // come. The reference turns false once the lost race's core is destroyed.
    WaitUntil([&] { return !lostRace; }, "the new race");
    EXPECT_EQ(UserData::coins, 0);
    EXPECT_EQ(Scene::activeName(), "Game");
}

TEST_F(LevelPopups, InterstitialsWaitForTheEighthRunAndEndWithAPurchase) {
    PrepareRacer();
    // The limit lies between seven and eight starts, and a purchase stops the adverts even beyond
    // it.
    const struct {
        int starts, purchased;
        bool ad;
    } cases[] = {{7, 0, false}, {8, 0, true}, {8, 1, false}};
    for (const auto& [starts, purchased, ad] : cases) {
        Settings::SetInt(Keys::NumberOfStarts, starts);
        Settings::SetInt(Keys::HasMadePurchase, purchased);
        Lose();
        EXPECT_EQ(LeavesThroughAd("mapButton"), ad) << starts << " starts, purchased " << purchased;
    }
}

TEST_F(LevelPopups, EverySecondWinMeetsAnAdAndOneThatFailsStillLetsThePlayerGo) {
    PrepareRacer();
    Settings::SetInt(Keys::NumberOfStarts, 8);
    for (int level : {20, 21, 22}) {
        Finish(level, 1);
        // The wins are counted over the whole loop, so only the second of these three meets an
        // advert.
        EXPECT_EQ(LeavesThroughAd("nextButton"), level == 21) << level;
    }
    // The win on level 23 is the fourth and would be due an advert again. As it fails to show, the
    // map has to come without one.
    ads().failsToShow = true;
    Finish(23, 1);
    EXPECT_FALSE(LeavesThroughAd("nextButton"));
}

// The texts of the map's trophy counter, on arrival and after the trophies have landed.
struct TrophyCount {
    std::string_view player;
    bool hasWonTheOtherChallenges;
    std::string_view before, after;
};

class WonChallenge : public LevelPopups, public testing::WithParamInterface<TrophyCount> {};

TEST_P(WonChallenge, LeadsHomeWhereItsTrophiesFlyToTheCounter) {
    constexpr int kLevel = 24;
    PrepareRacer();
    if (GetParam().hasWonTheOtherChallenges) {
        for (int level = 1; level <= LevelSelection::levelAmount; ++level) {
            // The tested challenge is left out, or it would be won already before the race.
            if (level != kLevel) UserData::ChallengeFinished(level);
        }
    }
    UserData::ModuleFinished(kLevel, 3);
    UserData::UnlockNewModule(kLevel + 1);
    Deal({.board = "As Kh Ad 5c 5d 5h 9s", .waste = "2s", .level = kLevel});
    Tap("As Kh Ad");
    WaitFor("buttonHome");
    EXPECT_TRUE(Shows("Level 24 Challenge"));
    EXPECT_THAT(ControlsIn("challengePopup"), UnorderedElementsAre("buttonClose", "buttonHome"));
    Press("buttonHome");
    WaitForScene(kMap);
    const Text& trophies = Scene::Get("TrophyAmountText").Get<Text>();
    // The counter still leaves out the new trophies while they are on their way. This challenge
    // brings three, so 10,737 becomes 10,740.
    EXPECT_EQ(trophies.text(), GetParam().before);
    Wait(10);
    EXPECT_EQ(trophies.text(), GetParam().after);
}

// The second count is grouped as the coins are, and the landing trophies go on from it.
INSTANTIATE_TEST_SUITE_P(Players, WonChallenge,
                         testing::Values(TrophyCount{"First", false, "0", "3"},
                                         TrophyCount{"Collector", true, "10,737", "10,740"}),
                         [](const auto& info) { return std::string(info.param.player); });

TEST_F(LevelPopups, AChallengeWonInAStreakSendsTheStreakBannerAway) {
    PrepareRacer();
    UserData::ModuleFinished(27, 3);
    Deal({.board = "3h 4h 5d 6d 7s 8s Kc", .waste = "2h", .level = 27});
    Tap("3h 4h 5d 6d 7s 8s");
    // The draw ends the streak of six, which would bring up its banner if the won challenge did
    // not take precedence.
    Draw();
    WaitFor("buttonHome");
    EXPECT_TRUE(Shows("Level 27 Challenge"));
    EXPECT_FALSE(Shows("6 cards in a row!"));
}

TEST_F(LevelPopups, TheBackKeyClosesTheQuitWarningButNotOnceQuitWasPressed) {
    Deal({.board = "7h 2c 2d 2h", .waste = "6s"});
    QuitWarningPopup& warning = GameUI::InScene().quitWarningPopup;
    int quits = 0;
    warning.Show([&] { ++quits; }, false);
    Back();
    Wait(0.1f);
    EXPECT_FALSE(warning.activeSelf());

    warning.Show([&] { ++quits; }, true);
    Press("homeButtonNoAd");
    // The second press meets a warning that has already been answered, so the callback may not run
    // again.
    Press("homeButtonNoAd");
    Back();
    Wait(0.1f);
    EXPECT_TRUE(warning.activeSelf());
    EXPECT_EQ(quits, 1);
}

TEST_F(LevelPopups, TheRefillIsPaidOnlyWhileItIsSwitchedOn) {
    OpenRefill({3, 5, 9});
    EXPECT_FALSE(CanPress("videoButton")) << "five are held";
    Press("RefillPopup/playButton");
    EXPECT_EQ(UserData::coins, 10000);

    OpenRefill({});
    Press("alwaysRefillToggle");
    // The switch sets the price to be paid on play, and 199 is one coin below it. Were the back
    // key to act like the play button, the shop would open here.
    SetCoins(199);
    Back();
    Wait(0.1f);
    EXPECT_TRUE(CanPress("RefillPopup/playButton")) << "the back key neither pays nor opens the shop";
    SetCoins(200);
    Press("RefillPopup/playButton");
    WaitUntil([this] { return core().raceHasStarted; }, "the start");
    EXPECT_EQ(UserData::coins, 0);
    EXPECT_EQ(HeldHorseshoes(), 8);
    EXPECT_EQ(Settings::GetInt(Keys::AlwaysRefill), 1);
}

TEST_F(LevelPopups, TheRefillCostsTwoThirdsOfTheSinglePrices) {
    PrepareRacer();
    UserData::RemoveAllHorseshoes();
    // Two thirds of 800, 4000, 8800 and 16800, rounded to the nearest coin: 533.3 becomes 533 and
    // 2666.7 becomes 2667. All horseshoes are gone, so each price is that of a full set.
    for (auto [level, price] : {std::pair{1, 533}, {21, 2667}, {51, 5867}, {612, 11200}}) {
        UserData::UnlockNewModule(level);
        EXPECT_EQ(RefillPopup::GetRefillPrice(), price);
    }
}

TEST_F(LevelPopups, AVideosHorseshoeIsKeptWhenItsRewardIsLateAndThePopupClosesAtOnce) {
    OpenRefill({2, 3, 4, 5});
    ads().rewardsAfterClose = true;
    Press("RefillPopup/videoButton");
    Press("acceptButton");
    WaitUntil([this] { return Logged("OnUnskippableVideoAdFinished"); }, "the reward");
    // The popup is closed as soon as the late reward is reported. The horseshoe must have been
    // stored by then: four were left and five are held.
    GameUI::InScene().refillPopup->PlayButtonPressed();
    Wait(1);
    EXPECT_EQ(HeldHorseshoes(), 5);
    EXPECT_EQ(Settings::GetInt(Keys::VideoRefillUsed), 1);
    EXPECT_EQ(Time::timeScale(), 1);
}

}  // namespace
