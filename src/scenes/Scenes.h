#pragma once

#include "engine/Names.h"

namespace scenes {

// Makes every scene loadable by its name.
void RegisterScenes();

// Adds the services that outlive scenes (sound, haptics, cloud, consent, store...) unless they exist already.
// The title screen's builder calls it first.
void AddPersistentObjects(Object& root);

}  // namespace scenes
