/*
 * Looks for the map first and for the race only without one; if neither is found, nothing happens.
 */
#include "meta/ScreenBehind.h"

#include "gamescreen/GameUI.h"
#include "map/LevelSelection.h"

void RefreshCoinsOnScreen() {
    if (Object* map = Scene::Find("LevelSelection")) {
        map->Get<LevelSelection>().UpdateCoins();
    } else if (Object* race = Scene::Find("GameUICanvas_Camera")) {
        race->Get<GameUI>().UpdateCoins();
    }
}
