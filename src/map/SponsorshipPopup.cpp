/*
 * Shows the sponsorship check and lets the player claim it. Show fills in amount, stars, date and
 * name from SponsorshipHandler and the cloud profile, then offers either the claim button or the
 * one for coming back later. While the latter is up, Update keeps asking whether the wait is over.
 * A claim restarts the stored wait and hands the amount to the map's coin label. The buttons and
 * the fader close the popup through one scale-out animation, guarded by a flag that Show resets.
 */
#include "map/SponsorshipPopup.h"

#include <array>

#include <fmt/core.h>

#include "engine/input/Input.h"
#include "engine/text/Localization.h"
#include "engine/text/Strings.h"
#include "engine/time/Clock.h"
#include "engine/ui/Text.h"
#include "kitebridge/KTB.h"
#include "map/LevelSelection.h"
#include "map/SignInCoins.h"
#include "map/SponsorshipHandler.h"
#include "profile/Achievements.h"
#include "profile/SignInBonus.h"
#include "profile/cloud/PlayFabHandler.h"
#include "services/FirebaseEventCreator.h"
#include "toolkit/PopupOpening.h"
#include "toolkit/QLTween.h"
#include "toolkit/sound/SoundManager.h"

namespace {

// Shared by the scale-out and the wait before Hide, so that the popup is switched off just as the
// animation ends.
constexpr float kScaleSeconds = 0.5f;

// Indexed by the number itself. "Zero" keeps the others in place and is not used, because
// NumberToWords leaves out a remainder of 0.
constexpr std::array kUnitWords{"Zero",     "One",     "Two",     "Three",     "Four",     "Five",    "Six",
                                "Seven",    "Eight",   "Nine",    "Ten",       "Eleven",   "Twelve",  "Thirteen",
                                "Fourteen", "Fifteen", "Sixteen", "Seventeen", "Eighteen", "Nineteen"};
// Indexed by the tens digit. The first two entries only hold their places, since numbers below 20
// come from kUnitWords.
constexpr std::array kTensWords{"", "", "Twenty", "Thirty", "Forty", "Fifty", "Sixty", "Seventy", "Eighty", "Ninety"};
// Must run from largest to smallest, as each step passes its remainder on. With the hundreds
// first, 1234 would start as "Twelve Hundred".
constexpr std::pair<int, const char*> kMagnitudes[]{{1'000'000, "Million"}, {1000, "Thousand"}, {100, "Hundred"}};

// The placeholders differ between the two terms: for a single track $x is the number of stars,
// otherwise $x is the number of tracks and $y the stars. No tracks at all takes the second form.
std::string Memo(int tracks, int stars) {
    if (tracks == 1) return engine::Translate("sponsorship_text_oneCompletedTrack", "$x", std::to_string(stars));
    return engine::Replace(engine::Translate("sponsorship_text_xCompletedTracks", "$x", std::to_string(tracks)), "$y",
                           std::to_string(stars));
}

}  // namespace

// Peels off millions, thousands and hundreds, calling itself for the count of each, and then
// spells the rest below 100. 1234 gives "One Thousand ", then "Two Hundred ", then "and
// Thirty-Four". A negative number gives an empty text, like 0.
std::string SponsorshipPopup::NumberToWords(int number) {
    std::string words;
    for (const auto& [size, name] : kMagnitudes) {
        if (number < size) continue;
        words += fmt::format("{} {} ", NumberToWords(number / size), name);
        number %= size;
    }
    if (number <= 0) return words;
    if (!words.empty()) words += "and ";
    if (number < std::ssize(kUnitWords)) return words + kUnitWords.at(number);
    words += kTensWords.at(number / 10);
    return number % 10 == 0 ? words : words + "-" + kUnitWords.at(number % 10);
}

void SponsorshipPopup::Show() {
    SetActive(true);
    opening->Play();
    SoundManager::instance->PlaySoundWithDelay(SoundManager::snd_sponsorship_info, 0.25f);

    // The amount and the claim state are taken anew each time, since stars and purses may have
    // changed since the last showing.
    MakeOutCheck();
    ShowClaimOrWait();
    claimButtonInactive->SetActive(false);
    // Left set from the last closing, this would make HideAnimation return at once and the buttons
    // could no longer close the popup.
    HideAnimationPlaying = false;
    UpdatePlayerName();
}

