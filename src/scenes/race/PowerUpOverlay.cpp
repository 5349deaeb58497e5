#include <fmt/core.h>

#include "cardtable/powerups/PowerUpIconBig.h"
#include "cardtable/powerups/PowerUpPanel.h"
#include "gamescreen/GameUI.h"
#include "scenes/race/RaceParts.h"
#include "toolkit/widgets/OnButtonDown.h"

namespace scenes::race {
namespace {

using namespace theme;

constexpr float kShelfHeight = 330, kHeadingY = 270;
constexpr float kSlotPitch = 142, kSlotY = 116;

constexpr std::array kSlotHandlers{
    &PowerUpPanel::SelectPowerup2ButtonPressed, &PowerUpPanel::SelectPowerup3ButtonPressed,
    &PowerUpPanel::SelectPowerup4ButtonPressed, &PowerUpPanel::SelectPowerup5ButtonPressed,
    &PowerUpPanel::SelectPowerup6ButtonPressed, &PowerUpPanel::SelectPowerup7ButtonPressed,
    &PowerUpPanel::SelectPowerup8ButtonPressed, &PowerUpPanel::SelectPowerup9ButtonPressed};

// The shade lies under the cards, because the player chooses by looking at them.
Object& AddShelf(Object& canvas) {
    Object& background = Group(canvas, "backgroundImage");
    Panel(Layer(background, "shade", order::kTable + 1), "dim", "ui/dim", Fill());
    Panel(background, "shelf", "ui/tray", At(anchor::kBottom, 0, kShelfHeight / 2 - 2, 1420, kShelfHeight + 4));
    Label(background, "headline", Translate("powerups_text_headline"), Headline(40, kGold, Align::Left),
          At(anchor::kBottom, -320, kHeadingY + 16, 590, 54));
    Label(background, "hint", Translate("powerups_text_hint"), Body(28, kCream, Align::Left),
          At(anchor::kBottom, -320, kHeadingY - 26, 590, 40));
    return background;
}

// The menu rises to make room for the video offer, which hangs beneath it.
void AddBuyMenu(PowerUpIconBig& slot) {
    Object& menu = Group(slot.object(), "buyMenu", At(0, 0));
    slot.buyMenu = menu;

    Object& offer = Panel(menu, "adMenu", "ui/tile", At(0, 40, 240, 122)).object();
    slot.adMenu = offer;
    TextButton(offer, "viewAdButton", "<sprite=icons/video> " + Translate("powerups_button_video"), Tone::Blue,
               At(0, 0, 212, 92))
        .onClick.Add(&slot, &PowerUpIconBig::ViewAdButtonPressed);

    Object& box = Panel(menu, "box", "ui/tile", At(0, 196, 240, 186)).object();
    Picture(box, "coin", "items/coin", At(-62, 52, 50, 50));
    slot.priceText = Label(box, "priceText", "", Headline(42), At(30, 52, 130, 58));
    TextButton(box, "buyButton", Translate("powerups_button_buy"), Tone::Green, At(0, -28, 212, 96))
        .onClick.Add(&slot, &PowerUpIconBig::BuyButtonPressed);

    const float side = slot.object().anchoredPosition().x < 0 ? 1 : -1;
    slot.tutorialArrowButton =
        Pointer(box, "tutorialArrowButton", At(side * 170, -24, kArrowSize.x, kArrowSize.y), -side * 90);
    menu.SetActive(false);
}

PowerUpIconBig& AddSlot(PowerUpPanel& panel, Object& parent, int index) {
    const int value = PowerUpPanel::kLowestValue + index;
    Button& button = PressArea(parent, fmt::format("slot{}", value),
                               At(anchor::kBottom, (float(index) - 3.5f) * kSlotPitch, kSlotY, 134, 200));
    // Its buy menu is inside it, and is used while the slot itself is disabled.
    button.showsDisabled = false;
    button.onClick.Add(&panel, kSlotHandlers.at(index));

    auto& slot = button.object().Add<PowerUpIconBig>();
    slot.powerupPanel = panel;
    slot.PowerupID = value;
    const std::string card = fmt::format("cards/powerup_{}", value);
    slot.activeIcon = Picture(button.object(), "activeIcon", card).object();
    Image& empty = Picture(button.object(), "inactiveIcon", card);
    empty.color = Color::Hex(0x8fa39a);
    slot.inactiveIcon = empty.object();
    Picture(Picture(empty.object(), "badge", "ui/round_gold", At(40, -70, 64, 64)).object(), "plus", "icons/plus",
            At(0, 2, 36, 36))
        .color = kInk;
    slot.tutorialArrow = Pointer(button.object(), "tutorialArrow", At(24, 96, kArrowSize.x, kArrowSize.y));
    AddBuyMenu(slot);
    return slot;
}

void AddRefillOffer(PowerUpPanel& panel, Object& parent) {
    Button& button = TextButton(parent, "refillHolder", Translate("powerups_button_refill"), Tone::Gold,
                                At(anchor::kBottom, 300, kHeadingY - 2, 440, 92));
    button.onClick.Add(&panel, &PowerUpPanel::RefillButtonPressed);
    Put(LabelOf(button).object(), At(-100, 4, 190, 60));
    Picture(button.object(), "coin", "items/coin", At(38, 4, 48, 48));
    panel.refillPriceText = Label(button.object(), "refillPriceText", "", Headline(36), At(134, 4, 132, 60));
    panel.refillHolder = button.object();
}

}  // namespace

void AddPowerUpOverlay(GameUI& ui, Object& root) {
    Object& canvas = Layer(root, "PowerupCanvas", order::kPopups - 2);
    canvas.SetActive(false);
    auto& panel = canvas.Add<PowerUpPanel>();
    ui.powerUpPanel = panel;
    panel.backgroundImage = AddShelf(canvas);

    Object& slots = Group(canvas, "slots");
    panel.backgroundArea = Group(slots, "backgroundArea").Add<OnButtonDown>();
    AddRefillOffer(panel, slots);
    for (int index = 0; index < std::ssize(panel.powerupIcons); ++index) {
        panel.powerupIcons.at(index) = AddSlot(panel, slots, index);
    }

    // Beyond the reach of the last slot's buy menu.
    Object& close =
        Picture(canvas, "closeTabArea", "ui/round_red", At(anchor::kBottom, 664, kHeadingY + 20, 96, 96)).object();
    Picture(close, "Icon", "icons/close", At(0, 2, 52, 52));
    panel.closeTabArea = close.Add<OnButtonDown>();
}

}  // namespace scenes::race
