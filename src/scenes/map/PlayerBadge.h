#pragma once

#include "map/LevelImageSwitcher.h"
#include "scenes/kit/Kit.h"

namespace scenes {

// The round portrait of the player's horse and jockey (160 by 160 at its natural size), or the social profile picture.
LevelImageSwitcher& AddPlayerBadge(Object& parent, std::string name, const Place& place);
// The player's whole horse in one pose, such as "stand" or "gallop3".
LevelImageSwitcher& AddPlayerHorse(Object& parent, std::string name, std::string_view pose, const Place& place);

}  // namespace scenes
