/*
 * Ties scene names to the functions that build them and creates the objects that are shared
 * between scenes. Registering stores builders under names, so a scene is made when it is loaded.
 * The shared objects go under the root passed in and are guarded by the sound manager's instance.
 */
#include "scenes/Scenes.h"

#include "engine/audio/AudioSource.h"
#include "map/LevelSelection.h"
#include "map/StartScreen.h"
#include "scenes/map/MapScene.h"
#include "scenes/meta/Meta.h"
#include "scenes/older/Older.h"
#include "scenes/race/RaceScene.h"
#include "scenes/scenery/Scenery.h"
#include "scenes/system/System.h"
#include "scenes/title/Title.h"
#include "toolkit/HapticFeedbackController.h"
#include "toolkit/sound/SoundHandlerIOS.h"
#include "toolkit/sound/SoundManager.h"

namespace scenes {

void BuildSoundManager(Object& sounds) {
    sounds.SetName("SoundManager");
    sounds.Add<SoundManager>();
    sounds.Add<SoundHandlerIOS>();
    for (std::string_view name : SoundManager::allSounds) {
        // The child and its audio source get the same name, so a sound can be found by it.
        sounds.AddChild(std::string(name)).Add<AudioSource>(std::string(name));
    }
}

void RegisterScenes() {
    Scene::Register(AndroidPreStartScreen::kSceneName, BuildAndroidPreStartScreen);
    Scene::Register(StartScreen::kSceneName, BuildStartScreen);
    for (int part = 0; part < std::ssize(LevelSelection::mapSceneNames); ++part) {
        // The part is captured by value, because the builder runs after the loop variable is gone.
        Scene::Register(LevelSelection::mapSceneNames.at(part), [part](Object& root) { BuildMapScene(root, part); });
    }
    Scene::Register("Game", BuildRaceScene);
    Scene::Register("ModuleGrid", older::BuildModuleGrid);
    Scene::Register("BonusPages", older::BuildBonusPages);
    Scene::Register("FiveDayReward", older::BuildFiveDayReward);
}

std::vector<std::string> TitlePages() {
    return {"common-0", "horse1-0", "title-0"};
}

std::vector<Sprite> TitlePaintings() {
    return {scenery::TitleBackdrop()};
}

void AddPersistentObjects(Object& root) {
    // The sound manager stands for the whole set, so whatever is added below has to be created
    // together with it.
    if (SoundManager::instance) return;
    Instantiate(BuildSoundManager, root);
    root.AddChild("HapticFeedbackController").Add<HapticFeedbackController>();
    AddServices(root);
    AddStore(root);
}

}  // namespace scenes
