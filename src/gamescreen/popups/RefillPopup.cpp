/*
 * Offers to restock the missing silver horseshoes before a race, for coins or, for a single one,
 * by watching a video. Show fills the slots and the price from the player's stock, and the switch
 * sets doRefill, which decides whether the play button buys or just closes. A purchase restocks
 * first and closes after its animation. A video runs through the ad events, which the shop's
 * videos raise too, so waitingForVideo and rewardIsOurs mark what belongs to this popup.
 */
#include "gamescreen/popups/RefillPopup.h"

#include "cardtable/GameCore.h"
#include "challenges/ChallengeHandler.h"
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/text/Localization.h"
#include "engine/text/Strings.h"
#include "engine/time/Time.h"
#include "engine/ui/Control.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "gamescreen/GameUI.h"
#include "gamescreen/popups/RefillHorseshoe.h"
#include "kitebridge/KTB.h"
#include "platform/Device.h"
#include "profile/CoinAmounts.h"
#include "profile/PlayerPrefsKeys.h"
#include "profile/UserData.h"
#include "services/FirebaseEventCreator.h"
#include "toolkit/AdBreak.h"
#include "toolkit/PopupMotion.h"
#include "toolkit/PopupOpening.h"
#include "toolkit/QLTween.h"
#include "toolkit/sound/SoundManager.h"

using engine::Translate;

namespace {

using Keys = PlayerPrefsKeys;

constexpr int kLowest = UserData::kLowestHorseshoe, kHighest = UserData::kHighestHorseshoe;
// With fewer than four missing the video is not offered.
constexpr size_t kFewestMissingForVideo = 4;
constexpr Vec2 kSlotsAbovePrice{0, 117}, kSlotsAlone{0, 25};

bool IsHeld(int value) {
    return UserData::GetNumberOfHorseShoes(value) != 0;
}

std::vector<int> MissingValues() {
    std::vector<int> values;
    for (int value = kLowest; value <= kHighest; ++value) {
        if (!IsHeld(value)) values.push_back(value);
    }
    return values;
}

bool VideoWasUsed() {
    return Settings::GetInt(Keys::VideoRefillUsed) == 1;
}

bool CanOfferVideo() {
    return KTB::ads->IsUnskippableVideoAdReady() && platform::device().isOnline() &&
           MissingValues().size() >= kFewestMissingForVideo && !VideoWasUsed();
}

}  // namespace

int RefillPopup::GetRefillPrice() {
    // Only the missing values are charged: three missing at a price of 100 make 300 before the
    // discount. With none missing the price is 0, which PlayButtonPressed takes as nothing to buy.
    const float fullPrice = float(MissingValues().size() * CoinAmounts::CurrentPrice(CoinAmounts::silverHS1stUse));
    return engine::RoundToInt(fullPrice * ((100 - CoinAmounts::powerupRefillPopupDiscount) / 100));
}

void RefillPopup::OnCreate() {
    UserData::InitIfNeeded();
}

void RefillPopup::OnEnable() {
    // Subscribed only while the popup is enabled. Each Add needs its Remove in OnDisable, or a
    // hidden popup would go on hearing of videos.
    KTB::ads->OnUnskippableVideoAdFinishedEvent.Add(this, &RefillPopup::OnUnskippableVideoAdFinished);
    KTB::ads->OnUnskippableVideoAdAbortedEvent.Add(this, &RefillPopup::OnUnskippableVideoAdAborted);
    KTB::ads->OnUnskippableVideoAdOpenedEvent.Add(this, &RefillPopup::OnUnskippableVideoAdOpened);
}

void RefillPopup::OnDisable() {
    KTB::ads->OnUnskippableVideoAdFinishedEvent.Remove(this, &RefillPopup::OnUnskippableVideoAdFinished);
    KTB::ads->OnUnskippableVideoAdAbortedEvent.Remove(this, &RefillPopup::OnUnskippableVideoAdAborted);
    KTB::ads->OnUnskippableVideoAdOpenedEvent.Remove(this, &RefillPopup::OnUnskippableVideoAdOpened);
}

// Here the back key can spend coins, so a press that closed the shop, a video or another popup does not count.
void RefillPopup::LateUpdate() {
    // The key must be seen released once after the shop or video has gone before holding it counts
    // again.
    if (gameUI->IsShopOpen() || waitingForVideo) {
        backKeyIsFree = false;
    } else if (!Input::backHeld()) {
        backKeyIsFree = true;
    } else if (backKeyIsFree && !(doRefill && UserData::coins < GetRefillPrice())) {
        // Back acts as the play button, except that it does nothing when the chosen refill costs
        // more than the player has, where that button would open the shop.
        PlayButtonPressed();
    }
}

