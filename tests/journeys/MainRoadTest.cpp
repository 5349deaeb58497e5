// From the title screen over the map through a race and back.

#include "challenges/ChallengeHandler.h"
#include "challenges/TrophyCounter.h"
#include "engine/text/Strings.h"
#include "engine/ui/Text.h"
#include "gamescreen/CoinCounter.h"
#include "gamescreen/popups/GameOverPopup.h"
#include "map/BottomBarMenu.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/LocalGameServices.h"
#include "profile/CoinAmounts.h"
#include "profile/PlayerPrefsKeys.h"
#include "profile/UserData.h"
#include "support/MapTest.h"

namespace {

using Keys = PlayerPrefsKeys;

// The fee is taken at the start of each race, also for a retry or a replay.
constexpr int kFee = CoinAmounts::costsPerLevel;
// Bonus levels have their own range of numbers above the offset, though their dots on the bonus
// map are counted from 1 again.
constexpr int kFirstBonusLevel = ChallengeHandler::bonusIDOffset + 1;

// Adds whole stretches of play to the map's fixture: set up a player, win a level, leave the
// result, claim a purse. The tests chain these and check the map between them.
class MainRoad : public MapTest {
protected:
    // A customer, so that no advert comes between a race and the map.
    void StartAt(int level, int stars = 2) {
        // Every level before the given one gets this number of stars, so StartAt(7) means 6 * 2 =
        // 12 stars.
        PreparePlayerAt(level, stars);
        Settings::SetInt(Keys::HasMadePurchase, 1);
    }

    void Win(int level, int medal) {
        ChooseLevel(level);
        StartRace();
        WinRace(medal);
    }

    // The result has two looks for this button.
    void PressNext() {
        // Either look may appear, so both are waited for before one is chosen.
        WaitUntil([this] { return CanPress("nextButton") || CanPress("nextButton2"); }, "the result's buttons");
        Press(CanPress("nextButton") ? "nextButton" : "nextButton2");
    }

    void ReturnToMap() {
        PressNext();
        WaitForMap();
    }

    void ReturnToMap(std::string_view button) {
        Press(button);
        WaitForMap();
    }

    void ClaimPurse() {
        Press("purseButton");
        // The explanation of the sponsorship comes only with a player's first purse. Later the
        // result's own button follows directly, so all three have to end the wait.
        WaitUntil([this] { return CanPress("gotItButton") || CanPress("nextButton") || CanPress("nextButton2"); },
                  "the purse to be paid");
        if (CanPress("gotItButton")) Press("gotItButton");
    }

    // Any run of seven wins the first level's challenge.
    void WinFirstChallenge() {
        // The Ks under the 3h stays behind, so the board is not cleared before the challenge is
        // won.
        Deal({.board = "2h/Jh 3h/Ks 4h 5h 6h 7h 8h 9h 10h", .waste = "As", .level = 1});
        Tap("2h 3h 4h 5h 6h 7h 8h");
        for (const char* card : {"9h", "10h", "Jh"}) {
            if (!UserData::IsChallengeFinished(1)) Tap(card);
        }
        ReturnToMap("buttonHome");
    }

    // Finishes later levels' challenges until the player has exactly that many trophies.
    void GrantTrophies(int count) {
        const ChallengeHandler& challenges = ChallengeHandler::EnsureInstance();
        for (int level = LevelSelection::levelAmount; level > 1; --level) {
            // A challenge is passed over if its reward would go beyond the count, and a later,
            // smaller one can still fill the gap. Level 1 is never used, because its challenge is
            // the one to be won in the race.
            if (challenges.GetTrophyQuantity() + challenges.GetRewardAmount(level) <= count)
                UserData::ChallengeFinished(level);
        }
    }

