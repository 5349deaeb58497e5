/*
 * Assembles the store's layer, the pack popups, the button that pays coins for a video and the
 * gift reminder. AddStore runs once: it creates the router first, passes it to the shop and the
 * club teaser, and stores each popup in the router, which can then open them. AddPackPopup serves
 * all three packs, taking their texts, pictures and contents from the product's id and the struck
 * out price from a small table. The functions only build and connect; what a press does is up to
 * the components.
 */
#include <algorithm>

#include "engine/text/Strings.h"
#include "gamescreen/CoinCounter.h"
#include "meta/club/Subscription.h"
#include "meta/club/SubscriptionPromoPopup.h"
#include "meta/club/SubscriptionRewardPopup.h"
#include "meta/store/AdCoinsButton.h"
#include "meta/store/CoinShop.h"
#include "meta/store/GiftReminderPopup.h"
#include "meta/store/GlobalShopHandler.h"
#include "meta/store/GlobalStoreHandler.h"
#include "meta/store/PackPopup.h"
#include "meta/store/PriceLabels.h"
#include "profile/CoinAmounts.h"
#include "scenes/effects/Effects.h"
#include "scenes/meta/Meta.h"
#include "scenes/meta/Pieces.h"
#include "scenes/popups/PopupParts.h"

namespace scenes {

using namespace theme;

namespace {

// The price texts of one pack. They are compared and shown as text and not calculated with.
struct PackLook {
    std::string_view productID;
    std::string_view price, earlierPrice;  // the earlier one is shown only while the store asks this price
};
// AddPackPopup looks its pack up here, so a new pack needs an entry before its popup can be built.
constexpr std::array<PackLook, 3> kPacks{
    {{"starterPack", "$0.99", "$4.99"}, {"holidayPack", "$9.99", "$19.99"}, {"weekendPack", "$2.99", "$7.99"}}};

// Draws the earlier price with a slanted red line through it. The line is a child of the label, so
// it is shown and hidden together with it.
void AddEarlierPrice(Object& parent, const PackLook& look, const Place& place) {
    Text& price = Label(parent, "earlierPrice", std::string(look.earlierPrice), Headline(44), place);
    Image& line = Panel(price.object(), "line", "ui/white", At(0, -2, 150, 6));
    line.color = kRed;
    line.object().SetLocalEulerAngles({0, 0, 10});
    // StruckOutPrice gets the pack's id and the price that justifies the comparison: for
    // starterPack, $4.99 belongs next to $0.99.
    auto& struck = price.object().Add<StruckOutPrice>();
    struck.itemID = look.productID;
    struck.expectedOriginalString = look.price;
}

}  // namespace

// Builds the popup for one pack and connects its parts to PackPopup. The id has to be in kPacks,
// because the result of the search is used without a test for the end.
PackPopup& meta::AddPackPopup(Object& canvas, std::string_view productID) {
    const PackLook& look = *std::ranges::find(kPacks, productID, &PackLook::productID);
    // The id makes the other names: starterPack leads to starterPackPopup, shop_text_starterPack
    // and shop_text_starterPackNote.
    const std::string id(productID);
    const PopupFrame frame = Popup(canvas, id + "Popup", Translate("shop_text_" + id), {1220, 900});
    Object& root = frame.root;
    auto& popup = root.Add<PackPopup>();
    popup.opening = frame.opening;
    popup.storeItemID = id;
    popup.fader = frame.backdrop;
    popup.contentHolder = frame.content;
    popup.closeButton = frame.closeButton;
    frame.closeButton.onClick.Add(&popup, &PackPopup::CloseButtonPressed);

    Object& stage = Panel(frame.content, "stage", "ui/panel_green", At(-235, 50, 650, 620)).object();
    Sunburst(stage, "rays", At(0, 30, 540, 540));
    Bob(Picture(stage, "picture", meta::PictureOf(id), At(0, 60, 540, 442)).object(), 10, 2.4f);
    Particles(stage, "sparkles", Sparkles({480, 380}), At(0, 50));
    Label(stage, "pitch", Translate("shop_text_" + id + "Note"), Body(34, kCream), At(0, -218, 560, 96));

    constexpr float kListHeight = 600, kGap = 10;
    // The tiles share the height whatever their number: with four, each gets 610 / 4 - 10 = 142.5,
    // and 4 * 142.5 + 3 * 10 is 600. With no items the loop doesn't run, so nothing is divided by
    // zero.
    Object& list = Column(frame.content, "items", kGap, At(330, 52, 440, kListHeight));
    const std::vector<Item> items = ItemsOf(id);
    for (const Item& item : items)
        ItemTile(list, item, At(0, 0, 440, (kListHeight + kGap) / float(items.size()) - kGap));

    constexpr float kFooterY = -340;
    Picture(frame.content, "stopwatch", "items/stopwatch", At(-490, kFooterY, 100, 100));
    Label(frame.content, "endsIn", Translate("shop_text_endsIn"), Body(28, kInk, Align::Left),
          At(-285, kFooterY + 28, 280, 38));
    // Starts empty; the popup writes the remaining time through this reference.
    popup.countdownText =
        Label(frame.content, "countdownText", "", Headline(50, kRed, Align::Left), At(-285, kFooterY - 18, 280, 66));
    AddEarlierPrice(frame.content, look, At(0, kFooterY + 4, 180, 60));
    popup.buyButton = BuyButton(frame.content, id, At(330, kFooterY, 440, 120));
    // BuyButton shows the price but knows nothing of the popup, so the press is connected here.
    popup.buyButton->onClick.Add(&popup, &PackPopup::BuyButtonPressed);
    return popup;
}

// Does nothing when a store exists already, so several scenes can ask for it.
void AddStore(Object& root) {
    if (GlobalStoreHandler::instance) return;
    Object& canvas = Layer(root, "GlobalStoreHandler", order::kStore);
    // The router comes before its popups, because the shop and the club teaser connect their
    // buttons to it while they are being built.
    auto& router = canvas.Add<GlobalStoreHandler>();
    router.mainShop = meta::AddCoinShop(canvas, router);
    router.starterPackPopup = meta::AddPackPopup(canvas, "starterPack");
    router.holidayPackPopup = meta::AddPackPopup(canvas, "holidayPack");
    router.weekendPackPopup = meta::AddPackPopup(canvas, "weekendPack");
    router.subscriptionPromoPopup = meta::AddClubTeaser(canvas, router);
    router.subscriptionRewardPopup = meta::AddClubRewards(canvas);
    router.subscriptionPopup = meta::AddClubPlans(canvas);
    // The loader is a popup without a frame that appears at once and holds just the spinner. The
    // router keeps its root, to switch the whole of it.
    const PopupShell loader = BarePopup(canvas, "loader", PopupOpening::kAtOnce);
    router.loader = loader.root;
    Spinner(loader.content, "spinner");

    root.AddChild("GlobalShopHandler").Add<GlobalShopHandler>();
}

// The coins fly on the caller's canvas and towards the caller's counter, so both have to stay
// alive as long as the button.
AdCoinsButton& AddAdCoinsButton(Object& parent, const Place& place, Object& coinCanvas, CoinCounter& counter,
                                bool isGamePlayButton) {
    Object& root = Group(parent, "AdCoinsButton", place);
    auto& offer = root.Add<AdCoinsButton>();
    offer.CoinTemplate = FlyingCoin();
    offer.Canvas = coinCanvas;
    offer.coinCounter = counter;
    offer.isGamePlayButton = isGamePlayButton;

    Button& button = RoundButton(root, "videoButton", "icons/video", Tone::Blue, At(0, 8, 108, 108));
    button.onClick.Add(&offer, &AdCoinsButton::VideoButtonPressed);
    Object& plate = Panel(button.object(), "plate", "ui/plate", At(0, -54, 132, 44)).object();
    // The amount is the same constant that the shop's video card shows, so the two offers can't
    // differ.
    RichLabel(plate, "Text", "<sprite=items/coin> " + engine::FormatNumber(CoinAmounts::rewardRewardedVideo),
              Headline(26), Fill(6, 2));
    return offer;
}

// Closing and collecting have handlers of their own, so the popup can tell a gift that was put off
// from one that was taken.
GiftReminderPopup& AddGiftReminderPopup(Object& canvas) {
    const PopupFrame frame = Popup(canvas, "GiftReminderPopup", Translate("gift_text_headline"), {900, 780});
    Object& root = frame.root;
    auto& popup = root.Add<GiftReminderPopup>();
    popup.opening = frame.opening;
    popup.fader = frame.backdrop;
    popup.contentHolder = frame.content;
    frame.closeButton.onClick.Add(&popup, &GiftReminderPopup::CloseButtonPressed);
    Pulse(popups::Showcase(frame.content, "prizes/gift", At(0, 110, 790, 380)));
    Label(frame.content, "note", Translate("gift_text_note"), Body(36), At(0, -146, 780, 100));
    TextButton(frame.content, "collectButton", Translate("gift_button_collect"), Tone::Green, At(0, -274, 420, 116))
        .onClick.Add(&popup, &GiftReminderPopup::CollectButtonPressed);
    return popup;
}

}  // namespace scenes