void RefillPopup::Show(int levelID, bool showFaderAnimation) {
    SetActive(true);
    // A back key still held from before the popup opened must not count, so it starts as not free.
    buttonPressed = backKeyIsFree = false;
    // The remainder takes off the bonus offset: bonusIDOffset + 5 is shown as 5.
    headline->SetText(
        Translate("refill_text_headline", "$x", std::to_string(levelID % ChallengeHandler::bonusIDOffset)));
    opening->Play(showFaderAnimation);

    horseshoeHolder->SetAnchoredPosition(kSlotsAbovePrice);
    priceHolder->SetActive(true);
    videoButton->SetActive(CanOfferVideo());
    alwaysRefillToggle->SetIsOn(Settings::GetInt(Keys::AlwaysRefill) != 0, false);
    SwitchRefill(alwaysRefillToggle->isOn());
    // Comes after SwitchRefill, which starts the checkmarks' animation; Init then sets each
    // checkmark by the stored setting, showing it on missing slots alone.
    for (int value = kLowest; value <= kHighest; ++value) Slot(value).Init(IsHeld(value));
    refillPriceText->SetText(engine::FormatNumber(GetRefillPrice()));
    // Read before the next line stores 1, so the arrow appears at the first showing and not at
    // later ones.
    arrow->SetActive(Settings::GetInt(Keys::RefillPopupShown) == 0);
    Settings::SetInt(Keys::RefillPopupShown, 1);
    // Has to come last, since it takes back the price, the video button and the slot position set
    // above.
    if (MissingValues().empty()) ShowFullState(false);
}

void RefillPopup::Hide() {
    SetActive(false);
}

void RefillPopup::Close() {
    // Close also tells gameUI that the popup has gone; Hide alone does not.
    gameUI->PopupClosed();
    Hide();
}

RefillHorseshoe& RefillPopup::Slot(int value) const {
    // Values start at kLowest, so that value has the first slot.
    return horseshoes.at(value - kLowest);
}

void RefillPopup::SwitchRefill(bool on) {
    // PlayButtonPressed and LateUpdate read this choice; the stored AlwaysRefill setting is left
    // alone here.
    doRefill = on;
    PopupMotion::PopIn((on ? refillOnButton : refillOffButton)->object(), 0.8f, 0.4f);
    (on ? refillOffButton : refillOnButton)->SetActive(false);
    if (!on) {
        for (RefillHorseshoe& slot : horseshoes) slot.HideCheckmark();
        bottomText->SetText(Translate("refill_text_info2"));
        return;
    }
    const std::vector<int> missing = MissingValues();
    for (int value : missing) Slot(value).ShowCheckmark();
    bottomText->SetText(Translate(missing.empty() ? "refill_text_info3" : "refill_text_info1"));
}

void RefillPopup::ShowFullState(bool animated) {
    bottomText->SetText(Translate("refill_text_info3"));
    priceHolder->SetActive(false);
    videoButton->SetActive(false);
    if (animated) {
        QLTween::MoveTo(horseshoeHolder, {WithZ(kSlotsAlone), 0.45f, 0, QLTween::EaseType_easeOutQuad, true});
    } else {
        horseshoeHolder->SetAnchoredPosition(kSlotsAlone);
    }
}

void RefillPopup::RefillOnButtonPressed() {
    // The visible button shows the present state, so pressing the one for on switches the refill
    // off, and the other way round.
    RefillSwitchPressed(false);
}

void RefillPopup::RefillOffButtonPressed() {
    RefillSwitchPressed(true);
}

void RefillPopup::RefillSwitchPressed(bool on) {
    PlayButtonSound();
    arrow->SetActive(false);
    SwitchRefill(on);
}

void RefillPopup::AlwaysRefillButtonPressed(bool value) {
    PlayButtonSound();
    arrow->SetActive(false);
    Settings::SetInt(Keys::AlwaysRefill, value);
    // Switching the setting on also chooses the refill for this race; switching it off leaves the
    // present choice as it is.
    if (value) SwitchRefill(true);
    KTB::analytics->TrackEvent(value ? AnalyticsHandlerAdjust::ALWAYS_REFILL_ON
                                     : AnalyticsHandlerAdjust::ALWAYS_REFILL_OFF);
}

void RefillPopup::PlayButtonPressed() {
    if (buttonPressed) return;
    PlayButtonSound();
    // The price is 0 when the refill is switched off or nothing is missing, and in both cases the
    // popup just closes.
    const int price = doRefill ? GetRefillPrice() : 0;
    if (price > 0 && UserData::coins < price) {
        // An aborted video leaves the claim standing; it is dropped here, or a video watched in
        // the shop could be rewarded by this popup as well.
        rewardIsOurs = false;
        starAnimation->Stop();
        gameUI->OpenCoinShop(true);
        return;
    }
    // Set only after the coins were found to be enough, so the button still works once the shop is
    // closed.
    buttonPressed = true;
    if (price == 0) {
        Close();
    } else {
        BuyRefill(price);
    }
}

