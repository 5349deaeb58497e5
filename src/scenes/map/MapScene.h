#pragma once

#include "scenes/kit/Kit.h"

class HallOfFamePopup;
class LevelLayouts;
class LevelSelection;
class SponsorshipPopup;

namespace scenes {

// A map part is an index of LevelSelection::mapSceneNames.
void BuildMapScene(Object& root, int mapPart);

// The sections of that scene. Each sets its own references on the controller.
namespace map {

// The scrolling strip: scenery, dots, signposts, the arrows that point at dots, and the marker.
void AddCourse(Object& canvas, LevelSelection& selection, LevelLayouts& layouts, int mapPart);
// All that stays in place around it. The sponsorship popup must exist.
void AddControls(Object& canvas, LevelSelection& selection);
void AddTutorials(Object& canvas, LevelSelection& selection, int mapPart);
SponsorshipPopup& AddSponsorshipPopup(Object& canvas, LevelSelection& selection);
HallOfFamePopup& AddHallOfFamePopup(Object& canvas);

// Where the tutorials' arrows find two of the controls.
constexpr float kBonusTabX = 134;
constexpr float kClubButtonX = -136;  // from the right edge

}  // namespace map
}  // namespace scenes
