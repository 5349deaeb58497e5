/*
 * Drives the start scene and the map through simulated presses, stored settings and static flags,
 * then checks the active scene, its objects and the coins. The scenes pick up that state as they
 * load or while time is stepped, so a test sets it first and only then opens, waits or presses.
 */
#include "engine/audio/AudioSource.h"
#include "map/StartScreen.h"
#include "platform/desktop/DesktopDevice.h"
#include "profile/PlayerPrefsKeys.h"
#include "profile/UserData.h"
#include "services/ObbAndPermissionCheck.h"
#include "support/MapTest.h"
#include "toolkit/sound/SoundManager.h"

namespace {

using TitleScreen = MapTest;

TEST_F(TitleScreen, StartLeadsToTheMapOfTheSelectedLevel) {
    // The last two are what a damaged save may hold.
    for (const auto& [level, part] :
         {std::pair{0, 0}, {180, 0}, {181, 1}, {612, 3}, {100007, 0}, {-400, 0}, {5000, 3}}) {
        Launch();
        Settings::SetInt(PlayerPrefsKeys::LastSelectedLevelDot, level);
        OpenMap();
        // Level 180 still belongs to the first map and 181 to the second; 5000 ends on the same
        // map as 612, while 100007 and -400 fall back to the first.
        EXPECT_EQ(Scene::activeName(), LevelSelection::mapSceneNames.at(part)) << level;
        EXPECT_NE(MarkerLevel(), 0) << level;
        Back();
    }
}

TEST_F(TitleScreen, ARestartBringsTheMusicBackAlsoAfterAReturnFromTheMap) {
    OpenMap();
    Back();
    OpenMap();
    StartScreen::Restart();
    OpenMap();
    EXPECT_TRUE(Scene::Get(SoundManager::snd_menu_music).Get<engine::AudioSource>().isPlaying());
}

TEST_F(TitleScreen, WaitsForThePlayersDataAndTheExpansionFile) {
    Launch();
    UserData::dataLoaded = false;
    Wait(0.1f);
    EXPECT_TRUE(Scene::Find("playerDataLoader"));

    ObbAndPermissionCheck::obbFileNotAvailable = true;
    UserData::dataLoaded = true;
    Step();
    EXPECT_FALSE(CanPress("startButton"));
    ObbAndPermissionCheck::obbFileNotAvailable = false;
    Launch();
    EXPECT_FALSE(Scene::Find("playerDataLoader"));
}

TEST_F(TitleScreen, OffersTheSignInOnceOnlineAndPaysItsBonus) {
    Prepare();
    auto& device = dynamic_cast<platform::DesktopDevice&>(platform::device());
    device.online = false;
    Launch();
    EXPECT_FALSE(CanPress("FacebookButton"));
    device.online = true;
    // No second launch here: the running scene has to notice the connection by itself.
    Wait(2);

    Press("FacebookButton");
    Press("cancelButton");
    Wait(2);
    // Cancelling pays nothing; accepting later adds 500 to the 10000 starting coins.
    EXPECT_EQ(UserData::coins, 10000);
    Press("FacebookButton");
    Press("acceptButton");
    Wait(4);
    EXPECT_EQ(UserData::coins, 10500);
    EXPECT_FALSE(CanPress("FacebookButton"));
}

}  // namespace