void RefillPopup::BuyRefill(int price) {
    KTB::analytics->TrackEvent(AnalyticsHandlerAdjust::HORSESHOES_REFILLED);
    UserData::RestockAllHorseshoes();
    // The price was worked out before the restocking; asked for now it would be 0, as nothing is
    // missing any more.
    gameUI->CoinsSpent(price);
    gameUI->UpdatePowerups();
    for (RefillHorseshoe& slot : horseshoes) slot.Activate();
    // The contents and the fader wait half a second while the slots fill and then take another
    // half to go, which is why Close comes after one second.
    QLTween::ScaleOut(contentHolder, 0.5f, 0.5f, QLTween::EaseType_easeInBack);
    QLTween::FadeOut(fader, 0.5f, 0.5f, QLTween::EaseType_linear, 0);
    SoundManager::instance->PlaySound(SoundManager::snd_horseshoe_clank);
    After(1, [this] { Close(); });
}

void RefillPopup::ShopClosed() {
    // PlayButtonPressed stopped the animation before it opened the shop.
    starAnimation->Play();
}

void RefillPopup::VideoButtonPressed() {
    if (buttonPressed || VideoWasUsed()) return;
    // buttonPressed blocks further presses, waitingForVideo marks the ad events as this popup's,
    // and rewardIsOurs entitles it to one reward.
    buttonPressed = waitingForVideo = rewardIsOurs = true;
    PlayButtonSound();
    if (loadingScreen) loadingScreen->SetActive(true);
    starAnimation->Stop();
    Time::SetTimeScale(0);
    AdBreak::Mute();
    KTB::ads->ShowUnskippableVideoAd();
}

void RefillPopup::OnUnskippableVideoAdOpened() {
    if (waitingForVideo) HideLoadingScreen();
}

void RefillPopup::OnUnskippableVideoAdAborted() {
    if (!waitingForVideo) return;  // it was the shop's video
    Log::Info("OnUnskippableVideoAdAborted");
    // rewardIsOurs is kept, so a finish that is reported after the abort still earns the
    // horseshoe.
    EndVideo();
}

void RefillPopup::OnUnskippableVideoAdFinished() {
    // Taking the flag and clearing it in one step grants one reward for each video, even if the
    // event comes twice, and passes over the shop's videos.
    if (!std::exchange(rewardIsOurs, false)) return;
    Log::Info("OnUnskippableVideoAdFinished");
    // Skipped if an abort came first, because EndVideo has then run already.
    if (waitingForVideo) EndVideo();
    GrantFreeHorseshoe();
    UserData::UseVideoRetry(GameCore::levelID);
    UserData::UserUsedRetryToContinue(GameCore::levelID);
    FirebaseEventCreator::LogEvent("rewarded_video",
                                   FirebaseEventCreator::Parameter{"id", "level_prompt_silver_horseshoe"});
    KTB::analytics->TrackEvent(AnalyticsHandlerAdjust::REFILL_VIDEO);
}

void RefillPopup::HideLoadingScreen() {
    if (loadingScreen) loadingScreen->SetActive(false);
    starAnimation->Play();
}

void RefillPopup::EndVideo() {
    AdBreak::End();
    HideLoadingScreen();
    buttonPressed = waitingForVideo = false;
}

// The player has it at once, and so keeps it when the popup is closed before it has been shown.
void RefillPopup::GrantFreeHorseshoe() {
    // Stored before the check below, so the video counts as used even if nothing is missing.
    Settings::SetInt(Keys::VideoRefillUsed, 1);
    const std::vector<int> missing = MissingValues();
    if (missing.empty()) return;
    const int value = Random::Pick(missing);
    UserData::AddHorseShoe(value);
    gameUI->UpdatePowerups();
    // The value is handed on because by then it is held and no longer among the missing ones.
    After(0.5f, [this, value] { ShowFreeHorseshoe(value); });
}

void RefillPopup::ShowFreeHorseshoe(int value) {
    videoButton->SetActive(false);
    SoundManager::instance->PlaySound(SoundManager::snd_horseshoe_clank);
    Slot(value).Activate();
    // One value fewer is missing, so the price of refilling the rest has changed.
    refillPriceText->SetText(engine::FormatNumber(GetRefillPrice()));
    // The full state is shown only when this horseshoe filled the last gap.
    if (!MissingValues().empty()) return;
    arrow->SetActive(false);
    ShowFullState(true);
}
