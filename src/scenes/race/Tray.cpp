/*
 * Builds the lower part of the play scene: the felt under the cards, the power-up, rewind and
 * wildcard buttons, the stock counters and the end-of-stock panel. AddTray makes the tray object
 * and passes it to one helper per control; each helper stores its pieces in GameUI and sends
 * presses to GameUI's methods. The rewind and wildcard buttons hang on a wing that shifts with the
 * window's shape, and the felt is resized to match. AddEndOfStockPanel is separate and keeps its
 * panel in the window's corner.
 */
#include "cardtable/GameCore.h"
#include "cardtable/powerups/GoldenHorseshoePowerupButton.h"
#include "cardtable/powerups/PowerUpIcon.h"
#include "cardtable/powerups/PowerUpPanel.h"
#include "cardtable/powerups/SprintPowerupButton.h"
#include "engine/ui/Canvas.h"
#include "gamescreen/GameUI.h"
#include "gamescreen/RewardAnimation.h"
#include "scenes/effects/Effects.h"
#include "scenes/race/RaceParts.h"

namespace scenes::race {
namespace {

using namespace theme;

constexpr Color kWell = Color::Hex(0x0a2d20);
constexpr float kFaceY = 26, kFaceSize = 130;
// The plate spans -85 to -39 and the face -39 to 91, so they just touch and together fit the
// button's height of 190.
constexpr Place kPlate = At(0, -62, 134, 46);
constexpr Place kPlateIcon = At(anchor::kLeft, 23, 0, 36, 36);
constexpr Place kTextBesideIcon = At(16, 0, 92, 40);
constexpr TextStyle kPlateText = Headline(28);

// A round face with room for a price plate beneath it; both take the press.
Button& TrayButton(Object& tray, std::string name, float x, std::string_view face, std::string_view icon) {
    Button& button = PressArea(tray, std::move(name), At(anchor::kBottom, x, kControlY, 140, 190));
    Picture(button.object(), "face", face, At(0, kFaceY, kFaceSize, kFaceSize));
    // Glyphs from icons/ are drawn smaller than item pictures: "icons/rewind" gets 74 and
    // "items/sprint_emblem" 88.
    const float side = icon.starts_with("icons/") ? 74 : 88;
    Picture(button.object(), "Icon", icon, At(0, kFaceY + 3, side, side));
    return button;
}

// Where flying rewards land. It is no child of the button, which tutorials hide.
void AddTarget(Object& tray, std::string name, float x) {
    // The height is 112 + 26 = 138, the centre of the button's face rather than of the whole
    // button with its plate.
    Group(tray, std::move(name), At(anchor::kBottom, x, kControlY + kFaceY));
}

// Fills in what the sprint and wildcard buttons have in common. The price and the remaining items
// use the same plate position, so the later one covers the other unless one of them is switched
// off.
void AddStockLabels(PowerupButton& powerup, Button& button) {
    powerup.itemButton = button;
    powerup.priceHolder = Panel(button.object(), "priceHolder", "ui/plate", kPlate).object();
    Picture(powerup.priceHolder, "coin", "items/coin", kPlateIcon);
    powerup.priceText = RichLabel(powerup.priceHolder, "priceText", "", kPlateText, kTextBesideIcon);
    powerup.remainingItemsHolder = Panel(button.object(), "remainingItemsHolder", "ui/plate", kPlate).object();
    powerup.remainingItemsText =
        RichLabel(powerup.remainingItemsHolder, "remainingItemsText", "", kPlateText, Fill(8, 3));
}

void AddSprintButton(GameUI& ui, Object& tray) {
    Button& button = TrayButton(tray, "sprintButton", kSprintX, "ui/round_red", "items/sprint_emblem");
    button.onClick.Add(&ui, &GameUI::SprintButtonPresssed);
    ui.sprintButton = button.object().Add<SprintPowerupButton>();
    AddStockLabels(ui.sprintButton, button);
    button.object().Add<SprintSpriteHolder>().sprintIcon = Sprite::Named("items/sprint");
    // The label hangs on the tray, not on the button, so it is not hidden when the button is.
    ui.sprintButton->rewardAnimation =
        AddRewardLabel(tray, "rewardAnimation", At(anchor::kBottom, kSprintX, kControlY));
    AddTarget(tray, "SprintTargetPosition", kSprintX);
}

void AddWildcardButton(GameUI& ui, Object& tray) {
    Button& button = TrayButton(tray, "wildcardButton", kWildcardX, "ui/round_red", "items/horseshoe_gold");
    button.onClick.Add(&ui, &GameUI::WildcardButtonPressed);
    ui.wildcardButton = button.object().Add<GoldenHorseshoePowerupButton>();
    AddStockLabels(ui.wildcardButton, button);
    // Here the tray argument is the right wing, so the target moves sideways together with the
    // button.
    AddTarget(tray, "HorseshoeTargetPositionGold", kWildcardX);
}

void AddRewindButton(GameUI& ui, Object& tray) {
    ui.rewindButton = TrayButton(tray, "rewindButton", kRewindX, "ui/round_blue", "icons/rewind");
    ui.rewindButton->onClick.Add(&ui, &GameUI::RewindButtonPressed);
    Object& plate = Panel(ui.rewindButton->object(), "rewindPricePanel", "ui/plate", kPlate).object();
    ui.rewindPricePanel = plate;
    // The coin and the item icon share one place on the plate and are stored separately, so either
    // can be shown beside the one price text.
    ui.rewindCoinIcon = Picture(plate, "rewindCoinIcon", "items/coin", kPlateIcon).object();
    ui.rewindItemIcon = Picture(plate, "rewindItemIcon", "items/rewind", kPlateIcon).object();
    ui.priceForRewindText = RichLabel(plate, "priceForRewindText", "", kPlateText, kTextBesideIcon);
}

// The digit is a child of the disc, so switching the returned object shows or hides both.
Object& ValueDisc(Object& icon, std::string name, int value, std::string_view disc, Color digit) {
    Image& image = Picture(icon, std::move(name), disc, Fill());
    Label(image.object(), "value", std::to_string(value), Headline(28, digit), Fill());
    return image.object();
}

void AddHorseshoeButton(GameUI& ui, Object& tray) {
    Button& button = TrayButton(tray, "powerupButton", kHorseshoeX, "ui/round_blue", "items/horseshoe_silver");
    button.onClick.Add(&ui, &GameUI::ShowOverlay);
    ui.powerupButton = button.object();
    Object& plate = Panel(button.object(), "plate", "ui/plate", kPlate).object();
    Label(plate, "Text", Translate("powerups_button_open"), kPlateText, Fill(8, 3));
    AddTarget(tray, "HorseshoeTargetPosition", kHorseshoeX);

    // The grid is sized for eight icons of 46 in two columns: 2 * 46 + 2 = 94 wide and 4 * 46 + 3
    // * 1 = 187 high. More icons, or larger ones, need a new size here.
    ui.powerupIconPanel = Grid(tray, "powerupIconPanel", 2, {2, 1}, At(anchor::kBottom, -218, 116, 94, 187));
    int value = PowerUpPanel::kLowestValue;
    // Taken by reference, because the loop writes the new component into GameUI's own list. The
    // values count up from kLowestValue in list order, so a position in the list stands for a
    // fixed value.
    for (Ref<PowerUpIcon>& icon : ui.powerUpIcons) {
        Object& object = Group(ui.powerupIconPanel, "icon" + std::to_string(value), At(0, 0, 46, 46));
        icon = object.Add<PowerUpIcon>();
        icon->inactiveIcon = ValueDisc(object, "inactiveIcon", value, "ui/token_off", Color::Hex(0x7fa593));
        icon->activeIcon = ValueDisc(object, "activeIcon", value, "ui/token_on", kInk);
        ++value;
    }
}

Place TrayBetween(float left, float right) {
    // The panel is 240 high around 116, so it runs from -4 to 236: its lower edge lies just off
    // the screen and its top is at kTrayHeight. For -598 and 526 the result is centred on -36 and
    // 1124 wide; with the spread added it is centred on 0 and 1196 wide.
    return At(anchor::kBottom, (left + right) / 2, kTrayHeight / 2 - 2, right - left, kTrayHeight + 4);
}

// What lies under the cards: the tray and the wells of the two piles. The tutorial level has nothing else on it.
void AddFelt(Object& tray, Ref<GameCore> gameCore) {
    Object& felt = Layer(tray, "felt", order::kTable);
    // KeepAt stores the function and calls it again in every LateUpdate, so the reference is
    // captured by value, and a change of isTutorial after the scene is built still resizes the
    // felt. In the tutorial the tray runs from -244 to 285, whatever the window's shape.
    KeepAt(Panel(felt, "tray", "ui/tray", Fill()).object(), [gameCore] {
        return gameCore->isTutorial ? TrayBetween(kStockX - 170, kWasteX + 170)
                                    : TrayBetween(kTrayLeft, kTrayRight + TraySpread());
    });
    for (float x : {kStockX, kWasteX}) {
        // Ten more than the card each way leaves a rim of 5 around a card lying in the well.
        Panel(felt, "well", "ui/rounded", At(anchor::kBottom, x, kPileY, kCardSize.x + 10, kCardSize.y + 10)).color =
            kWell;
    }
}

void AddStockCounters(GameUI& ui) {
    // These counters are children of the GameUI object, not of the tray, so hiding the tray does
    // not hide them.
    Object& counter =
        Panel(ui.object(), "stockCardCounter", "ui/plate", At(anchor::kBottom, kStockX, 34, 76, 46)).object();
    ui.stockCardCounter = counter;
    ui.cardsInStockText = RichLabel(counter, "cardsInStockText", "", Headline(32), Fill(6, 0));
    ui.remainingExtraStockCardText =
        Label(ui.object(), "remainingExtraStockCardText", "", Outlined(Headline(72, kGold)),
              At(anchor::kBottom, kStockX, kPileY, 140, 100));
}

// The offer stands in the end-of-stock panel, away from the stock: a quick last tap on the deck would otherwise land
// on it as it appears, and spend a held item or coins that the player never chose to.
void AddMoreCardsButton(GameUI& ui, Object& panel) {
    ui.addCardsButton = PressArea(panel, "addCardsButton", At(0, kMoreCardsY, kMoreCardsSize.x, kMoreCardsSize.y));
    ui.addCardsButton->onClick.Add(&ui, &GameUI::MoreCardsButtonPressed);
    Object& button = ui.addCardsButton->object();
    // Both faces fill the button and are told apart by the way of paying, coins or a held item.
    // The amount, the picture and the price are added to the button after them and so stay visible
    // over either face.
    ui.moreCardsCoinButton = Panel(button, "moreCardsCoinButton", "ui/button_gold", Fill()).object();
    ui.moreCardsItemButton = Panel(button, "moreCardsItemButton", "ui/button_blue", Fill()).object();
    Label(button, "amount", Translate("gameplay_text_plus5"), Outlined(Headline(40, kCream)), At(-34, 24, 84, 50));
    Picture(button, "cards", "items/more_cards", At(42, 24, 62, 62));

    const Place plate = At(0, -28, 148, 42);
    for (Object& face : {ui.moreCardsCoinButton, ui.moreCardsItemButton}) Panel(face, "plate", "ui/plate", plate);
    // The plates are found again by name, so the name in the loop above and the one here must stay
    // the same, and the loop must run first.
    Picture(ui.moreCardsCoinButton->Child("plate"), "coin", "items/coin", kPlateIcon);
    Picture(ui.moreCardsItemButton->Child("plate"), "item", "items/more_cards", kPlateIcon);
    ui.priceForExtraCardsText = RichLabel(button, "priceForExtraCardsText", "", kPlateText, At(16, -28, 104, 38));
}

}  // namespace

void AddTray(GameUI& ui, GameCore& gameCore) {
    Object& tray = Group(ui.object(), "cardBackground");
    ui.cardBackground = tray;
    AddFelt(tray, gameCore);
    AddSprintButton(ui, tray);
    AddHorseshoeButton(ui, tray);
    // The wing adds the spread to everything on it. In a wide window rewind moves from 274 to 346
    // and wildcard from 420 to 492, mirroring the horseshoe at -346 and the sprint at -492.
    Object& wing = RightWing(tray, "rightWing");
    AddRewindButton(ui, wing);
    AddWildcardButton(ui, wing);
    // Called after the tray is built, so the counters are later children of the GameUI object and
    // are drawn over the tray's controls.
    AddStockCounters(ui);
}

void AddEndOfStockPanel(GameUI& ui) {
    // The panel moves in local units, so a holder keeps it at the edge when the window changes.
    Object& corner = KeepAt(Group(ui.object(), "endGameCorner"), EndOfStockCorner);
    Object& panel =
        Panel(corner, "EndGamePanel", "ui/tile_gold", At(0, 0, kEndOfStockSize.x, kEndOfStockSize.y)).object();
    ui.EndGamePanel = panel;
    Label(panel, "caption", Translate("gameplay_text_outOfCards"), Headline(28), At(0, 106, 164, 36));
    AddMoreCardsButton(ui, panel);
    const Place place = At(0, -82, kMoreCardsSize.x, theme::kSmallestTarget);
    // The two buttons share one place and, in the loop below, one handler; they differ in wording
    // and colour, so only one of them should be showing at a time.
    ui.endLevelButton1 = TextButton(panel, "endLevelButton1", Translate("gameplay_button_giveUp"), Tone::Red, place);
    ui.endLevelButton2 = TextButton(panel, "endLevelButton2", Translate("gameplay_button_finish"), Tone::Green, place);
    for (Button& button : {ui.endLevelButton1, ui.endLevelButton2}) {
        button.onClick.Add(&ui, &GameUI::EndGameButtonPressed);
    }
}

}  // namespace scenes::race
