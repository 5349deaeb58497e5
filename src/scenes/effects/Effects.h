#pragma once

#include "engine/ui/ParticleSystem.h"
#include "scenes/kit/Kit.h"

class CoinCounter;
class RewardAnimation;

// Reward effects that the race, the map, the shop and the popups share.
namespace scenes {

// --- Templates; their components are in gamescreen/FlyingRewards.h
Template FlyingCoin();                              // UICoin
Template CoinsLabel();                              // AddCoinsLabel
Template FlyingHorseshoe(std::string_view sprite);  // UIHorseshoeGame, with a picture of items/

// A pill (340 by 76 unless placed otherwise) with an icon at its left end, the number, and room for a button of 88 at
// its right end. Its child "CoinTargetPosition" marks the icon; rename it where two counters are active at once.
CoinCounter& AddCoinCounter(Object& parent, std::string name, const Place& place, std::string_view icon = "items/coin");
// The green plus at a counter's right end.
Button& AddPlusButton(CoinCounter& counter, std::string name);
// Hidden until it is animated. Its return point is a sibling, the same name followed by "Start".
RewardAnimation& AddRewardLabel(Object& parent, std::string name, const Place& place);

// --- Particles, in canvas units
ParticleSystem& Particles(Object& parent, std::string name, engine::ParticleStyle style, const Place& place = {});
engine::ParticleStyle StarBurst();          // once, outwards
engine::ParticleStyle ConfettiBurst();      // once, upwards and falling
engine::ParticleStyle Sparkles(Vec2 area);  // twinkling for as long as it plays

}  // namespace scenes
