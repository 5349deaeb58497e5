/*
 * Tests the sponsorship button and its check popup: the amount in words, the conditions for
 * opening, the payment and the sign-in bonus. Most tests share a fixture that opens a check for
 * two finished tracks, worth 532 coins. Closing and reopening the popup is part of several tests,
 * as its controls and text depend on what was claimed in between.
 */
#include <csignal>

#include <gmock/gmock.h>

#include "engine/ui/Text.h"
#include "map/SponsorshipHandler.h"
#include "map/SponsorshipPopup.h"
#include "profile/PlayerPrefsKeys.h"
#include "profile/UserData.h"
#include "support/MapTest.h"

namespace {

using testing::UnorderedElementsAre;

class Sponsorship : public MapTest {
protected:
    void OpenCheckForTwoTracks() {
        // Levels 1 to 36 are won with two stars each. That is 36 stars a track, and 36 * 400 / 54
        // rounds down to 266, so the two tracks pay 532.
        PreparePlayerAt(37);
        SponsorshipHandler::SavePurseReceived(0);
        SponsorshipHandler::SavePurseReceived(1);
        OpenMap();
        Press("sponsorshipButton");
        WaitFor("SponsorshipPopup/claimButton");
    }
};

TEST(SponsorshipWords, SpellTheAmountOut) {
    // Zero gives an empty string, and a round number of hundreds keeps its trailing space. "and"
    // stands before a remainder below one hundred, as in 1066, but not before further hundreds, as
    // in 3600.
    for (const auto& [number, words] : {std::pair{0, ""},
                                        {7, "Seven"},
                                        {19, "Nineteen"},
                                        {20, "Twenty"},
                                        {66, "Sixty-Six"},
                                        {400, "Four Hundred "},
                                        {1066, "One Thousand and Sixty-Six"},
                                        {3600, "Three Thousand Six Hundred "},
                                        {123456, "One Hundred and Twenty-Three Thousand Four Hundred and Fifty-Six"},
                                        {2000001, "Two Million and One"}}) {
        EXPECT_EQ(SponsorshipPopup::NumberToWords(number), words);
    }
}

TEST_F(Sponsorship, TheButtonCountsOnlyAnUnbrokenRunOfWins) {
    PreparePlayerAt(19);
    // The gap at level 5 ends the run after four wins, so 18 - 4 = 14 races remain although 17
    // levels have stars.
    UserData::starsInModules.erase(5);
    OpenMap();
    EXPECT_TRUE(Shows("in 14 more races"));
    Press("sponsorshipButton");
    EXPECT_FALSE(Scene::Find("SponsorshipPopup"));

    UserData::starsInModules[5] = 1;
    // A single step must be enough for the open map to notice the restored win.
    Step();
    EXPECT_TRUE(Shows("Claim a purse"));
}

TEST_F(Sponsorship, TheCheckIsMadeOutForThePlayersCountry) {
    OpenCheckForTwoTracks();
    for (const char* text :
         {"532", "Five Hundred and Thirty-Two", "2 completed tracks, 72 stars", "72/1836", "03/02/2026"})
        EXPECT_TRUE(Shows(text)) << text;

    Back();
    Settings::SetString(PlayerPrefsKeys::UserCountryCode, "CN");
    Press("sponsorshipButton");
    Wait(1);
    EXPECT_TRUE(Shows("2026/03/02"));
    // For this country the date starts with the year and the amount is not spelled out.
    EXPECT_FALSE(Shows("Hundred"));
}

TEST_F(Sponsorship, ACheckIsPaidOnceHoweverItIsPressedAndAcrossARestart) {
    EarlierRun([this] {
        OpenCheckForTwoTracks();
        // The position is looked up once, because the button may no longer be found after the
        // first tap.
        const Vec2 button = game().FindControl("SponsorshipPopup/claimButton").value().point;
        for (int i = 0; i < 5; ++i) game().Tap(button);
        // Calls the handler directly, so the guard against a second payment cannot rest on the
        // button being disabled.
        map().sponsorshipPopup->ClaimButtonPressed();
        Step();
        // The process dies without any shutdown code, so both the coins and the claim must already
        // have been saved. EarlierRun has to keep this apart from the test's own process.
        std::raise(SIGKILL);
    });
    OpenMap();
    // 10000 coins to start with plus one payment of 532.
    EXPECT_EQ(UserData::coins, 10532);
    Press("sponsorshipButton");
    WaitFor("comebackLaterButton");
    EXPECT_FALSE(CanPress("SponsorshipPopup/claimButton"));
}

// Besides the sign-in, the cheque has one button; it also closes on the backdrop and the back key.
TEST_F(Sponsorship, TheCheckOffersItsClaimOrItsComeBackLaterButtonOnly) {
    OpenCheckForTwoTracks();
    EXPECT_THAT(ControlsIn("SponsorshipPopup"), UnorderedElementsAre("facebookButton", "claimButton"));
    Press("SponsorshipPopup/claimButton");
    Wait(1);
    Press("sponsorshipButton");
    WaitFor("comebackLaterButton");
    EXPECT_THAT(ControlsIn("SponsorshipPopup"), UnorderedElementsAre("facebookButton", "comebackLaterButton"));
    Press("comebackLaterButton");
    Wait(1);
    EXPECT_FALSE(Scene::Find("SponsorshipPopup"));
}

TEST_F(Sponsorship, ACheckThatWasClosedInAHurryOpensWhole) {
    OpenCheckForTwoTracks();
    Press("SponsorshipPopup/backdrop");
    // Back arrives while the popup is already closing, and the reopening follows at once. The
    // content must return to full scale rather than keep a size from the interrupted animation.
    Back();
    Press("sponsorshipButton");
    Wait(1);
    EXPECT_EQ(map().sponsorshipPopup->contentHolder->localScale().x, 1);
}

TEST_F(Sponsorship, SigningInPutsTheNameOnTheCheckAndPaysTheBonus) {
    OpenCheckForTwoTracks();
    Press("SponsorshipPopup/facebookButton");
    Press("acceptButton");
    Wait(3);
    EXPECT_FALSE(map().sponsorshipPopup->playerNameText->text().empty());
    EXPECT_FALSE(CanPress("SponsorshipPopup/facebookButton"));
    // The sign-in adds 500 to the starting 10000. The check itself has not been claimed, so its
    // 532 is not included.
    EXPECT_TRUE(Shows("10,500"));
}

}  // namespace
