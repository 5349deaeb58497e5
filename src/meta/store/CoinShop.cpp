/*
 * Opens the shop in one of two layouts, a short list of initial offers or the full list scrolled
 * to a section, and closes it again. Show stores the caller's updateCoins callback, prepares the
 * list, the music and the counter, and refreshes the buttons; Hide stops the effects, hands over
 * to the screen behind and deactivates the shop last. The callback may be empty, and
 * RefreshScreenBehind then does nothing.
 */
#include "meta/store/CoinShop.h"

#include "engine/base/Random.h"
#include "engine/ui/Animator.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "gamescreen/CoinCounter.h"
#include "gamescreen/GameUI.h"
#include "gamescreen/RewardAnimation.h"
#include "meta/ScreenBehind.h"
#include "meta/club/Subscription.h"
#include "meta/club/SubscriptionRewardPopup.h"
#include "meta/store/GlobalStoreHandler.h"
#include "meta/store/PriceLabels.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "platform/Store.h"
#include "profile/UserData.h"
#include "profile/cloud/FacebookFriendInvite.h"
#include "toolkit/ColorTool.h"
#include "toolkit/PopupMotion.h"
#include "toolkit/PopupOpening.h"
#include "toolkit/QLTween.h"
#include "toolkit/sound/SoundManager.h"

namespace {

// Inserting at index 2 keeps the first two siblings of the list ahead of the offers.
constexpr int kFirstOfferPosition = 2;
constexpr float kFadeSeconds = 0.25f;
// The share of the full list that lies below each section's top.
constexpr float kHorseshoeSection = 0.455f, kSprintSection = 0.243f;

// One delay per badge, matched by index with animations. The longest, 1.2 seconds, is well inside
// the cycle, so a badge's timer has run out before the next cycle overwrites its handle.
constexpr std::array kGlowDelays{0.5f, 1.2f, 0.6f, 0.7f, 0.8f, 0.9f};
constexpr float kGlowCycleSeconds = 5;

void FadeInAfresh(Object& element, float delay, float alpha = 1) {
    QLTween::Stop(element, true);
    PopupMotion::FadeIn(element, kFadeSeconds, alpha, delay);
}

// Leaves the elements in their order at the head of the offers.
void Arrange(const std::vector<Ref<Object>>& elements, bool active) {
    // Walks backwards because each insertion at the same index pushes the earlier ones down. For
    // A, B, C, first C lands at 2, then B moves it to 3, then A leaves the order A 2, B 3, C 4.
    for (auto element = elements.rbegin(); element != elements.rend(); ++element) {
        (*element)->SetActive(active);
        (*element)->SetSiblingIndex(kFirstOfferPosition);
    }
}

}  // namespace

void CoinShop::OnEnable() {
    SubscribeToVideos();
    // Badges stand still until GlowCycle sets their speed back to 1.
    for (Animator& badge : animations) badge.speed = 0;
    glowAnimationsDelay = StartSequence(GlowCycle());
}

void CoinShop::Start() {
    coinCounter->SetCoinAmount(UserData::coins);
}

void CoinShop::LateUpdate() {
    GlobalStoreHandler& router = GlobalStoreHandler::instance;
    // Back closes one layer per frame: the subscription popup, else the reward popup, else the
    // shop itself. It is ignored while a video is being watched.
    if (router.BackRequested() && !watchingVideo) {
        if (router.subscriptionPopup->activeSelf()) return router.subscriptionPopup->CloseButtonPressed();
        if (router.subscriptionRewardPopup->activeSelf()) return router.subscriptionRewardPopup->CloseButtonPressed();
        CloseButtonPressed();
    }
    RefreshVideoButton();
}

void CoinShop::OnDisable() {
    UnsubscribeFromVideos();
}

void CoinShop::Show(Action updateCoins, bool opendedFromOverlay, bool showHorseshoeSection, bool showSprintSection) {
    if (activeSelf()) return;
    SetActive(true);
    this->opendedFromOverlay = opendedFromOverlay;
    this->updateCoins = std::move(updateCoins);

    // When both flags are set, the horseshoe section wins.
    if (showHorseshoeSection || showSprintSection) {
        ShowSection(showHorseshoeSection ? kHorseshoeSection : kSprintSection);
    } else {
        ShowInitialOffers();
    }
    videoButton->SetActive(true);
    videoTimerButton->SetActive(false);
    shopInfo->CheckVisiblity();
    StartMusic();
    // A store that is still not ready gets another start on each opening, provided the device is
    // online.
    if (!platform::store().isReady() && platform::device().isOnline()) platform::store().Start();
    coinCounter->SetCoinAmount(UserData::coins);

    opening->Play(!opendedFromOverlay);

    HideLoadingScreen();
    RefreshVideoButton();
    RefreshBuyButtons();
    // Has to be set before RefreshSocialButtons, which asks it about the coin bonus.
    fbFriendInvite = object().Get<FacebookFriendInvite>();
    RefreshSocialButtons();
    UpdateSubscriptionPanel();
}

