#pragma once

#include "engine/Names.h"

class GameCore;
class LevelLayouts;

namespace scenes {

// The centres of the two piles, in world units.
constexpr Vec2 kStockPosition{-0.55f, -3.1f}, kWastePilePosition{0.85f, -3.1f};

// Everything of the play scene that lies in the world: the camera with its ray caster, the touch input, the layouts,
// the card pictures, the fireworks and the object "GameCore". The caller sets the controller's challengeUI.
GameCore& AddCardTable(Object& root);
LevelLayouts& AddLevelLayouts(Object& root);

Template PlayingCard();
// For a canvas; its component is CardBlur.
Template CardBlurPuff();

}  // namespace scenes
