#pragma once

#include "scenes/kit/Kit.h"

class ChallengeUI;
class GameCore;
class GameMenu;
class GameUI;

// The parts of the play scene. The board takes the canvas from 284 to 958 above the bottom, so the top bar and the tray
// keep outside that, and everything fits a canvas 1440 wide.
namespace scenes::race {

// The tray's columns, from the middle of the screen, and the height of its controls' centres.
constexpr float kSprintX = -492, kHorseshoeX = -346, kStockX = -74, kWasteX = 115, kRewindX = 274, kWildcardX = 420;
constexpr float kControlY = 112, kPileY = 122;
constexpr float kTrayHeight = 236, kTrayLeft = -598, kTrayRight = 526;
// At 4:3 the tray's right wing is drawn in by this much, to leave the corner to the end-of-stock panel.
constexpr float kWideTraySpread = 72;
// The top bar's centre line, from the top, and the place of its horse button, from the right.
constexpr float kBarY = -60, kHorseButtonX = -180;

// The tutorial banners' lowest place, from the bottom: just over the tray's arrows. There a banner hides at most the
// lower half of the lowest cards, and never a rank. They may rise as far as the board's top.
constexpr float kBannerBottom = 294, kBoardTop = 958;

constexpr Vec2 kCardSize{122, 189};
constexpr Vec2 kArrowSize{76, 96};
// The end-of-stock panel, which fits between the tray and the window's edge at 4:3, below the board, and its offer.
constexpr Vec2 kEndOfStockSize{184, 264}, kMoreCardsSize{164, 108};
constexpr float kMoreCardsY = 28;  // from the panel's centre

// How far the right wing stands from its narrow place in the window as it is now.
float TraySpread();
// The end-of-stock panel's centre, from the bottom right.
Place EndOfStockCorner();
// Moves the object whenever the answer changes.
Object& KeepAt(Object& object, std::function<Place()> choose);
// A point at the bottom centre that moves with the right wing.
Object& RightWing(Object& parent, std::string name);

// Each of these sets the screen's references to what it adds.
void AddTopBar(GameUI& ui);
void AddTray(GameUI& ui, GameCore& gameCore);
void AddEndOfStockPanel(GameUI& ui);
void AddTutorials(GameUI& ui, Object& root);
void AddPowerUpOverlay(GameUI& ui, Object& root);
void AddEffects(GameUI& ui, Object& root);

ChallengeUI& AddChallengeBadge(Object& canvas);
GameMenu& AddPauseMenu(Object& canvas);

}  // namespace scenes::race
