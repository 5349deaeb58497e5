#pragma once

// What finished tracks earn: a purse, once, and from then on a share of the sponsorship check that comes every two
// hours. Main tracks have the ids 0 to 33, bonus tracks 100000 and 100001.
class SponsorshipHandler {
public:
    static constexpr int waitingTime = 7200;  // seconds between two checks
    static constexpr int starsPerLevel = 3;
    // Both for a track with all its stars.
    static constexpr int coinsPurseTrack = 3600;
    static constexpr int coinsSponsorshipTrack = 400;

    // Its final level has been won.
    static bool IsTrackCompleted(int trackID);
    static int GetStarsForTrack(int trackID);
    static int GetPurseForStars(int stars, int trackID);
    static int GetSponsorshipForStars(int stars, int trackID);

    static bool HasGotPurseForTrackID(int trackID);
    static void SavePurseReceived(int trackID);
    static bool HasClaimedPurse();
    static bool IsPurseDue(int trackID);   // completed, and its purse not claimed
    static bool IsSponsored(int trackID);  // completed, and its purse claimed

    static int GetTotalClaimedPurses();
    static int GetTotalStars(bool onlyForClaimedPurses);
    static int GetTotalSponsorship();

    // Starts the wait for the next check, and plans its reminder.
    static void SetTimer();
    static int GetRemainingSeconds();
    static void FixTimeIssue();
};
