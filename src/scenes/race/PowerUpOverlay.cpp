/*
 * Builds the overlay in which the player picks a numbered power-up: a shelf with a heading, a row
 * of slots, a refill offer and a close button. AddPowerUpOverlay creates the canvas and its
 * PowerUpPanel, and the helpers fill them in and store references in the panel or in each slot's
 * PowerUpIconBig. Choosing a slot or the refill calls the panel, while the buttons of a buy menu
 * call their own slot. The order of adding matters, because later children lie over earlier ones.
 */
#include <fmt/core.h>

#include "cardtable/powerups/PowerUpIconBig.h"
#include "cardtable/powerups/PowerUpPanel.h"
#include "gamescreen/GameUI.h"
#include "scenes/race/RaceParts.h"
#include "toolkit/widgets/OnButtonDown.h"

namespace scenes::race {
namespace {

using namespace theme;

// Low enough to hide no card and no tutorial banner, high enough to hide the challenge badge.
constexpr float kShelfHeight = 290, kHeadingY = 244;
// Slots are 132 wide, so the pitch leaves 4 between them. The last one ends at 450, and the refill
// offer, 204 wide around 568, begins at 466.
constexpr float kSlotPitch = 136, kSlotY = 112, kRefillX = 568;

// Indexed by slot, not by power-up value. The table begins with the handler for 2, so handler and
// value agree only while PowerUpPanel::kLowestValue is 2. A new slot needs an entry here, since
// at() throws for an index past the end.
constexpr std::array kSlotHandlers{
    &PowerUpPanel::SelectPowerup2ButtonPressed, &PowerUpPanel::SelectPowerup3ButtonPressed,
    &PowerUpPanel::SelectPowerup4ButtonPressed, &PowerUpPanel::SelectPowerup5ButtonPressed,
    &PowerUpPanel::SelectPowerup6ButtonPressed, &PowerUpPanel::SelectPowerup7ButtonPressed,
    &PowerUpPanel::SelectPowerup8ButtonPressed, &PowerUpPanel::SelectPowerup9ButtonPressed};

// The shade lies under the cards, because the player chooses by looking at them.
Object& AddShelf(PowerUpPanel& panel, Object& canvas) {
    // The shade gets a layer of its own in the table's range of orders, while the shelf and
    // heading stay in the overlay's canvas and so lie above the cards.
    Object& background = Group(canvas, "backgroundImage");
    Panel(Layer(background, "shade", order::kTable + 1), "dim", "ui/dim", Fill());
    Panel(background, "shelf", "ui/tray", At(anchor::kBottom, 0, kShelfHeight / 2 - 2, 1440, kShelfHeight + 4));
    Object& heading = Group(background, "heading", Fill());
    panel.heading = heading;
    Label(heading, "headline", Translate("powerups_text_headline"), Headline(38, kGold, Align::Left),
          At(anchor::kBottom, -440, kHeadingY, 380, 54));
    Label(heading, "hint", Translate("powerups_text_hint"), Body(30, kCream, Align::Left),
          At(anchor::kBottom, 60, kHeadingY - 2, 620, 40));
    // In the refill offer's place, for when there is none.
    Picture(background, "glow", "ui/glow", At(anchor::kBottom, kRefillX, kSlotY, 200, 200)).color =
        Color::Hex(0x4f9f7c);
    Picture(background, "emblem", "items/horseshoe_silver", At(anchor::kBottom, kRefillX, kSlotY, 128, 128));
    return background;
}

// The menu rises to make room for the video offer, which hangs beneath it.
void AddBuyMenu(PowerUpIconBig& slot) {
    Object& menu = Group(slot.object(), "buyMenu", At(0, 0));
    slot.buyMenu = menu;

    // The offer covers -26 to 102 and the price box 95 to 289, so they overlap by 7. The box is
    // added later and hides the seam.
    Object& offer = Panel(menu, "adMenu", "ui/tile_gold", At(0, 38, 248, 128)).object();
    slot.adMenu = offer;
    TextButton(offer, "viewAdButton", "<sprite=icons/video> " + Translate("powerups_button_video"), Tone::Blue,
               At(0, 0, 212, 92))
        .onClick.Add(&slot, &PowerUpIconBig::ViewAdButtonPressed);

    Object& box = Panel(menu, "box", "ui/tile_gold", At(0, 192, 248, 194)).object();
    Picture(box, "coin", "items/coin", At(-62, 52, 50, 50));
    slot.priceText = Label(box, "priceText", "", Headline(42), At(30, 52, 130, 58));
    TextButton(box, "buyButton", Translate("powerups_button_buy"), Tone::Green, At(0, -28, 212, 96))
        .onClick.Add(&slot, &PowerUpIconBig::BuyButtonPressed);

    // The arrow stands on the side of the box that faces the screen's middle, so it stays on the
    // canvas for the outer slots. Slot 0 at -568 gives side 1: the arrow is at +170, turned by
    // -90. Slot 7 at 384 gives side -1: it is at -170, turned by 90. The slot must already have
    // its place when this is read.
    const float side = slot.object().anchoredPosition().x < 0 ? 1 : -1;
    slot.tutorialArrowButton =
        Pointer(box, "tutorialArrowButton", At(side * 170, -24, kArrowSize.x, kArrowSize.y), -side * 90);
    menu.SetActive(false);
}

// Index 0 stands at -3.5 * 136 - 92 = -568 and index 7 at 384; the shift of 92 to the left makes
// room for the refill offer. The index also picks the handler, while the value derived from it
// names the object and the card picture.
PowerUpIconBig& AddSlot(PowerUpPanel& panel, Object& parent, int index) {
    const int value = PowerUpPanel::kLowestValue + index;
    Button& button = PressArea(parent, fmt::format("slot{}", value),
                               At(anchor::kBottom, (float(index) - 3.5f) * kSlotPitch - 92, kSlotY, 132, 200));
    // Its buy menu is inside it, and is used while the slot itself is disabled.
    button.showsDisabled = false;
    button.onClick.Add(&panel, kSlotHandlers.at(index));

    auto& slot = button.object().Add<PowerUpIconBig>();
    slot.powerupPanel = panel;
    slot.PowerupID = value;
    const std::string card = fmt::format("cards/powerup_{}", value);
    slot.activeIcon = Picture(button.object(), "activeIcon", card).object();
    // The inactive look is the same card, tinted, with a plus badge on it. The badge is a child of
    // this picture and therefore appears and disappears with it.
    Image& empty = Picture(button.object(), "inactiveIcon", card);
    empty.color = Color::Hex(0xa9b8b1);
    slot.inactiveIcon = empty.object();
    Picture(Picture(empty.object(), "badge", "ui/round_gold", At(34, -68, 60, 60)).object(), "plus", "icons/plus",
            At(0, 2, 36, 36))
        .color = kInk;
    slot.tutorialArrow = Pointer(button.object(), "tutorialArrow", At(30, 22, kArrowSize.x, kArrowSize.y));
    AddBuyMenu(slot);
    return slot;
}

void AddRefillOffer(PowerUpPanel& panel, Object& parent) {
    Button& button = TextButton(parent, "refillHolder", Translate("powerups_button_refill"), Tone::Gold,
                                At(anchor::kBottom, kRefillX, kSlotY, 204, 156));
    button.onClick.Add(&panel, &PowerUpPanel::RefillButtonPressed);
    // TextButton makes its own label, which is moved into the upper half here. It then covers 8 to
    // 60, clear of the price below, which covers -46 to 6.
    Put(LabelOf(button).object(), At(0, 34, 152, 52));
    Picture(button.object(), "coin", "items/coin", At(-62, -20, 44, 44));
    panel.refillPriceText = Label(button.object(), "refillPriceText", "", Headline(36), At(24, -20, 122, 52));
    panel.refillHolder = button.object();
}

}  // namespace

void AddPowerUpOverlay(GameUI& ui, Object& root) {
    // One step below the effects canvas at kPopups - 1, so rewards in flight pass over this
    // overlay. It is switched off at once and stays hidden until it is activated elsewhere.
    Object& canvas = Layer(root, "PowerupCanvas", order::kPopups - 2);
    canvas.SetActive(false);
    auto& panel = canvas.Add<PowerUpPanel>();
    ui.powerUpPanel = panel;
    panel.backgroundImage = AddShelf(panel, canvas);

    Object& slots = Group(canvas, "slots");
    // Added before the offer and the slots, so that they lie over it and it gets only the presses
    // that miss them.
    panel.backgroundArea = Group(slots, "backgroundArea").Add<OnButtonDown>();
    // The offer must come before the slots: the last slot's buy menu reaches 384 + 124 = 508, over
    // the offer's left edge at 466, and has to be drawn on top.
    AddRefillOffer(panel, slots);
    for (int index = 0; index < std::ssize(panel.powerupIcons); ++index) {
        panel.powerupIcons.at(index) = AddSlot(panel, slots, index);
    }

    // Beyond the reach of the last slot's buy menu.
    Object& close =
        Picture(canvas, "closeTabArea", "ui/round_red", At(anchor::kBottom, 660, kShelfHeight - 30, 96, 96)).object();
    Picture(close, "Icon", "icons/close", At(0, 2, 52, 52));
    panel.closeTabArea = close.Add<OnButtonDown>();
}

}  // namespace scenes::race
