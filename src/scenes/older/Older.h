#pragma once

#include "scenes/kit/Kit.h"

class LevelSelection;

// Small scenes for the older screens. No player reaches them; tests and the drive tool load them by name.
namespace scenes::older {

void BuildModuleGrid(Object& root);
void BuildBonusPages(Object& root);
void BuildFiveDayReward(Object& root);

// The map's controller, controls and popups over a plain backdrop, with its course put away.
// Returns the canvas between the two.
Object& BuildMapFrame(Object& root, int mapPart = 0);

}  // namespace scenes::older
