/*
 * Offers coins for watching a video and pays them when it finishes. The ad events reach every
 * subscriber, so the button has to work out whose video they concern. A press sets
 * waitingForVideo, the opened event copies it to rewardIsOurs, and the finished or aborted event
 * clears the wait through EndVideo. AdBreak covers the screen meanwhile and has to be lifted at
 * the end.
 */
#include "meta/store/AdCoinsButton.h"

#include "gamescreen/CoinCounter.h"
#include "kitebridge/KTB.h"
#include "meta/store/CoinFlight.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "profile/CoinAmounts.h"
#include "profile/UserData.h"
#include "services/FirebaseEventCreator.h"
#include "toolkit/AdBreak.h"
#include "toolkit/CanvasSpace.h"
#include "toolkit/sound/SoundManager.h"

namespace {

// The number of icons that fly, unrelated to the amount paid.
constexpr int kCoinIcons = 15;

bool AnotherScreenTakesVideos() {
    return Scene::Find("Shop") || Scene::Find("PowerupCanvas") || Scene::Find("RefillPopup");
}

void RevealTheScreen() {
    AdBreak::Uncover();
    AdBreak::HideSpinner();
}

}  // namespace

void AdCoinsButton::OnEnable() {
    KTB::ads->OnUnskippableVideoAdFinishedEvent.Add(this, &AdCoinsButton::OnVideoFinished);
    KTB::ads->OnUnskippableVideoAdAbortedEvent.Add(this, &AdCoinsButton::OnVideoAborted);
    KTB::ads->OnUnskippableVideoAdOpenedEvent.Add(this, &AdCoinsButton::OnVideoOpened);
}

void AdCoinsButton::OnDisable() {
    KTB::ads->OnUnskippableVideoAdFinishedEvent.Remove(this, &AdCoinsButton::OnVideoFinished);
    KTB::ads->OnUnskippableVideoAdAbortedEvent.Remove(this, &AdCoinsButton::OnVideoAborted);
    KTB::ads->OnUnskippableVideoAdOpenedEvent.Remove(this, &AdCoinsButton::OnVideoOpened);
}

void AdCoinsButton::Update() {
    const bool available = KTB::ads->IsUnskippableVideoAdReady() && platform::device().isOnline();
    // Hides the children and not the object itself, so that Update keeps running and can bring
    // them back when a video is ready.
    for (int i = 0; i < object().childCount(); ++i) object().ChildAt(i).SetActive(available);
}

void AdCoinsButton::VideoButtonPressed() {
    // Set before the video is requested, so that the flag is already there when the opened event
    // arrives.
    waitingForVideo = true;
    AdBreak::BeginVideo();
    KTB::ads->ShowUnskippableVideoAd();
    KTB::analytics->TrackEvent(AnalyticsHandlerAdjust::VIDEOS_INITIATED);
}

void AdCoinsButton::OnVideoFinished() {
    // EndVideo stands first because it must run even when rewardIsOurs is true; the other way
    // round, || would skip its cleanup. The second flag still pays for a video whose wait an abort
    // has already ended.
    const bool pays = EndVideo() || rewardIsOurs;
    rewardIsOurs = false;
    if (!pays || Scene::Find("Shop")) return;  // an open shop pays for every video
    // Must come before AddCoinsFromAdButton, which saves the progress.
    UserData::AddCoins(CoinAmounts::rewardRewardedVideo, false);
    AddCoinsFromAdButton(CoinAmounts::rewardRewardedVideo);
    CreateCoinsOnMap(kCoinIcons, object());
    FirebaseEventCreator::LogEvent(
        "rewarded_video",
        FirebaseEventCreator::Parameter{"id", isGamePlayButton ? "gameplay_500_coins" : "map_500_coins"});
}

void AdCoinsButton::OnVideoAborted() {
    EndVideo();
}

void AdCoinsButton::OnVideoOpened() {
    // Overwritten at each opening, so a claim left from an earlier video does not pass to this
    // one.
    rewardIsOurs = waitingForVideo;
    if (waitingForVideo || !AnotherScreenTakesVideos()) RevealTheScreen();
}

// False for another screen's video. Its own it ends whatever is open, as nothing else would lift the cover.
bool AdCoinsButton::EndVideo() {
    // The exchange clears the wait whatever the result. With no wait and no other screen open, the
    // result is still true, so OnVideoFinished pays for that video as well.
    if (!std::exchange(waitingForVideo, false) && AnotherScreenTakesVideos()) return false;
    AdBreak::End();
    RevealTheScreen();
    return true;
}

void AdCoinsButton::AddCoinsFromAdButton(int amount) {
    SoundManager::instance->PlaySound(SoundManager::snd_coins);
    coinCounter->AddCoins(amount, 0.8f, 1, true);
    UserData::SavePlayerProgress();
}

void AdCoinsButton::CreateCoinsOnMap(int coinIconAmount, Object& startGO) {
    CoinFlight{CoinTemplate, Canvas, "CoinTargetPosition"}.Launch(*this, coinIconAmount, startGO);
}

Vec2 AdCoinsButton::WorldToCanvasPosition(const Object& canvas, const Camera& camera, Vec3 position) {
    return WorldToCanvas(canvas, camera, position);
}