void CoinShop::ShowInitialOffers() {
    Arrange(allOfferElements, false);
    removeAdsPanel->SetActive(false);
    // Counts down for the same reason as Arrange: offer 3 goes in first and ends at index 4, offer
    // 1 last and ends at index 2. The delays of 0.3, 0.2 and 0.1 seconds follow the place, so the
    // fades run from top to bottom. Place 0 is skipped.
    for (int place = initialItemCount; place >= 1; --place) {
        Object& offer = initialOfferElements.at(place);
        offer.SetActive(true);
        offer.SetSiblingIndex(kFirstOfferPosition);
        FadeInAfresh(offer, place * 0.1f);
    }
    for (Object& element : packElements) FadeInAfresh(element, 0);
    contentHolder->SetAnchoredPosition({});
    moreOffersButtonHolder->SetActive(true);
    FadeInAfresh(moreOffersButton, 0.5f);
    FadeInAfresh(moreOffersButtonHolderBgr, 0.5f, 0.23f);
}

void CoinShop::ShowFullList() {
    moreOffersButtonHolder->SetActive(false);
    // The initial offers are hidden before the full list is shown, so an offer that is in both
    // lists ends up visible.
    Arrange(initialOfferElements, false);
    for (Object& offer : initialOfferElements) {
        QLTween::Stop(offer, false);
        // A fade stopped halfway would leave the offer half transparent.
        ColorTool::SetAlpha(offer, 1);
    }
    Arrange(allOfferElements, true);
    removeAdsPanel->SetActive(false);
}

void CoinShop::ShowSection(float shareBelow) {
    for (Object& offer : allOfferElements) QLTween::Stop(offer, false);
    ShowFullList();
    // The height read next must be that of the full list just shown, so the layout is applied
    // right away.
    contentHolder->Get<engine::LayoutGroup>().Apply();
    const float height = contentHolder->size().y;
    const float end = std::max(0.f, height - contentHolder->parent()->size().y);
    // With a height of 2000 in a parent of 800, the list can scroll 1200. The horseshoe section
    // starts at 0.545 * 2000 = 1090 and is reached exactly; the sprint section would start at 1514
    // and is held at 1200. A list shorter than its parent stays at 0.
    contentHolder->SetAnchoredPosition({0, std::min((1 - shareBelow) * height, end)});
}

void CoinShop::MoreOffersButtonPressed() {
    PlayButtonSound();
    ShowFullList();
}

void CoinShop::UpdateSubscriptionPanel() {
    ClubJoinButton->SetActive(false);
    for (Object& part : {ClubRewardButton, ClubSubscriptionButton, ClubCheckmark}) part.SetActive(true);
}

void CoinShop::StartMusic() {
    SoundManager& sounds = SoundManager::instance;
    sounds.StopSound(SoundManager::snd_race_ambient);
    sounds.StopSound(SoundManager::snd_menu_music);
    sounds.LoopSound(SoundManager::snd_store_loop);
    // Silenced before the fade, or the loop would start at full volume.
    sounds.ChangeVolumeSound(SoundManager::snd_store_loop, 0);
    sounds.FadeSound(SoundManager::snd_store_loop, 1, 1);
}

Sequence CoinShop::GlowCycle() {
    co_await NextFrame();
    while (true) {
        for (std::size_t i = 0; i < animations.size(); ++i) {
            // The callback holds its own reference to the badge, and checks when it fires whether
            // the badge is still shown, because the list may have changed during the delay.
            glowAnimationDelays.at(i) = After(kGlowDelays.at(i), [badge = animations.at(i)] {
                if (!badge->activeInHierarchy()) return;
                badge->speed = 1;
                badge->Play("GlowAnim");
            });
        }
        co_await Seconds(kGlowCycleSeconds);
    }
}

void CoinShop::CloseButtonPressed() {
    PlayButtonSound();
    Hide();
}

// HideAllScreens calls this even for a closed shop; the early return then keeps the music and the
// screen behind untouched.
void CoinShop::Hide() {
    if (!activeSelf()) return;
    glowAnimationsDelay.Stop();
    for (SequenceHandle& glow : glowAnimationDelays) glow.Stop();
    SoundManager::instance->PlaySound(SoundManager::snd_store_loop_end);
    SoundManager::instance->StopSound(SoundManager::snd_store_loop);
    RewardSprintAnimation->StopAnimation();
    RewardHorseshoeAnimation->StopAnimation();
    QLTween::Stop(fader, false);
    // Runs while the shop is still active, because it asks whether coinDisplay is still running.
    ReturnToScreenBehind();
    coinCounter->StopCoinAnimation();
    // Icons still in flight are children of Canvas and would otherwise be left there for the next
    // opening.
    for (Object& coin : Canvas->children()) coin.Destroy();
    SetActive(false);
}

void CoinShop::ReturnToScreenBehind() {
    // Nothing has refreshed that screen when a late purchase opened the shop, or when closing cuts a display short.
    if (!updateCoins || coinDisplay.running()) RefreshCoinsOnScreen();

    SoundManager& sounds = SoundManager::instance;
    Object* screen = Scene::Find("GameUICanvas_Camera");
    // Without a GameUI the shop was not opened over a race, so control falls through to the menu
    // music below.
    if (GameUI* gameUI = screen ? screen->Find<GameUI>() : nullptr) {
        if (opendedFromOverlay) {
            gameUI->ShopClosedWithOverlay();
        } else {
            gameUI->PopupClosed();
        }
        sounds.LoopSound(SoundManager::snd_race_ambient, Random::Range(0.f, 20.f));
        return;
    }
    sounds.LoopSoundWithDelay(SoundManager::snd_menu_music, 1);
    sounds.ChangeVolumeSound(SoundManager::snd_menu_music, 0);
    sounds.FadeSoundWithDelay(SoundManager::snd_menu_music, 1, 2, 1);
}

void CoinShop::RefreshScreenBehind() {
    if (updateCoins) updateCoins();
}
