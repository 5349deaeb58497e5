#pragma once

#include "scenes/kit/Kit.h"

// The player's horse and jockey, facing right, 360 by 280 at their natural size. Jockey levels run from 1 to 10; others
// count as the nearest of those.
namespace scenes {

// The jockey level that the player has now.
int JockeyLevel();
Image& StandingHorse(Object& parent, std::string name, int jockeyLevel, const Place& place);
// With an Animator whose state "Gallop" plays while the object is active.
Image& GallopingHorse(Object& parent, std::string name, int jockeyLevel, const Place& place);
// Gives a standing or galloping horse the looks of another jockey level.
void ChangeHorse(Object& horse, int jockeyLevel);

}  // namespace scenes
