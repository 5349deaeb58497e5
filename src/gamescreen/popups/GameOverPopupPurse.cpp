// Claiming a finished track's purse from the level popup.

#include "engine/ui/Control.h"
#include "gamescreen/popups/GameOverPopup.h"
#include "gamescreen/popups/ResultMedal.h"
#include "map/SponsorshipHandler.h"
#include "profile/PlayerPrefsKeys.h"
#include "profile/UserData.h"
#include "services/FirebaseEventCreator.h"
#include "toolkit/PopupMotion.h"
#include "toolkit/QLTween.h"
#include "toolkit/sound/SoundManager.h"

namespace {

// Seconds from the press.
constexpr float kCoinsTime = 0.75f;
constexpr float kPurseLeavesTime = 3;
// The icon starts to leave at 3 and takes half a second, so it is gone at 3.5.
constexpr float kPurseGoneTime = 3.5f;

// Fades in while it grows from half its size.
void Arrive(Object& prize, float delay) {
    // The small size is set at once, so the prize does not stand at full size while it waits for
    // the delay.
    prize.SetLocalScale(0.5f);
    QLTween::ScaleIn(prize, 0.5f, delay, QLTween::EaseType_easeOutBack);
    PopupMotion::FadeIn(prize, 0.25f, 1, delay);
}

}  // namespace

void GameOverPopup::ClaimPursePressed() {
    // Nothing below runs unless the purse is due, so a stray press neither reports, pays nor
    // clears the track's coin counts.
    if (!SponsorshipHandler::IsPurseDue(currentTrackID)) return;
    // The report reads both coin counts, so it has to come before they are set to 0.
    ReportPurse();
    Settings::SetInt(PlayerPrefsKeys::TrackCoinsSpend, 0);
    Settings::SetInt(PlayerPrefsKeys::TrackCoinsEarned, 0);
    PlayButtonSound();

    const int stars = SponsorshipHandler::GetStarsForTrack(currentTrackID);
    const int amount = SponsorshipHandler::GetPurseForStars(stars, currentTrackID);
    SponsorshipHandler::SavePurseReceived(currentTrackID);
    Credit(amount);
    // Receipt and coins are both recorded by now, and what follows is display.
    UserData::SavePlayerProgress();

    ShowPurseOverlay();
    // The icon starts to grow at 0.25 and takes 0.5, so the coins burst from it at 0.75, just as
    // it reaches full size.
    After(kCoinsTime, [this, amount] {
        ShowCreditedCoins(amount, purseOverlayIcon, true);
        SwitchToSponsorshipState();
    });
    // The first track's overlay stays open with an explanation until GotItPressed closes it. On
    // other tracks the fader goes from 3.25 to 3.5 seconds, and the overlay closes itself at 3.5.
    if (currentTrackID == 0) {
        ExplainSponsorship();
    } else {
        QLTween::FadeOut(purseOverlayFader, 0.25f, kPurseGoneTime - 0.25f, QLTween::EaseType_linear, 0);
        After(kPurseGoneTime, [this] { ClosePurseOverlay(); });
    }
}

void GameOverPopup::GotItPressed() {
    PlayButtonSound();
    ClosePurseOverlay();
}

void GameOverPopup::ReportPurse() const {
    // Reported counting from 1, as in the captions: track 0 is sent as 1.
    const std::string track = std::to_string(currentTrackID + 1);
    const std::string stars = std::to_string(SponsorshipHandler::GetStarsForTrack(currentTrackID));
    FirebaseEventCreator::LogEvent("tracks", {{"track", track}, {"stars", stars}});
    FirebaseEventCreator::LogEvent("track_economy",
                                   {{"coins_earned", double(Settings::GetInt(PlayerPrefsKeys::TrackCoinsEarned))},
                                    {"coins_spend", double(Settings::GetInt(PlayerPrefsKeys::TrackCoinsSpend))},
                                    {"track_id", track}});
}

void GameOverPopup::ShowPurseOverlay() {
    purseOverlay->SetActive(true);
    // Both may still be on from an earlier showing; ExplainSponsorship switches them on again when
    // needed.
    checkIcon->SetActive(false);
    sponsorshipOverlay->SetActive(false);
    // Paired with ShowParticles in ClosePurseOverlay; without that call the medals would stay
    // without their particles.
    for (ResultMedal& medal : {medal1, medal2}) medal.HideParticles();
    PopupMotion::FadeIn(purseOverlayFader, 0.25f, 0.8f);
    Arrive(purseOverlayIcon, 0.25f);
    QLTween::FadeOut(purseOverlayIcon, 0.5f, kPurseLeavesTime, QLTween::EaseType_linear, 0);
    // Grows to one and a half times its size during the same half second in which it fades.
    QLTween::ScaleTo(purseOverlayIcon, {1.5f, 1.5f, 1.5f, 0.5f, kPurseLeavesTime, QLTween::EaseType_linear, true});
    SoundManager::instance->PlaySoundWithDelay(SoundManager::snd_get_purse, 0.1f);
    SoundManager::instance->PlaySoundWithDelay(SoundManager::snd_firstcall, 0.4f);
}

// Switched on only when it is due, or its button could be pressed while it is still invisible.
void GameOverPopup::ExplainSponsorship() {
    After(kPurseGoneTime, [this] {
        checkIcon->SetActive(true);
        // Starts turned by 100 degrees and swings upright while it grows.
        checkIcon->SetLocalEulerAngles({0, 0, 100});
        QLTween::RotateTo(checkIcon, {0, 0, 0, 0.5f, 0, QLTween::EaseType_easeOutBack, true});
        Arrive(checkIcon, 0);
        sponsorshipOverlay->SetActive(true);
        PopupMotion::FadeIn(sponsorshipOverlay, 0.25f);
        SoundManager::instance->PlaySound(SoundManager::snd_sponsorship_info);
    });
}

void GameOverPopup::ClosePurseOverlay() {
    purseOverlay->SetActive(false);
    for (ResultMedal& medal : {medal1, medal2}) medal.ShowParticles();
}

void GameOverPopup::SwitchToSponsorshipState() {
    purse1Icon->SetActive(false);
    purse2Icon->SetActive(false);
    sponsorshipIcon->SetActive(true);
    // The receipt has been saved by now, so the reward box and the buttons ask SponsorshipHandler
    // again and follow its new answers.
    UpdateRewardBox(SponsorshipHandler::GetStarsForTrack(currentTrackID), false);
    // playButton2 is switched on only in a preview with a purse due, so it tells a preview from a
    // result. It must be read before ShowButtons, which may switch it off.
    const bool isPreview = playButton2->activeSelf();
    ShowButtons(isPreview);
}
