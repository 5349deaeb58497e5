/*
 * Checks how a player gets signed in: at the start of the game, through a Facebook or Apple
 * dialog, and again at a later start. Each test launches the game, makes the local cloud or social
 * network fail or answer in a chosen way, and then looks at the handler's state, the stored
 * settings and the log. Login callbacks add to one shared counter. Two further tests cover the
 * server's time and the answer to a friend invitation.
 */
#include <filesystem>

#include "CloudTest.h"
#include "engine/base/Content.h"
#include "engine/time/Time.h"
#include "platform/desktop/LocalAppleSignIn.h"
#include "profile/cloud/AppleSignInHandler.h"
#include "profile/cloud/FacebookFriendInvite.h"

namespace {

class SignIn : public CloudTest {
protected:
    int successes = 0;
    // A failure adds 100, so a total of exactly 1 means one success and no failure, and 0 means
    // that the callback never ran.
    const PlayFabHandler::LoginCallback countSuccess = [this](bool success) { successes += success ? 1 : 100; };
};

TEST_F(SignIn, EveryStartReachesTheStartButtonWhateverFails) {
    const auto remember = [](Keys::Key key, int value = 1) { Settings::SetInt(key, value); };
    struct Case {
        std::function<void()> prepare;
        std::string line;
        int times;
        bool signedIn;
    };
    // Each case gives the failure, the log line it leads to, how often that line is expected, and
    // whether the player ends up signed in. A login that keeps failing is logged three times, so
    // two failures still leave a third attempt that succeeds. With a save number already stored,
    // one failure ends the attempts.
    const std::vector<Case> cases{
        {[&] { cloud().failures[Request::Login] = kAlways; }, "PlayFab login failure: ", 3, false},
        {[&] { cloud().failures[Request::Login] = 2; }, "PlayFab login failure: ", 2, true},
        {[&] { cloud().failures[Request::Login] = kAlways, remember(Keys::LocalSaveFileID, 7); },
         "PlayFab login failure: ", 1, false},
        {[&] { cloud().failures[Request::Time] = kAlways; }, "GetTimeError: ", 1, true},
        {[&] { cloud().failures[Request::Read] = kAlways; }, "Receive user data failure: ", 1, true},
        {[&] { remember(Keys::LoggedInWithDeviceID, -1); }, "PlayFab Skip Login", 1, false},
        {[&] { social().failsToInitialize = true, remember(Keys::LoggedInWithFacebook); },
         "Failed to Initialize the Facebook SDK", 1, false},
        {[&] { remember(Keys::LoggedInWithFacebook), Press("systemDialog/cancelButton"); }, "User cancelled login", 1,
         true},
        {[&] { remember(Keys::LoggedInWithApple); }, "PlayFab login failure: ", 1, true},
        {[&] {
             social().graphAnswer = {.error = "refused"};
             remember(Keys::LoggedInWithFacebook);
             AnswerSignInDialog("Bo");
         },
         "Error: refused", 1, true},
        {[&] {
             // An answer that is there but has nothing in it must not lead to a picture being
             // loaded, hence the expected count of 0.
             social().graphAnswer.emplace();
             remember(Keys::LoggedInWithFacebook);
             AnswerSignInDialog("Cy");
         },
         "LoadImage", 0, true}};

    int installs = 0;
    for (const Case& each : cases) {
        // Every case has an install of its own, named 1, 2 and so on, so that no remembered login
        // reaches the next case.
        RunOn(std::to_string(++installs), [&] {
            SCOPED_TRACE(installs);
            // Some cases write settings straight away, without cloud() or social(), which would do
            // this preparation themselves.
            Prepare();
            each.prepare();
            Launch();
            Settle();
            EXPECT_EQ(TimesLogged(each.line), each.times);
            EXPECT_EQ(handler().isLoggedIn, each.signedIn);
            EXPECT_FALSE(handler().isFetchingTime);
            EXPECT_EQ(UserData::coins, 10000);
        });
    }
}

TEST_F(SignIn, ACancelledDialogChangesNothing) {
    Launch();
    handler().LoginWithFacebook(countSuccess, false);
    WaitFor("systemDialog/cancelButton");
    EXPECT_FALSE(CanPress("startButton"));
    Back();
    EXPECT_FALSE(AsksForAChoice());
    // Zero also rules out a report of failure, which would have made it 100.
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(Settings::GetInt(Keys::LoggedInWithFacebook), 0);
    EXPECT_TRUE(handler().isLoggedIn);
}

TEST_F(SignIn, ALinkKeepsTheAccountAsksOnceAndIsForgottenAtLogout) {
    Launch();
    SaveWithCoins(900);
    Settle();
    const std::string account = handler().playfabid;
    SignInAs("Ann van Ash");
    // The same id shows that Facebook was linked to the device's account, and that no other
    // account was switched to.
    EXPECT_EQ(handler().playfabid, account);
    // Only the first space divides the name; the rest belongs to the last name.
    EXPECT_EQ(handler().firstName + "/" + handler().lastName, "Ann/van Ash");
    EXPECT_EQ(handler().profilePic.size(), Vec2(200, 200));
    Press("localSaveButton");
    // The cloud still had 900; the local side has the sign-in bonus of 500 on top, and choosing it
    // uploads 1,400.
    EXPECT_TRUE(CloudHoldsCoins(1400));

    handler().Logout();
    SaveWithCoins(800);
    handler().LoginWithDeviceID(countSuccess);
    EXPECT_FALSE(AsksForAChoice());
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(Settings::GetInt(Keys::LoggedInWithFacebook), 0);
}

TEST_F(SignIn, ASecondIdentitySwitchesToItsOwnAccountWhichCountsItsOwnVersions) {
    GiveAnnAnAccountWith(7777);
    On("phone");
    Launch();
    const std::string annsAccount = handler().playfabid;
    // Ends the social network's own session, so that the next login shows the dialog and Bo can be
    // entered in Ann's place.
    social().LogOut();
    handler().LoginWithFacebook(countSuccess, false);
    AnswerSignInDialog("Bo Birch");
    EXPECT_TRUE(Logged("PlayFab AccountAlreadyLinked"));
    EXPECT_NE(handler().playfabid, annsAccount);
    EXPECT_GT(successes, 0);
    SaveWithCoins(5);
    Settle();
    // Bo's account is new and this is its first upload, so the number restarts at 1 instead of
    // going on from Ann's.
    EXPECT_EQ(Settings::GetInt(Keys::LocalSaveFileID), 1);
}

TEST_F(SignIn, OtherLinkFailuresLeaveThePlayerWhereTheyWereAndUploadsGoOn) {
    for (const int code : {1184, 503}) {
        RunOn(std::to_string(code), [&] {
            Launch();
            cloud().failures[Request::Link] = 1;
            cloud().failure.code = code;
            // The failure comes half a second late, which is still within the second that SignInAs
            // waits at its end.
            cloud().delays[Request::Link] = 0.5f;
            SignInAs("Ann Ash");
            EXPECT_FALSE(AsksForAChoice());
            // The one login is that of the start: a failed link must not sign the player in anew.
            // The bonus still reaches the cloud, as 10,000 + 500.
            EXPECT_EQ(TimesLogged("PlayFab login success!"), 1);
            EXPECT_TRUE(CloudHoldsCoins(10500));
        });
    }
}

TEST_F(SignIn, AnAppleLoginComesBackAtTheNextStartAndItsTokenIsNeverWritten) {
    options.platform = "iOS";
    RunOn("phone", [&] {
        Launch();
        SaveWithCoins(900);
        handler().LoginWithApple(countSuccess);
        AnswerSignInDialog("Ann Ash");
        EXPECT_EQ(successes, 1);
        EXPECT_FALSE(AsksForAChoice()) << "a link without a switch is decided by the versions";
        EXPECT_FALSE(Logged(AppleSignInHandler::IdentityToken()));
    });
    // The identity already belongs to the phone's account, so the tablet switches to that account
    // and is offered its save.
    RunOn("tablet", [&] {
        Launch();
        handler().LoginWithApple(nullptr);
        AnswerSignInDialog("Ann Ash");
        EXPECT_TRUE(Logged("PlayFab LinkedIdentifierAlreadyClaimed"));
        Press("cloudSaveButton");
    });
    // A revoked Apple login leaves this start signed out, but it must not be forgotten: the next
    // run signs in again without a dialog.
    RunOn("tablet", [&] {
        Prepare();
        platform::StandIn<platform::LocalAppleSignIn>(platform::appleSignIn()).revoked = true;
        Launch();
        EXPECT_FALSE(handler().isLoggedIn);
    });
    On("tablet");
    Launch();
    EXPECT_TRUE(handler().isLoggedIn);
    EXPECT_EQ(UserData::coins, 900);
    const std::string token = AppleSignInHandler::IdentityToken();
    ASSERT_FALSE(token.empty());
    // The cloud's folder lies in here beside those of the installs, so the search covers both
    // sides.
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder())) {
        if (!file.is_regular_file()) continue;
        EXPECT_EQ(engine::ReadFile(file.path()).value().find(token), std::string::npos) << file;
    }
}

