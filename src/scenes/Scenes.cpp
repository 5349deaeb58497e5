#include "scenes/Scenes.h"

#include "engine/audio/AudioSource.h"
#include "scenes/meta/Meta.h"
#include "scenes/race/RaceScene.h"
#include "scenes/system/System.h"
#include "toolkit/HapticFeedbackController.h"
#include "toolkit/sound/SoundHandlerIOS.h"
#include "toolkit/sound/SoundManager.h"

namespace scenes {

void BuildSoundManager(Object& sounds) {
    sounds.SetName("SoundManager");
    sounds.Add<SoundManager>();
    sounds.Add<SoundHandlerIOS>();
    for (std::string_view name : SoundManager::allSounds) {
        sounds.AddChild(std::string(name)).Add<AudioSource>(std::string(name));
    }
}

void RegisterScenes() {
    Scene::Register("Game", BuildRaceScene);
}

void AddPersistentObjects(Object& root) {
    if (SoundManager::instance) return;
    Instantiate(BuildSoundManager, root);
    root.AddChild("HapticFeedbackController").Add<HapticFeedbackController>();
    AddServices(root);
    AddStore(root);
}

}  // namespace scenes
