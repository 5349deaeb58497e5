/*
 * Plays the game from its first levels to its last through a Pilot, and throws as soon as a level,
 * a purse or a trophy count does not come as it should. PlayCampaign wins a range of main levels
 * under the frame audit, cashing a check after each finished track, and a full range goes on to
 * the challenges and bonus levels. PlayBonusLevels takes the short way there by skipping ahead and
 * completing the challenges directly.
 */
#include <fmt/core.h>

#include "bot/Audit.h"
#include "bot/Proofs.h"
#include "bot/Run.h"
#include "challenges/ChallengeHandler.h"
#include "map/LevelSelection.h"
#include "map/SponsorshipHandler.h"
#include "profile/PlayerPrefsKeys.h"
#include "profile/UserData.h"

namespace bot {
namespace {

constexpr int kBonusLevels = LevelSelection::bonusTracksTotal * LevelSelection::levelsPerTrack;

void Require(bool holds, const std::string& what) {
    if (!holds) throw std::runtime_error(what);
}

// A medal of 0 is a lost race and is tried again. The 25th loss in a row throws, since tries is
// then no longer below kMostTries.
void Win(Pilot& pilot, int levelID) {
    constexpr int kMostTries = 25;
    for (int tries = 1; pilot.Play(levelID) == 0; ++tries)
        Require(tries < kMostTries, fmt::format("Level {} is never won", levelID));
    Require(UserData::GetStars(levelID) > 0, fmt::format("Level {} was won but has no stars", levelID));
    RequireSound();
}

// Round after round over the challenges that are left. It does not aim at them, so the hardest are never won.
void WinChallenges(Pilot& pilot) {
    constexpr int kMostRounds = 60;
    const ChallengeHandler& challenges = ChallengeHandler::EnsureInstance();
    // Asked anew before each race, so a round stops in the middle once the last bonus level opens.
    const auto allOpen = [&] { return challenges.GetMaxUnlockedModuleID(-1) == kBonusLevels; };
    for (int round = 1; !allOpen(); ++round) {
        // Throws at the start of round 61, after 60 full rounds have left a bonus level closed.
        Require(round <= kMostRounds, "The trophies never open every bonus level");
        for (int levelID = 1; levelID <= LevelSelection::levelAmount && !allOpen(); ++levelID) {
            if (!challenges.IsChallengeFinished(levelID)) pilot.Play(levelID);
            RequireSound();
        }
        fmt::print("Round {}: {} trophies after {} races\n", round, challenges.GetTrophyQuantity(), pilot.races());
        std::fflush(stdout);
    }
}

void WinBonusLevels(Pilot& pilot) {
    for (int number = 1; number <= kBonusLevels; ++number) Win(pilot, ChallengeHandler::bonusIDOffset + number);
    fmt::print("All bonus levels won after {} races\n", pilot.races());
}

}  // namespace

void PlayCampaign(const std::string& folder, std::uint64_t seed, int first, int last) {
    drive::Driver driver({.dataDir = folder, .seed = seed});
    // The audit is hooked in after the skip, so the progress that SkipTo hands out is not judged
    // as claims.
    if (first > 1) SkipTo(driver, first);
    driver.aroundStep = AuditFrame;
    Pilot pilot(driver);
    for (int levelID = first; levelID <= last; ++levelID) {
        Win(pilot, levelID);
        if (levelID % LevelSelection::levelsPerTrack != 0) continue;
        // Tracks count from 1 here and from 0 in the sponsorship code, so the purse of track 1 is
        // looked up as 0.
        const int track = levelID / LevelSelection::levelsPerTrack;
        Require(SponsorshipHandler::HasGotPurseForTrackID(track - 1), fmt::format("Track {} paid no purse", track));
        pilot.CashACheck();
        fmt::print("Track {}: {} races so far, {} coins\n", track, pilot.races(), UserData::coins);
    }
    // A partial range ends here, because the trophies are to be won on a complete campaign.
    if (first == 1 && last == LevelSelection::levelAmount) {
        WinChallenges(pilot);
        WinBonusLevels(pilot);
    }
    // Checked at the very end, so it covers the challenges and bonus levels too.
    Require(Settings::GetInt(PlayerPrefsKeys::HasMadePurchase) == 0, "Something was bought");
}

void PlayBonusLevels(const std::string& folder, std::uint64_t seed) {
    drive::Driver driver({.dataDir = folder, .seed = seed});
    SkipTo(driver, LevelSelection::levelAmount);
    Pilot pilot(driver);
    Win(pilot, LevelSelection::levelAmount);
    ChallengeHandler::EnsureInstance().CompleteAllChallenges();
    WinBonusLevels(pilot);
}

}  // namespace bot