TEST_F(SignIn, TheRealTimeIsTheServersAndOfflineTheDevicesTrustedOne) {
    cloud().clockLead = TimeSpan::FromSeconds(90);
    Launch();
    EXPECT_EQ(handler().GetRealTime(), Clock::Now().AddSeconds(90));
    // The offset is the device's time minus the server's: with the server 90 seconds ahead it is
    // -90, and the real time is the device's plus 90.
    EXPECT_FLOAT_EQ(Settings::GetFloat(Keys::PlayFabServerTimeOffset), -90);
    const DateTime now = Clock::Now();
    clock().SetSystemTime(now.AddDays(3));
    device().online = false;
    // Neither the three days added to the system clock nor the server's lead shows in the offline
    // answer.
    EXPECT_EQ(handler().GetRealTime(), now);
}

TEST_F(SignIn, AnInvitationReportsHowManyFriendsItReached) {
    Launch();
    auto& invite = Scene::root().AddChild("shop").Add<FacebookFriendInvite>();
    std::vector<std::pair<bool, int>> answers;
    for (const char* button : {"systemDialog/acceptButton", "systemDialog/cancelButton"}) {
        invite.InviteFriends([&](bool invited, int friends) { answers.emplace_back(invited, friends); });
        // The comma lets the dialog settle before its text is looked for.
        EXPECT_TRUE((Settle(), Shows("Get Trotwell!")));
        Press(button);
        Settle();
    }
    EXPECT_EQ(answers, (std::vector<std::pair<bool, int>>{{true, 1}, {false, 0}}));
}

}  // namespace
