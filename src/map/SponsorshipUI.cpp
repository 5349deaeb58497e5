/*
 * Keeps the map's sponsorship button up to date by asking SponsorshipHandler and UserData on each
 * Update. Before a purse is claimed it tells what the first track still needs; afterwards it
 * switches between the countdown and the available check. A press opens the popup, which decides
 * for itself whether the check can be claimed.
 */
#include "map/SponsorshipUI.h"

#include "engine/text/Localization.h"
#include "engine/text/Strings.h"
#include "engine/ui/Text.h"
#include "map/LevelSelection.h"
#include "map/SponsorshipHandler.h"
#include "map/SponsorshipPopup.h"
#include "profile/UserData.h"
#include "toolkit/ClockFormat.h"
#include "toolkit/sound/SoundManager.h"

namespace {

// With 0 levels left only the purse is missing. The translations hold a line break as a backslash
// and an n, which become a real one here.
std::string WhatIsMissing(int levels) {
    const std::string_view term = levels <= 0   ? "sponsorship_text_claimPurseToUnlock"
                                  : levels == 1 ? "sponsorship_text_unlocksIn1Level"
                                                : "sponsorship_text_unlocksInXLevels";
    return engine::Replace(engine::Translate(term, "$x", std::to_string(levels)), "\\n", "\n");
}

}  // namespace

void SponsorshipUI::Update() {
    const int remaining = SponsorshipHandler::GetRemainingSeconds();
    const bool sponsored = SponsorshipHandler::HasClaimedPurse();
    if (sponsored && remaining == 0) {
        ShowActive();
        return;
    }
    // One of the two texts is always blanked: the countdown before the first purse, the hint after
    // it.
    ShowInactive();
    timerText->SetText(sponsored ? FormatTime(remaining) : "");
    notAvailableText->SetText(sponsored ? "" : WhatIsMissing(GetLevelsUntilSponsorship()));
}

void SponsorshipUI::ShowActive() {
    AvailableHolder->SetActive(true);
    NotAvailableHolder->SetActive(false);
}

void SponsorshipUI::ShowInactive() {
    AvailableHolder->SetActive(false);
    NotAvailableHolder->SetActive(true);
}

// Asks only for a fully won first track, not for the end of the wait, so a press during the
// countdown opens the popup too.
void SponsorshipUI::SponsorshipButtonPressed() {
    if (GetLevelsUntilSponsorship() > 0) return;
    PlayButtonSound();
    sponsorshipPopup->Show();
}

// Stops at the first level without stars: with levels 1, 2, 3 and 5 won, the run is 3 and level 5
// does not count.
int SponsorshipUI::GetLevelsUntilSponsorship() {
    int won = 0;
    while (won < LevelSelection::levelsPerTrack && UserData::GetStars(won + 1) != 0) ++won;
    return LevelSelection::levelsPerTrack - won;
}

std::string SponsorshipUI::FormatTime(int seconds) {
    return ClockFormat::Short(seconds);
}
