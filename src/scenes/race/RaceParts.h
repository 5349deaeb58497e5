#pragma once

#include "scenes/kit/Kit.h"

class ChallengeUI;
class GameMenu;
class GameUI;

// The parts of the play scene. The board takes the canvas from 284 to 958 above the bottom, so the top bar and the tray
// keep outside that, and everything fits a canvas 1440 wide.
namespace scenes::race {

// The tray's columns, from the middle of the screen, and the height of its controls' centres.
constexpr float kSprintX = -492, kHorseshoeX = -346, kStockX = -74, kWasteX = 115, kRewindX = 274, kWildcardX = 420;
constexpr float kControlY = 112, kPileY = 122;
constexpr float kTrayHeight = 236;
// The top bar's centre line, from the top, and the place of its horse button, from the right.
constexpr float kBarY = -60, kHorseButtonX = -180;

constexpr Vec2 kCardSize{122, 189};
constexpr Vec2 kArrowSize{76, 96};

// Each of these sets the screen's references to what it adds.
void AddTopBar(GameUI& ui);
void AddTray(GameUI& ui);
void AddEndOfStockPanel(GameUI& ui);
void AddTutorials(GameUI& ui, Object& root);
void AddPowerUpOverlay(GameUI& ui, Object& root);
void AddEffects(GameUI& ui, Object& root);

ChallengeUI& AddChallengeBadge(Object& canvas);
GameMenu& AddPauseMenu(Object& canvas);

}  // namespace scenes::race
