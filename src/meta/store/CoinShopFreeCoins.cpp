/*
 * Pays free coins for a watched video or a first Facebook sign-in, and handles friend invites.
 * Each press only starts a request; the result comes back later through a callback. Where coins
 * are due, the balance is credited first, and AddCoins and CreateCoins then only display it.
 */
#include "engine/time/Time.h"
#include "engine/ui/Control.h"
#include "engine/ui/Text.h"
#include "kitebridge/KTB.h"
#include "meta/store/CoinShop.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "profile/CoinAmounts.h"
#include "profile/SignInBonus.h"
#include "profile/UserData.h"
#include "profile/cloud/FacebookFriendInvite.h"
#include "profile/cloud/PlayFabHandler.h"
#include "services/FirebaseEventCreator.h"
#include "toolkit/AdBreak.h"

namespace {

constexpr int kVideoCoinIcons = 30, kSignInCoinIcons = 60;

}  // namespace

void CoinShop::SubscribeToVideos() {
    KTB::ads->OnUnskippableVideoAdFinishedEvent.Add(this, &CoinShop::OnVideoFinished);
    // An aborted video goes straight to EndVideo, which cleans up without paying.
    KTB::ads->OnUnskippableVideoAdAbortedEvent.Add(this, &CoinShop::EndVideo);
    KTB::ads->OnUnskippableVideoAdOpenedEvent.Add(this, &CoinShop::HideLoadingScreen);
}

void CoinShop::UnsubscribeFromVideos() {
    KTB::ads->OnUnskippableVideoAdFinishedEvent.Remove(this, &CoinShop::OnVideoFinished);
    KTB::ads->OnUnskippableVideoAdAbortedEvent.Remove(this, &CoinShop::EndVideo);
    KTB::ads->OnUnskippableVideoAdOpenedEvent.Remove(this, &CoinShop::HideLoadingScreen);
}

// Runs every frame, so it needs no word from the ad service when a video becomes available.
void CoinShop::RefreshVideoButton() {
    videoButton->Get<Button>().SetInteractable(KTB::ads->IsUnskippableVideoAdReady() && platform::device().isOnline());
}

void CoinShop::VideoButtonPressed() {
    // Keeps LateUpdate from closing the shop on back until EndVideo clears it.
    watchingVideo = true;
    Time::SetTimeScale(0);
    ShowLoadingScreen();
    AdBreak::Mute();
    KTB::ads->ShowUnskippableVideoAd();
    KTB::analytics->TrackEvent(AnalyticsHandlerAdjust::VIDEOS_INITIATED);
}

void CoinShop::OnVideoFinished() {
    EndVideo();
    // The balance must grow before AddCoins runs, because AddCoins saves the player's progress and
    // the save would otherwise lack these coins.
    UserData::AddCoins(CoinAmounts::rewardRewardedVideo, false);
    AddCoins(CoinAmounts::rewardRewardedVideo);
    CreateCoins(kVideoCoinIcons, videoButton);
    FirebaseEventCreator::LogEvent("rewarded_video", FirebaseEventCreator::Parameter{"id", "shop"});
}

void CoinShop::EndVideo() {
    watchingVideo = false;
    AdBreak::End();
    HideLoadingScreen();
    RefreshVideoButton();
}

void CoinShop::RefreshSocialButtons() {
    // Without a PlayFabHandler the player counts as signed out and sees the login button. The coin
    // bonus is offered only then, and takes the place of the headline.
    const bool signedIn = PlayFabHandler::instance && PlayFabHandler::instance->isLoggedIn;
    const bool offerBonus = !signedIn && fbFriendInvite->UserCanGetCoinBonus();
    friendInviteCoins->SetActive(offerBonus);
    friendInviteHeadline->SetActive(!offerBonus);
    friendInviteButton->SetActive(signedIn);
    facebookLoginButton->SetActive(!signedIn);
    (signedIn ? friendInviteButton : facebookLoginButton)->Get<Button>().SetInteractable(true);
}

void CoinShop::LoginWithFacebookButtonPressed() {
    facebookLoginButton->Get<Button>().SetInteractable(false);
    fbFriendInvite->LoginWithFacebook(Bind(this, &CoinShop::OnLoggedInWithFacebook));
}

void CoinShop::OnLoggedInWithFacebook(bool success) {
    // Pay is reached only after a successful login, and coins are shown only if it returns true.
    if (success && SignInBonus::Pay()) {
        AddCoins(CoinAmounts::rewardFbInvite);
        CreateCoins(kSignInCoinIcons, friendInviteButton);
    }
    // Runs after a failure too, so that the login button disabled by the press can be used again.
    RefreshSocialButtons();
}

void CoinShop::FriendInviteButtonPressed() {
    friendInviteButton->Get<Button>().SetInteractable(false);
    fbFriendInvite->InviteFriends(Bind(this, &CoinShop::OnFirendsInvited));
}

void CoinShop::OnFirendsInvited(bool inviteSent, int numberOfInvites) {
    // Enabled before the early return, so a cancelled invite can be repeated.
    friendInviteButton->Get<Button>().SetInteractable(true);
    if (!inviteSent) return;
    KTB::analytics->TrackEvent(AnalyticsHandlerAdjust::PLAYERS_INVITING_FB_FRIENDS);
    // Three invites are tracked as one event for the inviting player and three for the friends.
    for (int i = 0; i < numberOfInvites; ++i)
        KTB::analytics->TrackEvent(AnalyticsHandlerAdjust::NUMBER_OF_FB_FRIENDS_INVITED);
}
