/*
 * Builds the club's three popups: the rewards to collect each day and week, the plans on offer,
 * and a teaser that leads to the plans. Each builder makes a framed popup, adds the popup's
 * component to its root and stores there the parts that change later, such as buttons, countdowns
 * and prices. Small helpers make the repeated pieces and hand them back as bundles of references,
 * which the builder copies into the component's fields. Presses go to the popup's own component,
 * except for the teaser's join button, which goes to the store handler.
 */
#include "engine/text/Strings.h"
#include "gamescreen/RewardAnimation.h"
#include "meta/club/Subscription.h"
#include "meta/club/SubscriptionPromoPopup.h"
#include "meta/club/SubscriptionRewardPopup.h"
#include "meta/store/GlobalStoreHandler.h"
#include "scenes/effects/Effects.h"
#include "scenes/meta/Meta.h"
#include "scenes/meta/Pieces.h"
#include "scenes/popups/PopupParts.h"

namespace scenes::meta {

using namespace theme;
using Rewards = SubscriptionRewardPopup;

namespace {

// Everything follows from one size. At 270 the rays are 391.5 across, so they show about 61 beyond
// the crest on each side, and the sparkles fill the crest's own square.
void AddCrest(Object& parent, float x, float y, float size) {
    Sunburst(parent, "rays", At(x, y, 1.45f * size, 1.45f * size));
    Picture(parent, "crest", "prizes/club_crest", At(x, y, size, size));
    Particles(parent, "sparkles", Sparkles({size, size}), At(x, y));
}

// Hands the parts of a card back to the builder. The members are references to objects that live
// in the scene, so a bundle is needed only until they have been stored on the popup.
struct Claim {
    Object& card;
    Button& button;
    Object& countdown;
    Text& countdownText;
};

// The name is also a key: "daily" leads to the text club_text_daily and to the objects
// dailyClaimButton and dailyCountdown. A new name therefore needs a matching text.
Claim AddClaim(Object& parent, const std::string& name, float x, float width) {
    // Shared by the button and the countdown, which take turns in the same spot.
    constexpr Place kFoot = At(anchor::kBottom, 0, 96, 360, 108);
    Object& card = Panel(parent, name, "ui/panel_green", At(x, -78, width, 620)).object();
    Label(card, "title", Translate("club_text_" + name), Headline(46, kGold), At(anchor::kTop, 0, -72, width - 80, 64));
    Button& button = TextButton(card, name + "ClaimButton", Translate("club_button_claim"), Tone::Gold, kFoot);
    // The card starts with its countdown showing and no button, so nothing can be claimed until
    // the button is switched on. Whoever does that must hide the countdown as well, since it lies
    // over the button.
    button.SetActive(false);
    Object& countdown = Panel(card, name + "Countdown", "ui/inset", kFoot).object();
    Label(countdown, "caption", Translate("club_text_nextIn"), Body(26), At(0, 28, 320, 36));
    return {card, button, countdown, Label(countdown, "time", "", Headline(44, kGreen), At(0, -16, 320, 58))};
}

struct Plan {
    Button& button;
    Text &price, &value;
};

// The name builds both the text keys and the object names: "weekly" uses club_text_weeklyPlan and
// club_text_weeklyValue. The product ID is separate and serves only to find the price.
Plan AddPlan(Object& parent, const std::string& name, std::string_view productID, float y) {
    Button& button = PressArea(parent, name + "Button", At(300, y, 600, 154));
    Object& face = button.object();
    // The gold tile hangs on the exact name "yearly"; under another name the plan would get the
    // ordinary tile.
    Panel(face, "face", name == "yearly" ? "ui/tile_gold" : "ui/tile", Fill());
    Label(face, "title", Translate("club_text_" + name + "Plan"), Headline(44, kGreen, Align::Left),
          At(-110, 26, 320, 60));
    Text& value = Label(face, name + "ValueText", Translate("club_text_" + name + "Value"), Body(28, kInk, Align::Left),
                        At(-110, -26, 320, 40));
    Object& tag = Panel(face, "priceTag", "ui/button_green", At(175, 2, 206, 100)).object();
    Text& price = Label(tag, name + "Text", "", Headline(40, kCream), At(0, 4, 180, 60));
    // The price is not known here, so the label is made empty and handed over together with the
    // product it belongs to.
    ShowPrice(price, productID);
    return {button, price, value};
}

}  // namespace

SubscriptionRewardPopup& AddClubRewards(Object& canvas) {
    const PopupFrame frame =
        Popup(canvas, "subscriptionRewardPopup", Translate("club_text_rewardsHeadline"), {1340, 880});
    Object& root = frame.root;
    auto& popup = root.Add<Rewards>();
    popup.opening = frame.opening;
    popup.fader = frame.backdrop;
    popup.contentHolder = frame.content;
    popup.closeButton = frame.closeButton;
    popup.coinIcon = BurstingCoin();
    frame.closeButton.onClick.Add(&popup, &Rewards::CloseButtonPressed);
    Picture(frame.content, "crest", "items/club", At(-430, 295, 112, 112));
    Label(frame.content, "welcome", Translate("club_text_welcome"), Body(36, kInk, Align::Left), At(80, 292, 870, 56));

    // The two cards fill a row 1240 wide and meet at -160: this one runs from -620 to -160, the
    // weekly one from there to 620. A change to one width means moving both.
    const Claim daily = AddClaim(frame.content, "daily", -390, 460);
    Sunburst(daily.card, "rays", At(0, 70, 340, 340));
    Picture(daily.card, "coins", "shop/coins3", At(0, 90, 300, 246));
    // Taken from the popup's own constant, so the figure on the card changes with it. The weekly
    // items below are made from such constants too.
    RichLabel(daily.card, "amount", "<sprite=items/coin> " + engine::FormatNumber(Rewards::kDailyCoins),
              Headline(56, kCream), At(0, -86, 380, 76));
    popup.dailyClaimButton = daily.button;
    popup.dailyCountdown = daily.countdown;
    popup.dailyContdownText = daily.countdownText;
    daily.button.onClick.Add(&popup, &Rewards::DailyClaimButtonPressed);

    const Claim weekly = AddClaim(frame.content, "weekly", 230, 780);
    // Puts a tile on the weekly card and a reward label over it, 60 to the right of the tile's
    // middle. Only the label is returned, because the popup animates it and never needs the tile.
    const auto addItem = [&](const Item& item, std::string labelName, float x, float y) -> RewardAnimation& {
        ItemTile(weekly.card, item, At(x, y, 352, 116));
        return AddRewardLabel(weekly.card, std::move(labelName), At(x + 60, y));
    };
    // Tiles are 352 by 116. Columns at -180 and 180 leave a gap of 8, and rows at 108 and -34 a
    // gap of 26.
    popup.rewardAnimationRewind = addItem(Rewinds(Rewards::kWeeklyRewinds), "rewardAnimationRewind", -180, 108);
    popup.rewardAnimationPlus5 = addItem(MoreCards(Rewards::kWeeklyMoreCards), "rewardAnimationPlus5", 180, 108);
    popup.rewardAnimationHorseshoe =
        addItem(Horseshoes(Rewards::kWeeklyWildCards), "rewardAnimationHorseshoe", -180, -34);
    popup.rewardAnimationSprint = addItem(Sprints(Rewards::kWeeklySprints), "rewardAnimationSprint", 180, -34);
    popup.weeklyCalaimButton = weekly.button;
    popup.weeklyCountdown = weekly.countdown;
    popup.weeklyContdownText = weekly.countdownText;
    weekly.button.onClick.Add(&popup, &Rewards::WeeklyClaimButtonPressed);
    return popup;
}

Subscription& AddClubPlans(Object& canvas) {
    const PopupFrame frame = Popup(canvas, "subscriptionPopup", Translate("club_text_name"), {1340, 940});
    Object& root = frame.root;
    auto& popup = root.Add<Subscription>();
    popup.opening = frame.opening;
    popup.fader = frame.backdrop;
    popup.contentHolder = frame.content;
    popup.closeButton = frame.closeButton;
    frame.closeButton.onClick.Add(&popup, &Subscription::CloseButtonPressed);

    // Covers the left side from -615 to -25; the plans, 600 wide and centred on 300, begin at 0.
    Object& stage = Panel(frame.content, "stage", "ui/panel_green", At(-320, 110, 590, 530)).object();
    AddCrest(stage, 0, 80, 270);
    RichLabel(stage, "benefits", Translate("club_text_benefits"), Body(36, kCream), At(0, -156, 510, 150));

    // The rows are 170 apart and 154 high, which leaves 16 between them.
    const Plan weekly = AddPlan(frame.content, "weekly", Subscription::weeklyID, 280);
    const Plan monthly = AddPlan(frame.content, "monthly", Subscription::monthlyID, 110);
    const Plan yearly = AddPlan(frame.content, "yearly", Subscription::yearlyID, -60);
    popup.weeklyButton = weekly.button;
    popup.weeklyText = weekly.price;
    popup.weeklyValueText = weekly.value;
    popup.monthlyButton = monthly.button;
    popup.monthlyText = monthly.price;
    popup.monthlyValueText = monthly.value;
    popup.yearlyButton = yearly.button;
    popup.yearlyText = yearly.price;
    popup.yearlyValueText = yearly.value;
    weekly.button.onClick.Add(&popup, &Subscription::WeeklyButtonPressed);
    monthly.button.onClick.Add(&popup, &Subscription::MonthlyButtonPressed);
    yearly.button.onClick.Add(&popup, &Subscription::YearlyButtonPressed);

    // Left empty here and stored on the popup, which has to supply the words.
    popup.termsText = Label(frame.content, "termsText", "", Body(26), At(0, -230, 1200, 130));
    TextButton(frame.content, "termsButton", Translate("club_button_terms"), Tone::Cream,
               At(-200, -366, 380, kSmallestTarget))
        .onClick.Add(&popup, &Subscription::TermsAndConditionsButtonPressed);
    TextButton(frame.content, "privacyButton", Translate("options_button_privacy"), Tone::Cream,
               At(200, -366, 380, kSmallestTarget))
        .onClick.Add(&popup, &Subscription::PrivacyPolicy);
    return popup;
}

// Needs the store handler besides the canvas, because joining leads out of this popup to another
// one.
SubscriptionPromoPopup& AddClubTeaser(Object& canvas, GlobalStoreHandler& router) {
    const PopupFrame frame = Popup(canvas, "subscriptionPromoPopup", Translate("club_text_name"), {900, 820});
    Object& root = frame.root;
    auto& popup = root.Add<SubscriptionPromoPopup>();
    popup.opening = frame.opening;
    popup.fader = frame.backdrop;
    popup.contentHolder = frame.content;
    frame.closeButton.onClick.Add(&popup, &SubscriptionPromoPopup::CloseButtonPressed);
    popups::Showcase(frame.content, "prizes/club_crest", At(0, 130, 790, 380));
    RichLabel(frame.content, "benefits", Translate("club_text_benefits"), Body(40), At(0, -146, 720, 130));
    // The handler is registered with the router as its owner, so the teaser needs no reference to
    // the popup with the plans.
    TextButton(frame.content, "joinButton", Translate("club_button_join"), Tone::Green, At(0, -294, 420, 116))
        .onClick.Add(&router, &GlobalStoreHandler::ShowSubscriptionPopup);
    return popup;
}

}  // namespace scenes::meta
