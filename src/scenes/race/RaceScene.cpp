/*
 * Assembles the whole play scene under one root: the card table, the backdrops, the GameUI canvas
 * with its controls, the overlays and the popups. GameUI is the hub, since the helpers store what
 * they build in its references and later helpers read them back. The order of calls in
 * BuildRaceScene is therefore part of the design, both for those references and for what is drawn
 * over what.
 */
#include "scenes/race/RaceScene.h"

#include <fmt/core.h>

#include "cardtable/GameCore.h"
#include "challenges/ChallengePopup.h"
#include "challenges/ChallengeUI.h"
#include "gamescreen/GameMenu.h"
#include "gamescreen/GameUI.h"
#include "gamescreen/popups/GameLostPopup.h"
#include "gamescreen/popups/GameOverPopup.h"
#include "gamescreen/popups/QuitWarningPopup.h"
#include "gamescreen/popups/RefillPopup.h"
#include "map/BackgroundImageHolder.h"
#include "meta/login/LoginRewardPopup.h"
#include "meta/options/OptionsPopup.h"
#include "meta/store/GiftReminderPopup.h"
#include "scenes/Scenes.h"
#include "scenes/meta/Meta.h"
#include "scenes/popups/Popups.h"
#include "scenes/race/RaceParts.h"
#include "scenes/scenery/Scenery.h"
#include "scenes/table/CardTable.h"
#include "toolkit/Fader.h"

namespace scenes {
namespace {

// The index into this table is also the part number given to the scenery functions, so the order
// matters and the bonus part is 4.
constexpr std::array<std::string_view, 5> kMapParts{"1", "2", "3", "4", "Bonus"};

// A backdrop is painted only when it is drawn, so both holders of a part can list all of them.
void AddBackgroundHolders(Object& root) {
    for (int part = 0; part < std::ssize(kMapParts); ++part) {
        std::vector<Sprite> sprites;
        for (int id = 0; id < scenery::RaceBackdropCount(part); ++id)
            sprites.push_back(scenery::RaceBackdrop(part, id));
        for (std::string_view source : {"Local", "ODR"}) {
            // Each part gets two holders with the same sprites, ten in all, with names such as
            // Map1BackgroundImageHolderLocal and MapBonusBackgroundImageHolderODR.
            Object& holder = root.AddChild(fmt::format("Map{}BackgroundImageHolder{}", kMapParts.at(part), source));
            holder.Add<BackgroundImageHolder>().sprites = sprites;
        }
    }
}

// A popup lies over those added before it.
void AddPopups(GameUI& ui, GameCore& gameCore, Object& canvas) {
    ui.refillPopup = AddRefillPopup(canvas);
    ui.loginRewardPopup = AddLoginRewardPopup(canvas);
    // Reads the counter that AddTopBar stored, so the top bar must exist before the popups.
    ui.loginRewardPopup->coinCounter = ui.coinCounter;
    GameMenu& menu = race::AddPauseMenu(canvas);
    ui.gameMenu = menu;
    menu.gameCore = gameCore;
    // The options and the quit warning are added after the pause menu, so they open on top of it.
    menu.OptionsPopup = AddOptionsPopup(canvas);
    menu.quitWarningPopup = ui.quitWarningPopup = AddQuitWarningPopup(canvas);
    ui.gameOverPopup = AddGameOverPopup(canvas);
    ui.gameLostPopup = AddGameLostPopup(canvas);
    ui.challengePopup = AddChallengePopup(canvas);
    ui.giftReminderPopup = AddGiftReminderPopup(canvas);

    ui.refillPopup->gameUI = ui.gameOverPopup->gameUI = ui.gameLostPopup->gameUI = ui.challengePopup->gameUI = ui;
    ui.gameOverPopup->gameCore = ui.gameLostPopup->gameCore = ui.challengePopup->gameCore = gameCore;
    // Takes the Fader component from the object in ui.fader, which BuildRaceScene has to set
    // before it calls this.
    ui.gameOverPopup->fader = ui.gameLostPopup->fader = ui.quitWarningPopup->gameFader = ui.fader->Get<Fader>();
}

}  // namespace

void BuildRaceScene(Object& root) {
    AddPersistentObjects(root);
    // Built early because the tray, the badge and the popups all need the GameCore.
    GameCore& gameCore = AddCardTable(root);
    AddBackgroundHolders(root);
    Object& background =
        Backdrop(Layer(root, "BackgroundCanvas", theme::order::kBackdrop), "BackgroundImage", {}).object();

    Object& canvas = Layer(root, std::string(GameUI::kObjectName), theme::order::kControls);
    auto& ui = canvas.Add<GameUI>();
    ui.BackgroundImage = background;
    // Goes before the top bar, which hands ui.OverlayCanvas to the ad button.
    race::AddEffects(ui, root);
    race::AddTopBar(ui);
    race::AddTray(ui, gameCore);
    // The badge is a child of the tray object that AddTray has just stored in cardBackground, so
    // it is hidden and shown along with the tray.
    gameCore.challengeUI = race::AddChallengeBadge(ui.cardBackground);
    race::AddEndOfStockPanel(ui);
    race::AddTutorials(ui, root);
    // Added to the controls' canvas after the bar and the tray, so it lies over them; the popups
    // have a canvas of a higher order and stay above it.
    ui.touchBlocker = Blocker(canvas, "touchBlocker");

    race::AddPowerUpOverlay(ui, root);
    ui.fader = ScreenFader(root).object();
    AddPopups(ui, gameCore, Layer(root, "PopupCanvas", theme::order::kPopups));
}

}  // namespace scenes
