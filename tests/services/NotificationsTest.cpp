#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "map/SponsorshipHandler.h"
#include "meta/options/OptionsPopup.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/LocalExpansionFiles.h"
#include "platform/desktop/LocalNotifications.h"
#include "profile/PlayerPrefsKeys.h"
#include "services/EngageNotifications.h"
#include "support/GameTest.h"

namespace {

using namespace platform;
using testing::ElementsAre;

class Reminders : public GameTest {
protected:
    static auto Queue() { return StandIn<LocalNotifications>(notifications()).Queue(); }

    static std::vector<int> QueuedIDs() {
        std::vector<int> ids;
        for (const auto& [id, notification] : Queue()) ids.push_back(id);
        return ids;
    }
};

TEST_F(Reminders, TheCheckNeedsAPurseAndSurvivesThePlanningOfTheOthers) {
    Launch();
    EngageNotifications::RescheduleNotifications();
    EXPECT_FALSE(Queue().contains(100));

    OptionsPopup::LoadLevelData(19);
    SponsorshipHandler::SetTimer();
    EngageNotifications::RescheduleNotifications();
    EngageNotifications::ScheduleNotifications();
    EXPECT_THAT(QueuedIDs(), testing::IsSupersetOf({2, 3, 4, 5, 6, 7, 100}));
    EXPECT_NEAR((Queue().at(100).fireTime - Clock::Now()).totalHours(), 2, 0.01);
    EXPECT_EQ(Queue().at(7).fireTime, Clock::Now().AddDays(28));
}

TEST_F(Reminders, NothingIsScheduledWhileTheOptionIsOff) {
    Launch();
    EngageNotifications::ScheduleNotifications();
    Settings::SetInt(PlayerPrefsKeys::OptionsNotificationsOn, 0);
    EngageNotifications::CancelNotifications();
    Press("startButton");
    WaitUntil([&] { return TimesLogged("ScheduleNotifications") > 1; }, "the map's planning");
    EXPECT_THAT(QueuedIDs(), ElementsAre());
}

TEST_F(Reminders, OldDevicesGetNoEmoji) {
    Launch();
    for (const auto& [level, title] : {std::pair{22, "Win big!"}, {23, "Win big! 🏦"}}) {
        StandIn<DesktopDevice>(device()).apiLevel = level;
        EngageNotifications::ScheduleNotifications();
        EXPECT_EQ(Queue().at(7).title, title);
    }
}

TEST_F(Reminders, AResumeTracksTheLastOneFiredAndDamagedEntriesAreSkipped) {
    EarlierRun([&] { Launch(); });
    Prepare();
    Settings::SetString(
        PlayerPrefsKeys::RegisteredNotifications,
        "1$03/02/2026 11:00:00;x$y;9;2$03/02/2026 11:59:00;2$03/02/2026 11:59:59;3$03/02/2026 12:10:00;");
    Launch();
    EXPECT_EQ(TimesLogged("damaged notification entry"), 3);
    clock().Advance(TimeSpan::FromHours(2));
    engine::Engine::SetPaused(false);
    EXPECT_EQ(TimesLogged("Tracking Event: "), 1);
    EXPECT_TRUE(Logged("Tracking Event: NOTIFICATION_48_HOURS"));
    EXPECT_EQ(Settings::GetString(PlayerPrefsKeys::RegisteredNotifications), "3$03/02/2026 12:10:00;");
}

using ExpansionFile = GameTest;

TEST_F(ExpansionFile, TheTitleScreenWaitsForItThroughARefusedAndAGrantedPermission) {
    Prepare();
    auto& files = StandIn<LocalExpansionFiles>(expansionFiles());
    files.filePresent = files.permitted = false;
    files.answer = ExpansionFiles::Permission::DeniedForGood;
    Press("permissionPopup/grantButton");
    WaitFor("permissionDeniedPopup/quitButton");
    EXPECT_EQ(Scene::Find("startButton"), nullptr);

    files.answer = ExpansionFiles::Permission::Granted;
    Press("permissionDeniedPopup/grantButton");
    WaitFor("startButton");
}

}  // namespace
