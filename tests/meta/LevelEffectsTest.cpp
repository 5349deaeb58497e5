/*
 * Builds small object trees by hand and checks three effects tied to levels and daily rewards: the
 * panel text for the next level, the object picked for the current level, and the short life of a
 * coin. The stored player level is read when Init runs or an object is instantiated, so it is set
 * beforehand.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "map/LevelImageSwitcher.h"
#include "meta/login/CoinDailyReward.h"
#include "meta/login/NextBonusPanel.h"
#include "meta/login/ObjectSwitcher.h"
#include "profile/PlayerPrefsKeys.h"
#include "support/GameTest.h"

namespace {

using LevelEffectsTest = EngineTest;

TEST_F(LevelEffectsTest, TheNextBonusPanelDescribesTheLevelAhead) {
    Object& root = Scene::root().AddChild("panel");
    // activeSelf, checked below, reports an object's own flag, so this inactive parent does not
    // hide the result.
    root.SetActive(false);
    auto& panel = root.Add<NextBonusPanel>();
    panel.nextLevelContentHolder = root.AddChild("next");
    panel.maxLevelContentHolder = root.AddChild("max");
    panel.sunburst = root.AddChild("sunburst");
    panel.nextLevelStreakBonusText = root.AddChild("bonus").Add<Text>();
    panel.nextLevelCoinsText = root.AddChild("coins").Add<Text>();
    panel.imageSwitcherNextLevel = root.Add<LevelImageSwitcher>();
    panel.imageSwitcherNextLevel->targetImage = root.Add<Image>();
    panel.imageSwitcherNextLevel->images.resize(10);
    panel.imageSwitcherNextLevel->dontShowFacebookProfilePic = true;

    Settings::SetInt(PlayerPrefsKeys::PlayerLevel, 3);
    panel.Init();
    EXPECT_EQ(panel.nextLevelStreakBonusText->text(), "40% STREAK\nBONUS");
    EXPECT_EQ(panel.nextLevelCoinsText->text(), "3,000");
    EXPECT_FALSE(panel.maxLevelContentHolder->activeSelf());

    // Level 10 has no successor, so the same panel must swap its two holders on a second Init.
    Settings::SetInt(PlayerPrefsKeys::PlayerLevel, 10);
    panel.Init();
    EXPECT_TRUE(panel.maxLevelContentHolder->activeSelf());
    EXPECT_FALSE(panel.nextLevelContentHolder->activeSelf());
}

TEST_F(LevelEffectsTest, TheSwitcherShowsOnlyTheObjectOfTheJockeyLevel) {
    Settings::SetInt(PlayerPrefsKeys::PlayerLevel, 4);
    const Object& holder = Instantiate(
        [](Object& object) {
            auto& switcher = object.Add<ObjectSwitcher>();
            for (int i = 0; i < 10; ++i) switcher.objects.push_back(object.AddChild("look"));
        },
        Scene::root());
    // The list counts from 0 and the levels from 1: level 4 shows index 3.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(holder.ChildAt(i).activeSelf(), i == 3);
}

TEST_F(LevelEffectsTest, ACoinBurstsWithinItsSpreadAndIsGoneInTwoSeconds) {
    const Ref<Object> coin =
        Instantiate([](Object& object) { object.Add<CoinDailyReward>(); }, Scene::root(), {5, 5, 0});
    Wait(1.8f);
    // At 1.8 s the coin still exists; at 2.15 s the reference must read as empty, because the
    // object is destroyed.
    ASSERT_TRUE(coin);
    EXPECT_NE(coin->position().x, 5);
    EXPECT_NEAR(coin->position().x, 5, 2);
    EXPECT_NEAR(coin->position().y, 5, 2);
    Wait(0.35f);
    EXPECT_FALSE(coin);
}

}  // namespace
