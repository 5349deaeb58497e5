/*
 * Works out from the stars in UserData what each track earns, and keeps two records in Settings:
 * the tracks whose purse was claimed and the time of the last check. A track adds to the check
 * only once it is completed and its purse is on record. Amounts are computed afresh on each call
 * and no coins are paid here, so a caller that pays must record it through SavePurseReceived or
 * SetTimer.
 */
#include "map/SponsorshipHandler.h"

#include <algorithm>
#include <cmath>

#include "challenges/ChallengeHandler.h"
#include "map/LevelSelection.h"
#include "profile/DateParser.h"
#include "profile/PlayerPrefsKeys.h"
#include "profile/ProgressText.h"
#include "profile/UserData.h"
#include "services/EngageNotifications.h"
#include "toolkit/CountdownHelper.h"

namespace {

constexpr int kBonusOffset = ChallengeHandler::bonusIDOffset;
constexpr int kLevelsPerTrack = LevelSelection::levelsPerTrack;
// A claim may lie this many seconds in the future before the clock counts as having been set back.
constexpr int kClockTolerance = 100;

// Level ids count from 1 and track ids from 0, so with L levels per track, track 0 ends at L and
// track 2 at 3 * L. Bonus tracks count from the offset: 100001 ends at 100000 + 2 * L.
int FinalLevelOf(int trackID) {
    const int offset = trackID >= kBonusOffset ? kBonusOffset : 0;
    return offset + (trackID - offset + 1) * kLevelsPerTrack;
}

// Divides as floats, since whole numbers would give 0 for anything short of all stars, then cuts
// off the fraction. Half of a track's stars earns 1800 of a 3600 purse.
int ShareForStars(int stars, int fullAmount) {
    return int(float(stars) / float(kLevelsPerTrack * SponsorshipHandler::starsPerLevel) * float(fullAmount));
}

std::vector<int> AllTracks() {
    std::vector<int> tracks;
    for (int track = 0; track < LevelSelection::tracksTotal; ++track) tracks.push_back(track);
    for (int track = 0; track < LevelSelection::bonusTracksTotal; ++track) tracks.push_back(kBonusOffset + track);
    return tracks;
}

std::vector<int> ClaimedPurses() {
    return ProgressText::ReadIDs(PlayerPrefsKeys::GotPurseForTrack, ProgressText::Repeats::Skip, ',');
}

// Filters the known tracks rather than the saved list, so a saved id that belongs to no track
// cannot raise the totals.
std::vector<int> SponsoredTracks() {
    const std::vector<int> claimed = ClaimedPurses();
    std::vector<int> tracks = AllTracks();
    std::erase_if(tracks, [&](int track) {
        return !SponsorshipHandler::IsTrackCompleted(track) || std::ranges::count(claimed, track) == 0;
    });
    return tracks;
}

}  // namespace

bool SponsorshipHandler::IsTrackCompleted(int trackID) {
    return UserData::GetStars(FinalLevelOf(trackID)) != 0;
}

int SponsorshipHandler::GetStarsForTrack(int trackID) {
    const int finalLevel = FinalLevelOf(trackID);
    int stars = 0;
    for (int level = finalLevel - kLevelsPerTrack + 1; level <= finalLevel; ++level) stars += UserData::GetStars(level);
    return stars;
}

int SponsorshipHandler::GetPurseForStars(int stars, int /*trackID*/) {
    return ShareForStars(stars, coinsPurseTrack);
}

int SponsorshipHandler::GetSponsorshipForStars(int stars, int /*trackID*/) {
    return ShareForStars(stars, coinsSponsorshipTrack);
}

bool SponsorshipHandler::HasGotPurseForTrackID(int trackID) {
    return std::ranges::count(ClaimedPurses(), trackID) != 0;
}

// Each entry ends with a comma, so saving 5 turns "3," into "3,5,". An id already listed is not
// added again.
void SponsorshipHandler::SavePurseReceived(int trackID) {
    if (HasGotPurseForTrackID(trackID)) return;
    std::string tracks = Settings::GetString(PlayerPrefsKeys::GotPurseForTrack);
    // Run together with an unclosed last entry, the claim would be lost and the purse paid again.
    if (!tracks.empty() && !tracks.ends_with(',')) tracks += ',';
    Settings::SetString(PlayerPrefsKeys::GotPurseForTrack, tracks + std::to_string(trackID) + ',');
}

// Looks only for saved text; unlike IsSponsored it does not ask whether the track is completed.
bool SponsorshipHandler::HasClaimedPurse() {
    return !Settings::GetString(PlayerPrefsKeys::GotPurseForTrack).empty();
}

bool SponsorshipHandler::IsPurseDue(int trackID) {
    return IsTrackCompleted(trackID) && !HasGotPurseForTrackID(trackID);
}

bool SponsorshipHandler::IsSponsored(int trackID) {
    return IsTrackCompleted(trackID) && HasGotPurseForTrackID(trackID);
}

int SponsorshipHandler::GetTotalClaimedPurses() {
    return int(SponsoredTracks().size());
}

int SponsorshipHandler::GetTotalStars(bool onlyForClaimedPurses) {
    int total = 0;
    for (int track : onlyForClaimedPurses ? SponsoredTracks() : AllTracks()) total += GetStarsForTrack(track);
    return total;
}

int SponsorshipHandler::GetTotalSponsorship() {
    int total = 0;
    for (int track : SponsoredTracks()) total += GetSponsorshipForStars(GetStarsForTrack(track), track);
    return total;
}

void SponsorshipHandler::SetTimer() {
    EngageNotifications::ScheduleSponsorshipCheck(waitingTime);
    CountdownHelper::SetTimer(PlayerPrefsKeys::LastTimeGotSponsorship);
}

// With no stored claim the check is due at once. 1000 seconds after a claim 6200 are left; after
// 8000 the negative rest becomes 0. A claim 50 seconds ahead of the clock gives 7250, but one 200
// ahead gives 7400, above the limit of 7300, and restarts the wait. This query can therefore write
// to Settings.
int SponsorshipHandler::GetRemainingSeconds() {
    const std::string lastClaim = Settings::GetString(PlayerPrefsKeys::LastTimeGotSponsorship);
    if (lastClaim.empty()) return 0;
    const TimeSpan waited = CountdownHelper::GetCurrentTime() - DateParser::Parse(lastClaim);
    const float remaining = waitingTime - std::floor(float(waited.totalSeconds()));
    if (remaining <= waitingTime + kClockTolerance) return int(std::max(remaining, 0.0f));
    FixTimeIssue();
    return waitingTime;
}

// Moves the stored claim to now, or the wait would be longer by as much as the clock was set back.
// Unlike SetTimer, it plans no reminder.
void SponsorshipHandler::FixTimeIssue() {
    CountdownHelper::SetTimer(PlayerPrefsKeys::LastTimeGotSponsorship);
}
