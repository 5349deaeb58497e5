/*
 * Puts a player at a chosen level by writing the profile directly, then goes through the title
 * screen, the map and the level popup into a race by pressing buttons. The profile is written
 * before the map opens, and the steps that follow wait for the map, popup or scene they need.
 */
#include "support/MapTest.h"

#include <algorithm>

#include "challenges/ChallengeHandler.h"
#include "profile/PlayerPrefsKeys.h"
#include "profile/UserData.h"

void MapTest::PreparePlayerAt(int level, int stars) {
    Launch();
    PrepareRacer();
    // For level 4 this finishes levels 1 to 3 and makes the animation call for 2 to 4; for level 1
    // it does nothing.
    for (int won = 1; won < level; ++won) {
        UserData::starsInModules[won] = stars;
        UserData::finishedModules.push_back(won);
        UserData::ModuleUnlockedAnimationDone(won + 1, false);
    }
    UserData::UnlockNewModule(level);
    Settings::SetInt(PlayerPrefsKeys::LastSelectedLevelDot, std::min(level, LevelSelection::levelAmount));
    if (level > 1) Settings::SetInt(PlayerPrefsKeys::TutorialGameOverDone, 1);
    UserData::SavePlayerProgress();
}

void MapTest::OpenMap() {
    Press("startButton");
    WaitForMap();
}

void MapTest::OpenMapAt(int level, int stars) {
    PreparePlayerAt(level, stars);
    OpenMap();
}

void MapTest::WaitForMap() {
    WaitUntil(
        [] {
            // The instance is tested first, so the fader is not looked up while no map exists.
            return LevelSelection::instance && !LevelSelection::levelSelectionIsLoading &&
                   !Scene::Get("FaderCanvas").Child("Fader").activeSelf();
        },
        "a map");
}

void MapTest::ChooseLevel(int number) {
    WaitFor("menuButton");
    map().CenterLevelDot(Dot(number), false);
    Press("LevelDot" + std::to_string(number));
    WaitUntil([this] { return CanPress("playButton") || CanPress("playButton2"); }, "the level popup");
}

void MapTest::StartRace() {
    WaitUntil([this] { return CanPress("playButton") || CanPress("playButton2"); }, "the level popup");
    // Either button may be the one on the popup; playButton wins if both can be pressed.
    Press(CanPress("playButton") ? "playButton" : "playButton2");
    WaitForScene("Game");
    WaitForOpening();
}

LevelDot& MapTest::Dot(int number) {
    if (LevelDot* dot = map().GetLevelDotByID(number)) return *dot;
    throw std::runtime_error("There is no dot " + std::to_string(number) + " in " + Scene::activeName());
}

int MapTest::MarkerLevel() {
    const Object& marker = map().playerPositionMarker;
    const LevelDot* dot = marker.activeSelf() ? map().GetLevelDotNear(marker.localPosition().x, 1) : nullptr;
    // The remainder reports a dot with the ID bonusIDOffset + 7 as 7.
    return dot ? dot->ID % ChallengeHandler::bonusIDOffset : 0;
}
