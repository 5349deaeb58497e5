#pragma once

#include "engine/Names.h"

namespace scenes {

// Makes every scene loadable by its name.
void RegisterScenes();

// The atlas pages that the title screen takes longest to load, and its paintings.
std::vector<std::string> TitlePages();
std::vector<Sprite> TitlePaintings();

// Adds the services that outlive scenes (sound, haptics, cloud, consent, store...) unless they exist already.
// The title screen's builder calls it first.
void AddPersistentObjects(Object& root);

// The template of the sound service, with a source for every sound.
void BuildSoundManager(Object& sounds);

}  // namespace scenes