void SponsorshipPopup::MakeOutCheck() {
    constexpr int kAllStars = LevelSelection::levelAmount * SponsorshipHandler::starsPerLevel;
    const int amount = SponsorshipHandler::GetTotalSponsorship();
    const int stars = SponsorshipHandler::GetTotalStars(true);
    coinText->SetText(engine::FormatNumber(amount));
    memoText->SetText(Memo(SponsorshipHandler::GetTotalClaimedPurses(), stars));
    starsText->SetText(fmt::format("{}/{}", stars, kAllStars));

    const DateTime today = Clock::Now();
    // For this country code the date starts with the year, as in 2024/03/09 instead of 03/09/2024,
    // and the amount in English words is left out.
    const bool inChina = Settings::GetString(PlayerPrefsKeys::UserCountryCode) == "CN";
    dateText->SetText(inChina ? fmt::format("{:04}/{:02}/{:02}", today.year(), today.month(), today.day())
                              : fmt::format("{:02}/{:02}/{:04}", today.month(), today.day(), today.year()));
    coinNameText->SetText(inChina ? "" : NumberToWords(amount));
}

// Both buttons follow from the same answer, so exactly one of them is up after this call.
void SponsorshipPopup::ShowClaimOrWait() {
    const bool claimable = SponsorshipHandler::GetRemainingSeconds() == 0;
    claimButton->SetActive(claimable);
    comebackLaterButton->SetActive(!claimable);
}

// Needs the cloud handler, a Facebook login on record and a first name that has arrived. If one of
// them is missing, the name stays blank and the login button is offered.
void SponsorshipPopup::UpdatePlayerName() {
    const Ref<PlayFabHandler>& cloud = PlayFabHandler::instance;
    const bool named =
        cloud && Settings::GetInt(PlayerPrefsKeys::LoggedInWithFacebook) == 1 && !cloud->firstName.empty();
    facebookButton->SetActive(!named);
    playerNameText->SetText(named ? cloud->firstName + " " + cloud->lastName : "");
}

// Stops asking once the claim button is up. After a claim both buttons are off, so this does not
// bring either back while the popup closes.
void SponsorshipPopup::Update() {
    if (comebackLaterButton->activeSelf()) ShowClaimOrWait();
}

void SponsorshipPopup::LateUpdate() {
    // The back key closes at once, without the scale-out.
    if (Input::backHeld() && levelSelection) Hide();
}

void SponsorshipPopup::ClaimButtonPressed() {
    // The stored time decides, so that no second press can pay the same check again.
    if (SponsorshipHandler::GetRemainingSeconds() > 0) return;
    FirebaseEventCreator::LogEvent("sponsorship_claimed",
                                   {"level", std::to_string(Settings::GetInt(PlayerPrefsKeys::LastPlayedLevel))});
    HideAnimation();
    claimButton->SetActive(false);
    claimButtonInactive->SetActive(true);
    SoundManager::instance->PlaySound(SoundManager::snd_get_purse);
    SoundManager::instance->PlaySoundWithDelay(SoundManager::snd_firstcall, 0.25f);
    KTB::analytics->TrackEvent(AnalyticsHandlerAdjust::SPONSORSHIP_CLAIMED);
    SponsorshipAchievements::UpdateSponsorshipClaimedTimes();
    // From here on GetRemainingSeconds is above 0, which turns away further presses. The amount
    // below depends on stars and purses, not on this time.
    SponsorshipHandler::SetTimer();
    levelSelection->ShowGetCoinsLabel(SponsorshipHandler::GetTotalSponsorship(), {}, true);
}

void SponsorshipPopup::ComeBackLaterButtonPressed() {
    PlayButtonSound();
    HideAnimation();
}

void SponsorshipPopup::FaderPressed() {
    HideAnimation();
}

// The flag lets only the first call through, so a press on the fader during the half second of
// closing starts no second animation or second wait.
void SponsorshipPopup::HideAnimation() {
    if (std::exchange(HideAnimationPlaying, true)) return;
    QLTween::ScaleOut(contentHolder, kScaleSeconds, 0, QLTween::EaseType_easeInBack);
    HidePopupWithDelay = StartSequence(OutAnimCompleted());
}

Sequence SponsorshipPopup::OutAnimCompleted() {
    co_await Seconds(kScaleSeconds);
    Hide();
}

void SponsorshipPopup::Hide() {
    SetActive(false);
}

void SponsorshipPopup::FacebookButtonPressed() {
    if (!PlayFabHandler::instance) return;
    PlayFabHandler::instance->LoginWithFacebook(Bind(this, &SponsorshipPopup::FBLoginCallback), false);
}

// Goes on only if the bonus was really paid; a failed login, or one that earns no bonus, leaves
// coins and display as they are.
void SponsorshipPopup::FBLoginCallback(bool success) {
    if (!success || !SignInBonus::Pay()) return;
    levelSelection->UpdateCoins();
    ShowSignInCoins(coinTemplate, playerNameText->object());
}
