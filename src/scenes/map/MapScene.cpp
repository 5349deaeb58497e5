/*
 * Assembles one map part under a root object, around a single LevelSelection that acts as the
 * controller. The controller is created first, then the canvases, and then each section is built
 * onto its canvas and writes references to its parts into the controller. Those fields are the
 * state that the sections share, so the order of the calls matters: a section can use only what an
 * earlier one has stored.
 */
#include "scenes/map/MapScene.h"

#include "gamescreen/CoinCounter.h"
#include "map/HallOfFamePopup.h"
#include "map/LevelImageSwitcher.h"
#include "map/LevelSelection.h"
#include "map/SponsorshipPopup.h"
#include "meta/login/LoginRewardPopup.h"
#include "meta/options/OptionsPopup.h"
#include "meta/options/RateUsPopup.h"
#include "scenes/effects/Effects.h"
#include "scenes/meta/Meta.h"
#include "scenes/popups/Popups.h"
#include "scenes/table/CardTable.h"
#include "toolkit/Fader.h"

namespace scenes {
namespace {

using namespace theme;

void AddPopups(Object& canvas, LevelSelection& selection) {
    selection.sponsorshipPopup = map::AddSponsorshipPopup(canvas, selection);
    selection.hallOfFamePopup = map::AddHallOfFamePopup(canvas);
    selection.optionsPopup = AddOptionsPopup(canvas);

    selection.gameOverPopup = AddGameOverPopup(canvas);
    selection.gameOverPopup->levelSelection = selection;
    // Copied from the controller, so the screen fader has to be there before the popups are built.
    selection.gameOverPopup->fader = selection.fader;
    selection.challengePopup = AddChallengePopup(canvas);
    selection.challengePopup->levelSelection = selection;

    // These two open by themselves, over whatever the player has opened meanwhile.
    selection.rateUsPopup = AddRateUsPopup(canvas);
    selection.loginRewardPopup = AddLoginRewardPopup(canvas);
}

// Copies references as they stand, so it runs after the course, the popups and the controls.
void ConnectLoginReward(LoginRewardPopup& popup, LevelSelection& selection) {
    popup.levelSelection = selection;
    popup.coinCounter = selection.coinCounter;
    // The marker holds two of these switchers, one for each pose of the horse. The search yields a
    // single one, and the standing horse was added first.
    popup.playerPositionMarkerIcon = selection.playerPositionMarker->FindInChildren<LevelImageSwitcher>();
    popup.travelLeftIcon = selection.playerIconLeft;
    popup.travelRightIcon = selection.playerIconRight;
}

}  // namespace

void BuildMapScene(Object& root, int mapPart) {
    MainCamera(root);
    LevelLayouts& layouts = AddLevelLayouts(root);
    auto& selection = root.AddChild("LevelSelection").Add<LevelSelection>();
    // It must see the back key before a popup closes on it, and collect its dots before they start.
    selection.RunFirst();
    selection.coinTemplate = FlyingCoin();
    selection.trophyTemplate = FlyingTrophy();
    selection.addCoinsLabelTemplate = CoinsLabel();

    Object& mapCanvas = Layer(root, "MapCanvas", order::kBackdrop);
    Object& controls = Layer(root, "ControlsCanvas", order::kControls);
    Object& popups = Layer(root, "PopupCanvas", order::kPopups);
    // One step above the popups, so that what is put here appears over an open one.
    selection.uiCanvas = Layer(root, "uiCanvas", order::kPopups + 1);
    selection.itemIconCanvas = Layer(root, "ItemIconCanvas", order::kEffects);
    selection.fader = ScreenFader(root);

    map::AddCourse(mapCanvas, selection, layouts, mapPart);
    // Comes before the controls, which need the sponsorship popup. Drawing is not affected, since
    // each group has a layer of its own.
    AddPopups(popups, selection);
    map::AddControls(controls, selection);
    map::AddTutorials(controls, selection, mapPart);
    ConnectLoginReward(selection.loginRewardPopup, selection);
    // Added after the controls and the lessons, so that it covers both of them when it is switched
    // on.
    selection.touchBlocker = Blocker(controls, "touchBlocker");
    selection.touchBlocker->SetActive(false);
}

}  // namespace scenes
