/*
 * Offers the three plans and passes the chosen id to the store router, which does the buying.
 * While the screen is open, every update sets the buttons again from whether a purchase is
 * possible at that moment. Closing by button or by a back request takes the same path, which also
 * tidies up the promo popup and the shop around it.
 */
#include "meta/club/Subscription.h"

#include "engine/text/Localization.h"
#include "engine/ui/Control.h"
#include "engine/ui/Text.h"
#include "kitebridge/KTB.h"
#include "meta/club/SubscriptionPromoPopup.h"
#include "meta/store/CoinShop.h"
#include "meta/store/GlobalStoreHandler.h"
#include "platform/Config.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "toolkit/PopupOpening.h"
#include "toolkit/sound/SoundManager.h"

namespace {

constexpr float kPlanSpacing = 170;

void BuyPlan(const std::string& id) {
    PlayButtonSound();
    GlobalStoreHandler::instance->Purchase(id);
}

}  // namespace

void Subscription::OnCreate() {
    termsText->SetText(engine::Translate("club_text_legalNotice", "iTunes", "Google Play"));
}

void Subscription::Show() {
    // That store presents the plans itself.
    if (CurrentPlatform::instance().platform == CurrentPlatform::FIREOS)
        return GlobalStoreHandler::instance->Purchase(weeklyID);
    SetActive(true);
    opening->Play();
    // Done here as well as in Update, so that the buttons are right from the moment the screen
    // opens.
    RefreshPlans();
}

void Subscription::Update() {
    RefreshPlans();
}

void Subscription::LateUpdate() {
    if (GlobalStoreHandler::instance->BackRequested()) CloseButtonPressed();
}

// The weekly button keeps its x and z and is placed 170 above the monthly one: with monthly at -50
// it lands at 120. While purchases are unavailable the plans stay visible, but cannot be pressed
// and have their texts at half opacity.
void Subscription::RefreshPlans() {
    weeklyButton->SetActive(true);
    Vec3 place = weeklyButton->object().localPosition();
    place.y = monthlyButton->object().localPosition().y + kPlanSpacing;
    weeklyButton->object().SetLocalPosition(place);

    const bool available = GlobalStoreHandler::CanPurchase();
    for (Button& plan : {weeklyButton, monthlyButton, yearlyButton}) plan.SetInteractable(available);
    for (Text& text : {weeklyText, monthlyText, yearlyText, weeklyValueText, monthlyValueText, yearlyValueText}) {
        text.color.a = available ? 1 : 0.5f;
    }
}

void Subscription::WeeklyButtonPressed() {
    BuyPlan(weeklyID);
}

void Subscription::MonthlyButtonPressed() {
    BuyPlan(monthlyID);
}

void Subscription::YearlyButtonPressed() {
    BuyPlan(yearlyID);
}

void Subscription::TermsAndConditionsButtonPressed() {
    platform::device().OpenURL(platform::Config::Get("pages.terms"));
}

void Subscription::PrivacyPolicy() {
    platform::device().OpenURL(platform::Config::Get("pages.privacy"));
}

void Subscription::CloseButtonPressed() {
    PlayButtonSound();
    Hide();
}

// The promo popup closes along with this screen. The shop's subscription panel is updated just
// when the shop is open.
void Subscription::Hide() {
    GlobalStoreHandler& router = GlobalStoreHandler::instance;
    router.subscriptionPromoPopup->Hide();
    if (router.mainShop->activeSelf()) router.mainShop->UpdateSubscriptionPanel();
    SetActive(false);
}
