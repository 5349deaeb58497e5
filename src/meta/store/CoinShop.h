#pragma once

#include <array>
#include <vector>

#include "meta/store/StoreScreen.h"

class CoinCounter;
class FacebookFriendInvite;
class PopupOpening;
class RewardAnimation;
class ShopInfo;

// The shop: coins, golden horseshoes, sprints and packs for money, and free coins for a video or a first sign-in.
// Its object is named "Shop" and lives as long as the store router.
class CoinShop : public StoreScreen {
public:
    Template CoinTemplate;
    Ref<Object> Canvas;
    std::vector<Ref<Object>> allShopBuyButtons, coinsBuyButtons, packsBuyButtons;
    std::vector<Ref<Object>> initialOfferElements;  // the first is never shown
    std::vector<Ref<Object>> allOfferElements, packElements;
    Ref<Object> moreOffersButton, moreOffersButtonHolder, moreOffersButtonHolderBgr;
    Ref<Object> videoButton, videoTimerButton;
    Ref<Object> friendInviteButton, facebookLoginButton, friendInviteCoins;
    Ref<Text> friendInviteHeadline;
    Ref<ShopInfo> shopInfo;
    Ref<Object> removeAdsPanel;
    Ref<Object> ClubJoinButton, ClubRewardButton, ClubSubscriptionButton, ClubCheckmark;
    Ref<PopupOpening> opening;
    Ref<Object> fader;
    Ref<CoinCounter> coinCounter;
    Ref<Object> contentHolder;
    Ref<RewardAnimation> RewardHorseshoeAnimation, RewardSprintAnimation;
    std::array<Ref<Animator>, 6> animations;

    // Ignored while the shop is open.
    void Show(Action updateCoins, bool opendedFromOverlay, bool showHorseshoeSection, bool showSprintSection);
    void Hide();
    void CloseButtonPressed();
    void MoreOffersButtonPressed();
    void UpdateSubscriptionPanel();

    // --- Buying
    // The product that a buy button's id stands for; empty when there is none.
    static std::string_view ProductOfButton(int id);
    void BuyButtonPressed(int id);
    void OnProductPurchased(const platform::StoreEvent& event) override;
    void RewardItems(const std::string& id) override;

    // --- Free coins
    void VideoButtonPressed();
    void FriendInviteButtonPressed();
    void LoginWithFacebookButtonPressed();
    void OnFirendsInvited(bool inviteSent, int numberOfInvites);
    void OnLoggedInWithFacebook(bool success);

    // --- The counter. None of these changes the balance.
    void AddCoins(int amount);  // which the balance already holds
    void RemoveCoins(int amount);
    void AddSpecialItem(int amount);
    // The horseshoes that clank into the counter for an item bought: how many, within how many seconds.
    struct Shower {
        int clanks;
        float seconds;
    };
    static Shower ShowerFor(int amount);
    void UpdateShopCoins();
    void UpdateShopCoinsCountingUp(int coins);
    void UpdateShopWildcards();
    void CreateCoins(int coinIconAmount, Object& startGO);

    void OnEnable() override;
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void ShowInitialOffers();
    void ShowFullList();
    void ShowSection(float shareBelow);
    void StartMusic();
    void ReturnToScreenBehind();
    Sequence GlowCycle();
    void RefreshScreenBehind();

    void RefreshBuyButtons() override;
    Sequence ShowPurchasedCoins(std::string id);

    void SubscribeToVideos();
    void UnsubscribeFromVideos();
    void RefreshVideoButton();
    void RefreshSocialButtons();
    void OnVideoFinished();
    void EndVideo();

    Action updateCoins;
    bool opendedFromOverlay = false;
    bool watchingVideo = false;
    std::string purchaseFallbackID;
    Ref<FacebookFriendInvite> fbFriendInvite;
    int initialItemCount = 3;
    SequenceHandle coinDisplay;
    SequenceHandle glowAnimationsDelay;
    std::array<SequenceHandle, 6> glowAnimationDelays;
};
