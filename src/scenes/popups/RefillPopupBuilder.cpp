/*
 * Builds the popup that offers a refill, with a row of numbered horseshoes, a price with a switch,
 * and buttons to play or watch a video. AddRefillPopup creates the component on the frame's root,
 * then fills the board and the button row and stores the references as it goes. Each horseshoe,
 * the switch and the toggle are built in both of their looks, and components choose between them.
 * The price and the lower text start empty.
 */
#include "gamescreen/popups/RefillHorseshoe.h"
#include "profile/UserData.h"
#include "scenes/effects/Effects.h"
#include "scenes/popups/PopupParts.h"
#include "scenes/popups/Popups.h"

namespace scenes {
namespace {

using namespace theme;
using namespace popups;

constexpr float kInnerWidth = 1090;

// Stacks an empty and a filled look that both fill the slot and carry the same number, so
// switching between them moves nothing. The check mark is a child of the slot and not of a look,
// so it can show over either. At 130 wide with gaps of 7, eight slots take 1089 of the row's 1090,
// and a ninth would not fit.
RefillHorseshoe& AddSlot(Object& row, int value) {
    const std::string number = std::to_string(value);
    Object& object = Group(row, "horseshoe" + number, At(0, 0, 130, 176));
    const auto addLook = [&](std::string name, std::string_view panel, std::string_view horseshoe) -> Object& {
        Object& look = Panel(object, std::move(name), panel, Fill()).object();
        Picture(look, "horseshoe", horseshoe, At(0, 26, 100, 100));
        Label(look, "value", number, Headline(48), At(0, -48, 100, 64));
        return look;
    };
    auto& slot = object.Add<RefillHorseshoe>();
    slot.horeshoeInactive = addLook("horeshoeInactive", "ui/inset", "items/horseshoe_empty");
    slot.horeshoeActive = addLook("horeshoeActive", "ui/tile_gold", "items/horseshoe_silver");
    slot.checkmark = Picture(object, "checkmark", "items/check", At(anchor::kTopRight, -22, -16, 60, 60)).object();
    return slot;
}

// Lays out title, discount tag, coin, price and switch from left to right in one box. The price
// follows the coin directly, so it is aligned left and stays beside it whatever its length.
void AddOffer(RefillPopup& popup, Object& board) {
    Object& offer = Panel(board, "priceHolder", "ui/inset", At(0, -50, kInnerWidth, 124)).object();
    popup.priceHolder = offer;
    Label(offer, "title", Translate("refill_text_refill"), Headline(40, kInk, Align::Left), At(-350, 0, 320, 60));
    Object& tag = Panel(offer, "discount", "ui/tag", At(-80, 0, 180, 60)).object();
    Label(tag, "Text", Translate("refill_text_discount"), Headline(32, kCream), Fill(14, 6));
    Picture(offer, "coin", "items/coin", At(86, 0, 64, 64));
    popup.refillPriceText = Label(offer, "refillPriceText", "", Headline(46, kInk, Align::Left), At(220, 0, 184, 64));

    // On and off are two buttons in one place, so the component has to keep just one of them
    // active to match its state.
    const Place switchPlace = At(434, 0, 170, 96);
    popup.refillOnButton = PictureButton(offer, "refillOnButton", "ui/switch_on", switchPlace);
    popup.refillOffButton = PictureButton(offer, "refillOffButton", "ui/switch_off", switchPlace);
    popup.refillOnButton->onClick.Add(&popup, &RefillPopup::RefillOnButtonPressed);
    popup.refillOffButton->onClick.Add(&popup, &RefillPopup::RefillOffButtonPressed);
    // Its middle at 590 is outside the box, whose right edge is at 545, so that it points at the
    // switch without covering it.
    popup.arrow = Pointer(offer, "arrow", At(590, 0, 80, 102), 270);
}

// The whole group is the target of the toggle, words included, and is kSmallestTarget high
// although the box is only 72.
void AddAlwaysRefill(RefillPopup& popup, Object& parent) {
    Object& object = Group(parent, "alwaysRefillToggle", At(0, 0, 330, kSmallestTarget));
    Object& box = Panel(object, "box", "ui/field", At(anchor::kLeft, 40, 0, 72, 72)).object();
    Label(object, "Text", Translate("refill_text_always"), Body(34, kInk, Align::Left), At(44, 0, 236, 80));
    auto& toggle = object.Add<Toggle>();
    // An empty group: when the toggle is off, the box simply stays bare. Toggle still gets an
    // object for each look.
    toggle.offLook = Group(box, "off");
    toggle.onLook = Picture(box, "on", "icons/check", At(0, 0, 56, 56)).object();
    toggle.onLook->Get<Image>().color = kGreen;
    toggle.onValueChanged.Add(&popup, &RefillPopup::AlwaysRefillButtonPressed);
    popup.alwaysRefillToggle = toggle;
}

}  // namespace

RefillPopup& AddRefillPopup(Object& canvas) {
    const PopupFrame frame = Popup(canvas, "RefillPopup", "", {1200, 780});
    Object& root = frame.root;
    // The frame comes with a close button, which is switched off here and gets no listener. The
    // player leaves through the buttons below.
    frame.closeButton.SetActive(false);
    auto& popup = root.Add<RefillPopup>();
    popup.opening = frame.opening;
    popup.fader = frame.backdrop;
    popup.contentHolder = frame.content;
    popup.headline = frame.headline;

    Label(frame.content, "title", Translate("refill_text_title"), Headline(42, kGreen), At(0, 270, kInnerWidth, 60));
    Object& board = Group(frame.content, "board", At(0, 20));
    popup.horseshoeHolder = Row(board, "horseshoeHolder", 7, At(0, 0, kInnerWidth, 176));
    // Numbers the slots upwards from kLowestHorseshoe in the order of the popup's own list. The
    // list's length decides how many are built, so the index 0 holds the lowest value.
    for (int value = UserData::kLowestHorseshoe; Ref<RefillHorseshoe> & slot : popup.horseshoes)
        slot = AddSlot(popup.horseshoeHolder, value++);
    popup.starAnimation = Particles(board, "starAnimation", Sparkles({kInnerWidth, 170}), At(0, 117));
    AddOffer(popup, board);
    popup.bottomText = RichLabel(frame.content, "bottomText", "", Body(32), At(0, -150, kInnerWidth, 90));

    // The toggle and the two buttons take 330 + 340 + 340 and two gaps of 26, which is 1062 of the
    // 1090.
    Object& buttons = Row(frame.content, "buttons", 26, At(0, -274, kInnerWidth, 116));
    AddAlwaysRefill(popup, buttons);
    popup.videoButton =
        GlyphButton(buttons, "videoButton", "refill_button_video", "icons/video", Tone::Blue, At(0, 0, 340, 116));
    popup.videoButton->onClick.Add(&popup, &RefillPopup::VideoButtonPressed);
    GlyphButton(buttons, "playButton", "refill_button_play", "icons/play", Tone::Green, At(0, 0, 340, 116))
        .onClick.Add(&popup, &RefillPopup::PlayButtonPressed);

    // Made last and on the root, so that it covers the whole popup while something loads. It is
    // switched off once the spinner is in it, and the component turns it on through this
    // reference.
    popup.loadingScreen = Dimmer(root, "loadingScreen");
    Spinner(popup.loadingScreen, "spinner");
    popup.loadingScreen->SetActive(false);
    return popup;
}

}  // namespace scenes