    // Reads the number on the screen, which lags behind the stored one while trophies are flying.
    int TrophiesShown() { return engine::ParseInt(map().bottomBarMenu->trophyCounter->amountText->text()).value(); }
    static int Selected() { return Settings::GetInt(Keys::LastSelectedLevelDot); }
};

TEST_F(MainRoad, AWinPaysMovesTheMarkerAndOpensTheNextLevel) {
    StartAt(7);
    OpenMap();
    EXPECT_FALSE(CanPress("LevelDot8"));
    const int before = UserData::coins;
    ChooseLevel(7);
    StartRace();
    EXPECT_EQ(GameCore::levelID, 7);
    EXPECT_EQ(UserData::coins, before - kFee);
    WinRace(3);

    PressNext();
    // Waits for the scene alone, because the times checked below run from the moment of arrival.
    WaitForScene("LevelSelection_Map_Part1");
    EXPECT_EQ(map().coinCounter->coinsText->text(), engine::FormatNumber(UserData::coins));
    EXPECT_GE(UserData::coins, before - kFee + 800);
    // The arrival in order: no star at 0.9 seconds, all three at 2.4, the marker on level 8 at
    // 3.2, and the level's popup between 4.8 and 5.2. Each wait adds to the ones before it.
    Wait(0.9f);
    EXPECT_EQ(Dot(7).star1->localScale().x, 0);
    Wait(1.5f);
    EXPECT_EQ(Dot(7).star3->localScale().x, 1);
    EXPECT_EQ(MarkerLevel(), 7);
    EXPECT_FALSE(Dot(8).dotBasic->activeSelf());
    Wait(0.8f);
    EXPECT_EQ(MarkerLevel(), 8);
    EXPECT_TRUE(UserData::IsModuleUnlocked(8));
    Wait(1.6f);
    EXPECT_FALSE(Scene::Find("playButton"));
    Wait(0.4f);
    EXPECT_TRUE(Scene::Find("playButton"));
    StartRace();
    EXPECT_EQ(GameCore::levelID, 8);
}

TEST_F(MainRoad, ALossUnlocksNothingAndARetryCostsTheFeeAgain) {
    StartAt(8);
    OpenMap();
    ChooseLevel(8);
    StartRace();
    LoseRace();
    // Both values are taken after the loss and before the press. The fee of the first race is thus
    // left out, and the new load can be told from the old one.
    const int before = UserData::coins, loads = Scene::loadCount();
    Press("retryButton");
    WaitUntil([&] { return Scene::loadCount() > loads; }, "the retry");
    WaitForOpening();
    EXPECT_EQ(GameCore::levelID, 8);
    EXPECT_EQ(UserData::coins, before - kFee);

    LoseRace();
    ReturnToMap("mapButton");
    // A won level has moved the marker and opened its popup well within this time, so a wrong
    // unlock would show by now.
    Wait(6);
    EXPECT_EQ(MarkerLevel(), 8);
    EXPECT_TRUE(CanPress("LevelDot8"));
    EXPECT_FALSE(CanPress("LevelDot9"));
    EXPECT_EQ(UserData::GetStars(8), 0);
}

TEST_F(MainRoad, QuittingAsksFirstAndLeadsBackToTheMap) {
    StartAt(7);
    OpenMap();
    const int before = UserData::coins;
    ChooseLevel(7);
    StartRace();
    for (const char* control : {"menuButton", "quitButton", "quitWarningPopup/closeButton", "gameMenu/closeButton"})
        Press(control);
    // Both popups are closed again, so a draw has to change the stock. It would stay as it is if
    // the input were still held back.
    const std::string stock = Stock();
    Wait(1);
    Draw();
    EXPECT_NE(Stock(), stock);

    for (const char* control : {"menuButton", "quitButton"}) Press(control);
    ReturnToMap("quitButtonNoAd");
    // The fee is neither given back nor taken a second time.
    EXPECT_EQ(UserData::coins, before - kFee);
    EXPECT_EQ(MarkerLevel(), 7);
    EXPECT_FALSE(CanPress("LevelDot8"));
}

TEST_F(MainRoad, AReplayAddsOnlyTheNewStars) {
    StartAt(8);
    OpenMap();
    Win(8, 1);
    ReturnToMap("replayButton");
    StartRace();
    EXPECT_EQ(GameCore::levelID, 8);
    // One star was enough to open level 9. The replay therefore has nothing to unlock, and the
    // marker stays on 8.
    EXPECT_TRUE(UserData::IsModuleUnlocked(9));
    WinRace(3);

    PressNext();
    WaitForScene("LevelSelection_Map_Part1");
    Wait(0.5f);
    // The star from the first race stands at full size from the start, and only the two new ones
    // grow in.
    EXPECT_EQ(Dot(8).star1->localScale().x, 1);
    EXPECT_EQ(Dot(8).star2->localScale().x, 0);
    Wait(6);
    EXPECT_EQ(Dot(8).star3->localScale().x, 1);
    EXPECT_TRUE(CanPress("LevelDot8/bubble"));
    EXPECT_EQ(MarkerLevel(), 8);
    // Seven earlier levels with two stars each and three on this one: 7 * 2 + 3 = 17.
    EXPECT_EQ(map().starsText->text(), "17");
}

TEST_F(MainRoad, ATracksEndPaysItsPurseAndThenACheckEveryTwoHours) {
    StartAt(18, 3);
    OpenMap();
    EXPECT_TRUE(Shows("in 1 more race"));
    Win(18, 3);
    WaitFor("purseButton");
    int coins = UserData::coins;
    ClaimPurse();
    // The win completes the track's 54 stars, so the purse is paid in full. The expected sum is
    // raised inside the check, and each later check goes on from it.
    EXPECT_EQ(UserData::coins, coins += 3600);
    ReturnToMap();
    Press("gameOverPopup/closeButton");
    EXPECT_EQ(MarkerLevel(), 19);

    Press("sponsorshipButton");
    Press("SponsorshipPopup/claimButton");
    EXPECT_EQ(UserData::coins, coins += 400);
    Press("sponsorshipButton");
    WaitFor("comebackLaterButton");
    // Matches the beginning of the time left, so any second from 1:59:50 to 1:59:59 will do.
    EXPECT_TRUE(Shows("1:59:5"));
    // The check is due again exactly two hours after the last one.
    clock().Advance(TimeSpan::FromHours(2));
    Press("SponsorshipPopup/claimButton");
    Wait(3);
    EXPECT_EQ(UserData::coins, coins += 400);
    EXPECT_TRUE(Shows(engine::FormatNumber(coins)));
}

TEST_F(MainRoad, Level180LeadsOnToTheSecondMap) {
    StartAt(180);
    OpenMap();
    Win(180, 2);
    ClaimPurse();
    ReturnToMap();
    Wait(5);
    // Level 181 has no dot on this map, so the marker goes to the button that leads to the next
    // part. The positions are compared with a small tolerance.
    EXPECT_NEAR(map().playerPositionMarker->localPosition().x, map().nextMapPartButton->localPosition().x, 0.1f);
    EXPECT_EQ(Selected(), 181);

    Press("nextMapPartButton");
    WaitForScene("LevelSelection_Map_Part2");
    WaitForMap();
    EXPECT_EQ(MarkerLevel(), 181);
    Press("LevelDot181");
    StartRace();
    EXPECT_EQ(GameCore::levelID, 181);
}

TEST_F(MainRoad, AfterLevel612TheMapOnlyShowsItsStars) {
    StartAt(612);
    OpenMap();
    EXPECT_EQ(Scene::activeName(), "LevelSelection_Map_Part4");
    Win(612, 2);
    ClaimPurse();
    ReturnToMap();
    Wait(8);
    // The stored progress moves one past the last level, while the selected dot and the marker
    // must stay on 612, as there is no dot for 613.
    EXPECT_EQ(UserData::currActiveModule, 613);
    EXPECT_EQ(Selected(), 612);
    EXPECT_EQ(MarkerLevel(), 612);
    EXPECT_TRUE(Dot(612).star2->activeSelf());
    // There is no next level to offer, so neither a popup nor an arrow may come up.
    EXPECT_FALSE(map().gameOverPopup->activeSelf());
    EXPECT_FALSE(map().tutorialArrow2->activeSelf());
    EXPECT_TRUE(CanPress("LevelDot612"));
}

TEST_F(MainRoad, ProgressIsStillThereAfterARestart) {
    EarlierRun([this] {
        StartAt(8);
        OpenMap();
        Win(8, 2);
        ReturnToMap();
        Wait(4);
        // Carries the sum over to the next run through the saved settings, since the two runs
        // share no variables.
        Settings::SetInt("coinsAtExit", UserData::coins);
    });
    // The player is not set up again here, as that would overwrite the save under test.
    OpenMap();
    EXPECT_EQ(MarkerLevel(), 9);
    EXPECT_TRUE(Dot(8).star2->activeSelf());
    EXPECT_FALSE(Dot(8).star3->activeSelf());
    EXPECT_TRUE(CanPress("LevelDot9"));
    EXPECT_FALSE(CanPress("LevelDot10"));
    EXPECT_TRUE(Shows(engine::FormatNumber(Settings::GetInt("coinsAtExit"))));
}

TEST_F(MainRoad, TrophiesFlyUntilABonusLevelOpensAndIsWon) {
    StartAt(30, 3);
    GrantTrophies(9);
    const int before = ChallengeHandler::instance->GetTrophyQuantity();
    // The rewards have to add up to nine exactly, or the win below might not be the one that opens
    // the bonus level.
    ASSERT_EQ(before, 9);
    OpenMap();
    WinFirstChallenge();
    // On arrival the counter still shows the old number and the bonus button is locked. Both
    // change only after the trophies have landed.
    EXPECT_EQ(TrophiesShown(), before);
    EXPECT_FALSE(CanPress("buttonBonus"));
    WaitFor("okButton");
    EXPECT_TRUE(Shows("opened a bonus race"));
    Wait(2);
    EXPECT_EQ(TrophiesShown(), ChallengeHandler::instance->GetTrophyQuantity());
    EXPECT_TRUE(Dot(1).wingHolder->activeSelf());
    EXPECT_EQ(Settings::GetInt(Keys::ShowChallengeBubble), 1);

    ReturnToMap("buttonBonus");
    // Going to the bonus map clears the mark that the win has set.
    EXPECT_EQ(Settings::GetInt(Keys::ShowChallengeBubble), 0);
    EXPECT_TRUE(map().firstLevelTutorialArrowBonus->activeSelf());
    Win(1, 2);
    // The dot is number 1 on this map, but the race runs under the bonus number, and the stars are
    // stored under it.
    EXPECT_EQ(GameCore::levelID, kFirstBonusLevel);
    ReturnToMap();
    Wait(6);
    EXPECT_EQ(Scene::activeName(), "LevelSelection_Bonus_Map_Part1");
    EXPECT_EQ(UserData::GetStars(kFirstBonusLevel), 2);
    EXPECT_TRUE(Dot(1).star2->activeSelf());
    EXPECT_TRUE(CanPress("LevelDot1"));
    // Progress on the ordinary map is kept apart and must not move.
    EXPECT_EQ(UserData::currActiveModule, 30);
    EXPECT_EQ(Selected(), 30);
}

TEST_F(MainRoad, TheHallOfFameListsWhatARaceHasEarned) {
    // Asks for the service again at each call, so it gives the value of that moment: 0 before the
    // win with three stars and 100 after it.
    const auto gold = [] {
        return platform::StandIn<platform::LocalGameServices>(platform::gameServices()).Best("achievement14");
    };
    StartAt(7);
    OpenMap();
    Press("achievementsButton");
    Press("achievementsButtonGPlay");
    WaitFor("systemList/closeButton");
    EXPECT_TRUE(Shows("Earned")) << "the first race";
    EXPECT_EQ(gold(), 0);
    Press("systemList/closeButton");

    Win(7, 3);
    ReturnToMap();
    Press("gameOverPopup/closeButton");
    Press("achievementsButton");
    Press("achievementsButtonGPlay");
    WaitFor("systemList/closeButton");
    EXPECT_EQ(gold(), 100);
    Back();

    Press("achievementsButton");
    Press("leaderboardsButtonGPlay");
    WaitFor("systemList/closeButton");
    EXPECT_TRUE(Shows("Most Stars"));
    // Six levels with two stars and the new one with three: 12 + 3 = 15.
    EXPECT_EQ(platform::StandIn<platform::LocalGameServices>(platform::gameServices()).Best("moststars"), 6 * 2 + 3);
}

// Progress made while signed out, or brought by the cloud, is reported when the service first answers.
TEST_F(MainRoad, AReturningPlayersFirstVisitToTheHallOfFameShowsWhatTheSaveHasEarnedAndItsStars) {
    StartAt(181);
    OpenMap();
    Press("achievementsButton");
    Press("achievementsButtonGPlay");
    WaitFor("systemList/closeButton");
    const auto& services = platform::StandIn<platform::LocalGameServices>(platform::gameServices());
    EXPECT_EQ(services.Best("achievement5"), 100) << "the first track";
    EXPECT_EQ(services.Best("achievement32"), 100) << "a hundred stars";
    // Fifteen tracks of 18 levels make 270, and the player stands at level 181, so about 67.04
    // percent is reported.
    EXPECT_NEAR(services.Best("achievement41"), 100.0 * 181 / 270, 0.01) << "the way to the fifteenth track";
    EXPECT_EQ(services.Best("moststars"), 180 * 2);
}

// --- The other four tutorials; that of the first bonus level is part of the journey above

TEST_F(MainRoad, TheIconAndClubTutorialsTakeThePlaceOfTheLevelPopup) {
    StartAt(4);
    OpenMap();
    Win(4, 2);
    ReturnToMap();
    // Longer than the 5.2 seconds in which a plain win would have opened the next level's popup,
    // so the lesson is seen to have replaced it.
    Wait(7);
    EXPECT_TRUE(Shows("prize card"));
    EXPECT_TRUE(map().itemTutorialArrow->activeSelf());
    EXPECT_TRUE(Dot(7).bubble->activeSelf());
    // The club stays closed until level 5 is won, which brings the next lesson.
    EXPECT_FALSE(CanPress("clubButton"));
    Press("okButton");
    EXPECT_FALSE(map().itemTutorialArrow->activeSelf());

    Win(5, 2);
    ReturnToMap();
    Wait(7);
    EXPECT_TRUE(Shows("Tap the crest"));
    Press("clubButton");
    WaitFor("subscriptionRewardPopup/closeButton");
    EXPECT_FALSE(Shows("Tap the crest"));
    EXPECT_EQ(Settings::GetInt(Keys::TutorialJockeyClubDone), 1);
}

// The tutorial cancels the new level's popup, not the one that the player asks for while it shows.
TEST_F(MainRoad, ATapWhileTheIconTutorialShowsOpensTheTappedLevel) {
    StartAt(4);
    OpenMap();
    Win(4, 2);
    ReturnToMap();
    WaitUntil([this] { return Shows("prize card"); }, "the icon tutorial");
    // The tap falls in the time in which the new level's own popup would still be on its way.
    Wait(1.4f);
    Press("LevelDot2");
    Wait(5);
    // After five seconds nothing may have moved the choice back to the newly opened level 5.
    EXPECT_EQ(Selected(), 2);
    EXPECT_EQ(MarkerLevel(), 2);
    StartRace();
    EXPECT_EQ(GameCore::levelID, 2);
}

TEST_F(MainRoad, TheChallengeTutorialComesOnceAndHoldsTheScreenUntilItShows) {
    StartAt(21);
    OpenMap();
    Win(21, 3);
    ReturnToMap();
    // The menu button can be pressed only when the screen is no longer held, and by then the
    // lesson has to be there.
    WaitFor("menuButton");
    EXPECT_TRUE(Shows("Three stars open"));
    EXPECT_TRUE(Dot(21).tutorialArrowChallenge->activeSelf());
    Wait(3);
    Press("okButton");

    Win(22, 3);
    ReturnToMap();
    // The second win with three stars goes on to the level's popup as usual, which shows that the
    // lesson is not repeated.
    WaitFor("playButton");
    EXPECT_FALSE(Shows("Three stars open"));
}

TEST_F(MainRoad, TheFirstTrophyIsExplainedAndTheNextTapStillOpensItsLevel) {
    StartAt(3, 3);
    OpenMap();
    ChooseLevel(1);
    // Choosing level 1 puts the marker there before its challenge is won, and closing the popup
    // leaves the map free again.
    Press("gameOverPopup/closeButton");
    WinFirstChallenge();
    Wait(6);
    EXPECT_TRUE(Shows("Win more challenges"));
    EXPECT_EQ(MarkerLevel(), 2);
    Press("okButton");
    Press("LevelDot3");
    // The popup has to come with the first tap after the lesson, which must not swallow it.
    WaitFor("playButton");
}

TEST_F(MainRoad, Level11BringsTheRatingPromptInsteadOfItsPopup) {
    StartAt(10);
    OpenMap();
    Win(10, 2);
    ReturnToMap();
    Wait(7);
    EXPECT_TRUE(Scene::Find("RateUsPopup"));
    EXPECT_FALSE(Scene::Find("playButton"));
}

// The lesson or prompt that an unlock brings stands in for the new level's popup only; a replay's popup still opens.
struct UnlockNews {
    int level;
    std::string_view text;
    std::string_view closeButton;  // of the prompt, which opens over the level popup; a lesson lies under it
};

class ReplayAfterAnUnlock : public MainRoad, public testing::WithParamInterface<UnlockNews> {};

TEST_P(ReplayAfterAnUnlock, StillReopensTheReplayedLevel) {
    const UnlockNews& news = GetParam();
    StartAt(news.level);
    OpenMap();
    Win(news.level, 2);
    ReturnToMap("replayButton");
    Wait(7);
    EXPECT_TRUE(Shows(news.text));
    EXPECT_TRUE(map().gameOverPopup->activeSelf());
    // The prompt covers the play button, so it has to go before the race can be started.
    if (!news.closeButton.empty()) Press(news.closeButton);
    StartRace();
    // The race must be the replayed level, not the one that the win has just opened.
    EXPECT_EQ(GameCore::levelID, news.level);
}

INSTANTIATE_TEST_SUITE_P(Levels, ReplayAfterAnUnlock,
                         testing::Values(UnlockNews{4, "prize card", ""}, UnlockNews{5, "Tap the crest", ""},
                                         UnlockNews{10, "enjoying Trotwell", "RateUsPopup/closeButton"}));

}  // namespace
