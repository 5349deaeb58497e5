/*
 * Checks the layer between the game and the platform's services: which handlers, ids and texts
 * each platform gets, what bad input throws, and what lasts from one run to the next. Tests set
 * the options before the launch, drive the public KTB handlers and read the effect from the
 * simulated services. The clock is moved by hand where minutes or days matter.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/scene/Camera.h"
#include "kitebridge/Errors.h"
#include "kitebridge/KTB.h"
#include "kitebridge/ads/AdHandlers.h"
#include "kitebridge/platformstring/PlatformStringManager.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/LocalAds.h"
#include "platform/desktop/LocalAnalytics.h"
#include "platform/desktop/LocalGameServices.h"
#include "platform/desktop/LocalNotifications.h"
#include "support/GameTest.h"

namespace {

using namespace Kitebridge;
using namespace platform;

LocalGameServices& Games() {
    return StandIn<LocalGameServices>(gameServices());
}

struct PlatformCase {
    std::string option, platform, storeURL, osParameter;
    int signInsAtStart;
    bool showsNotifications;
};

// GoogleTest finds this by the argument's type and uses it to describe a failing case, so it must
// keep this name and stay in the type's namespace.
void PrintTo(const PlatformCase& given, std::ostream* out) {
    *out << (given.option.empty() ? "Desktop" : given.option);
}

class EachPlatform : public GameTest, public testing::WithParamInterface<PlatformCase> {};

TEST_P(EachPlatform, GetsItsOwnHandlersIdsAndTexts) {
    const PlatformCase& given = GetParam();
    options.platform = given.option;
    Launch();
    EXPECT_EQ(CurrentPlatform::instance().platform, given.platform);
    EXPECT_EQ(CurrentPlatform::instance().device, given.platform == "iOS" ? "" : "TABLET");
    EXPECT_EQ(Logged("Unsupported platform: "), given.option.empty());
    // Every platform opens the game's own page; a store of each platform's own can be configured in its place.
    EXPECT_EQ(KTB::platformString->GetString("storeURL"), "pages/store.html");
    PlatformString::PlatformStringConfiguration strings;
    strings.stringData = {{"storeURL", "iOS store", "Android store", "Fire OS store"}};
    // The new table takes the place of the first one, so the same key now shows which column is
    // read. The Editor reads the iOS one.
    KTB::platformString->Init(strings);
    EXPECT_EQ(KTB::platformString->GetString("storeURL"), given.storeURL);
    EXPECT_EQ(Games().signIns, given.signInsAtStart);
    EXPECT_EQ(Games().gameCircleStarted, given.platform == "FireOS");

    KTB::analytics->TrackEvent(AnalyticsHandlerAdjust::REWIND_1X, 3);
    // The event sent last is at the back of the log, followed by the platform's suffix, which is
    // empty for the Editor.
    EXPECT_EQ(StandIn<LocalAnalytics>(analytics()).log->recent().back(),
              "attribution " + std::string(AnalyticsHandlerAdjust::REWIND_1X) + given.osParameter);

    KTB::notifications->ScheduleNotification("title", "text", 42, 60);
    EXPECT_EQ(StandIn<LocalNotifications>(notifications()).Queue().contains(42), given.showsNotifications);

    KTB::achievements->Authenticate();
    Wait(0.2f);
    KTB::achievements->UpdateAchievement("achievement20", 40, false);
    KTB::leaderboards->SubmitScore("higheststreak", 12);
    const bool simulated = given.platform == "Editor";
    // In the Editor nothing reaches the game services, so their best values stay 0; the other
    // three platforms pass on 40 and 12.
    EXPECT_EQ(Games().Best("achievement20"), simulated ? 0 : 40);
    EXPECT_EQ(Games().Best("higheststreak"), simulated ? 0 : 12);
    EXPECT_EQ(KTB::achievements->achievementsLoaded, given.platform != "iOS");
}

INSTANTIATE_TEST_SUITE_P(Framework, EachPlatform,
                         testing::Values(PlatformCase{"", "Android", "Android store", " os=android", 0, true},
                                         PlatformCase{"FireOS", "FireOS", "Fire OS store", " os=amazon", 1, true},
                                         PlatformCase{"iOS", "iOS", "iOS store", " os=ios", 1, false},
                                         PlatformCase{"Editor", "Editor", "iOS store", "", 0, false}));

using Framework = GameTest;

TEST_F(Framework, ATabletBeginsAtSixInches) {
    // The diagonal of 480 by 360 is 600 dots. At 100 dots an inch that is exactly 6 inches, still
    // a tablet; at 100.1 it is about 5.99, a phone.
    for (const auto& [dpi, device] : {std::pair{100.0f, "TABLET"}, {100.1f, "PHONE"}}) {
        EarlierRun([&, dpi = dpi, device = device] {
            options = {.dataDir = options.dataDir, .width = 480, .height = 360, .dpi = dpi};
            Prepare();
            EXPECT_EQ(CurrentPlatform::instance().device, device);
        });
    }
}

TEST_F(Framework, EveryEventHasATokenOfItsOwnInBothSets) {
    Launch();
    std::set<std::string_view> tokens;
    const auto collect = [&] {
// The list macro applies COLLECT to each event name, so a new event is checked here too and only
// the counts below need to change.
#define COLLECT(name) tokens.insert(AnalyticsHandlerAdjust::name);
        KITEBRIDGE_ATTRIBUTION_EVENTS(COLLECT)
#undef COLLECT
    };
    collect();
    EXPECT_EQ(tokens.size(), 105u);
    // Overwrites the tokens in place, so the first set must be collected before this. Of the
    // second 105 only 103 are new to the set.
    AnalyticsHandlerAdjust::SetFireOSStrings();
    collect();
    EXPECT_EQ(tokens.size(), 105u + 103u);
    for (const std::string_view token : tokens) EXPECT_THAT(std::string(token), testing::MatchesRegex("[a-z0-9]{6}"));
}

TEST_F(Framework, BadArgumentsAndMissingIdsThrow) {
    Launch();
    EXPECT_THROW(KTB::analytics->TrackEvent(""), ArgumentException);
    EXPECT_THROW(KTB::leaderboards->SubmitScore("moststars", -1), ArgumentException);
    EXPECT_THROW(KTB::leaderboards->SubmitScore("unknown", 1), ArgumentException);
    EXPECT_THROW(KTB::platformString->GetString("unknown"), ArgumentException);
    EXPECT_THROW(KTB::achievements->UpdateAchievement("unknown", 1, false), std::out_of_range);

    Leaderboards::LeaderboardConfiguration leaderboards;
    // The id is given for one platform only, and this run counts as Android, so the name is known
    // but has no id. The exception's type tells this from a bad name or score.
    leaderboards.leaderboardData = {{"appleOnly", "id", "", ""}};
    KTB::leaderboards->Init(leaderboards, true);
    EXPECT_THROW(KTB::leaderboards->SubmitScore("appleOnly", 0), MissingValueInConfigurationException);
    leaderboards.leaderboardData.push_back(leaderboards.leaderboardData.front());
    EXPECT_THROW(KTB::leaderboards->Init(leaderboards, true), ArgumentException);
    // Init accepts an empty configuration; the missing id shows only when an ad is asked about.
    KTB::ads->Init(Ads::AdConfiguration());
    EXPECT_THROW(KTB::ads->IsInterstitialAdReady(), MissingValueInConfigurationException);
}

TEST_F(Framework, TheUnaskedSignInHappensOnceAnInstallAndAchievementsOutliveTheRun) {
    // The first run uses up the sign-in that is made unasked. In the second, Authenticate signs
    // nobody in, and the achievement cannot be read until Login.
    EarlierRun([&] {
        Launch();
        KTB::achievements->Authenticate();
        Wait(0.2f);
        KTB::achievements->UpdateAchievement("achievement20", 40, false);
        KTB::achievements->UpdateAchievement("achievement3", 100, false);
    });
    Launch();
    KTB::achievements->Authenticate();
    EXPECT_EQ(Games().signIns, 0);
    EXPECT_EQ(KTB::achievements->GetAchievement("achievement20"), nullptr);

    int actions = 0;
    KTB::achievements->Login([&] { ++actions; });
    Wait(0.2f);
    EXPECT_EQ(actions, 1);
    KTB::achievements->UpdateAchievement("achievement20", 25, true);
    // With true as the last argument the progress is added: 40 from the earlier run plus 25 is 65.
    EXPECT_EQ(KTB::achievements->GetAchievement("achievement20")->progressPercent, 65);
    KTB::achievements->UpdateAchievement("achievement3", 10, false);
    EXPECT_EQ(KTB::achievements->GetAchievement("achievement3")->progressPercent, 100) << "it has no steps";
}

TEST_F(Framework, AnInterstitialIsLoadedAgainAfterAnHour) {
    Launch();
    const LocalAds& stand = StandIn<LocalAds>(ads());
    ASSERT_EQ(stand.interstitialLoads, 1);
    // The hour counts from the last load: at 60 minutes the second is made, and at 119 only 59
    // have passed since.
    for (const auto& [minutes, loads] : {std::pair{59, 1}, {1, 2}, {59, 2}}) {
        clock().Advance(TimeSpan::FromMinutes(minutes));
        KTB::ads->CheckIfInterstitialNeedsReload();
        EXPECT_EQ(stand.interstitialLoads, loads);
    }
}

TEST_F(Framework, SettingTheSystemClockDoesNotMoveTheTrustedOneEvenAcrossARestart) {
    Prepare();
    const DateTime start = device().TrustedNow();
    // The system's clock jumps 30 days, while the trusted one must follow only the hour that
    // passes after it.
    clock().SetSystemTime(start.AddDays(30));
    clock().Advance(TimeSpan::FromHours(1));
    EXPECT_EQ(device().TrustedNow(), start.AddHours(1));
    // Installing the platform anew over the same data folder acts as a restart, which the trusted
    // time has to survive without taking over the changed system time.
    InstallDesktop({.dataDir = options.dataDir, .cloudDir = folder() + "/cloud", .simulated = true});
    EXPECT_EQ(device().TrustedNow(), start.AddHours(1));
}

}  // namespace
