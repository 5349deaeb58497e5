/*
 * Turns settings into the text of the shared cloud record and back, and sorts the uploaded keys by
 * how they travel. One table is the source for it all: the header's key sets are built from it at
 * program start, and an upload walks it in order. AppendPair and ReadPairs are each other's
 * reverse and must keep to the same dividers.
 */
#include "profile/cloud/CloudFormat.h"

#include "engine/base/Log.h"
#include "engine/text/Strings.h"
#include "profile/PlayerPrefsKeys.h"

namespace CloudFormat {
namespace {

using Keys = PlayerPrefsKeys;
using enum Kind;

// The kind decides two things: whether a setting gets a record of its own, and how its value is
// restored. A key with a wrong kind would come back as the wrong type, since whatever is not text,
// date or float is read as an integer. The table is constexpr because the header's sets are filled
// from it during static initialization, when a table built at run time might not be ready.
constexpr Entry kUploaded[] = {
    {Keys::NumberOfStarts, Integer},
    {Keys::OptionsSoundOn, Integer},
    {Keys::OptionsMusicOn, Integer},
    {Keys::OptionsNotificationsOn, Integer},
    {Keys::LastStartupDateTime, Date},
    {Keys::NumberOfStartsLevelSelection1_1, Integer},
    {Keys::NumberOfStarts2_0, Integer},
    {Keys::TrackCoinsEarned, Integer},
    {Keys::TrackCoinsSpend, Integer},
    {Keys::CoinAmount, Integer},
    {Keys::WildCardAmount, Integer},
    {Keys::SprintAmount, Integer},
    {Keys::HorseShoe2Amount, Integer},
    {Keys::HorseShoe3Amount, Integer},
    {Keys::HorseShoe4Amount, Integer},
    {Keys::HorseShoe5Amount, Integer},
    {Keys::HorseShoe6Amount, Integer},
    {Keys::HorseShoe7Amount, Integer},
    {Keys::HorseShoe8Amount, Integer},
    {Keys::HorseShoe9Amount, Integer},
    {Keys::MaxUnlockedModuleID, Integer},
    {Keys::StarsForEachModule, OwnRecord},
    {Keys::CollectedCoinCards, Text},
    {Keys::CollectedWildCards, Text},
    {Keys::CollectedSprintCards, Text},
    {Keys::HasMadePurchase, Integer},
    {Keys::DateOfFirstSession, Date},
    {Keys::LevelsUntilSpecialCard, Integer},
    {Keys::UnlockedModules, OwnRecord},
    {Keys::PerfectFinishedModules, OwnRecord},
    {Keys::GiftReadyPopupShown, Integer},
    {Keys::TutorialIntroDone, Integer},
    {Keys::TutorialRewindDone, Integer},
    {Keys::TutorialPowerupsDone, Integer},
    {Keys::TutorialExtraCardsDone, Integer},
    {Keys::TutorialWrongCardDone, Integer},
    {Keys::TutorialGameOverDone, Integer},
    {Keys::TutorialCompletedTracked, Integer},
    {Keys::TutorialDailyRewardDone, Integer},
    {Keys::TutorialChallenge1Done, Integer},
    {Keys::TutorialChallenge2Done, Integer},
    {Keys::TutorialChallenge3Done, Integer},
    {Keys::TutorialSprintDone, Integer},
    {Keys::TutorialJockeyClubDone, Integer},
    {Keys::DailyRewardLastTime, Date},
    {Keys::PlayerLevel, Integer},
    {Keys::DailyRewardProgress, Integer},
    {Keys::RegisteredNotifications, Text},
    {Keys::DailyRewardNotificationFireDate, Date},
    {Keys::LastPlayedTrack, Integer},
    {Keys::LastPlayedTrackBonus, Integer},
    {Keys::LastPlayedLevel, Integer},
    {Keys::AlwaysRefill, Integer},
    {Keys::VideoRefillRoundIDs, Text},
    {Keys::VideoRefillUsed, Integer},
    {Keys::ShowChallengeBubble, Integer},
    {Keys::RefillPopupShown, Integer},
    {Keys::FreeCoinsCountdownStart, Date},
    {Keys::GotPurseForTrack, Text},
    {Keys::LastTimeGotSponsorship, Date},
    {Keys::LastSelectedLevelDot, Integer},
    {Keys::LastSelectedLevelDotBonus, Integer},
    {Keys::LastSelectedMapIsBonus, Integer},
    {Keys::FinishedChallenges, OwnRecord},
    {Keys::UserGotLoginCoins, Integer},
    {Keys::PurchasedRewinds, Integer},
    {Keys::PurchasedMoreCards, Integer},
    {Keys::StarterBundleStartTime, Date},
    {Keys::HasPurchasedStarterBundle, Integer},
    {Keys::HolidayBundleStartTime, Date},
    {Keys::HasSeenHolidayBundle, Integer},
    {Keys::HasPurchasedHolidayBundle, Integer},
    {Keys::WeekendBundleStartTime, Date},
    {Keys::HasSeenWeekendBundle, Integer},
    {Keys::HasPurchasedWeekendBundle, Integer},
    {Keys::SubscriptionDailyLastClaimed, Date},
    {Keys::SubscriptionWeeklyLastClaimed, Date},
    {Keys::DayStreakMax, Integer},
    {Keys::DayStreakCurrent, Integer},
    {Keys::Achievement6, Float},
    {Keys::Achievement7, Float},
    {Keys::Achievement16, Float},
    {Keys::Achievement17, Float},
    {Keys::Achievement18, Float},
    {Keys::Achievement19, Float},
    {Keys::Achievement20, Float},
    {Keys::Achievement21, Float},
    {Keys::Achievement22, Float},
    {Keys::Achievement23, Float},
    {Keys::Achievement24, Float},
    {Keys::Achievement25, Float},
    {Keys::Achievement26, Float},
    {Keys::Achievement27, Float},
    {Keys::Achievement28, Float},
    {Keys::Achievement29, Float},
    {Keys::Achievement30, Float},
    {Keys::Achievement31, Float},
    {Keys::Achievement32, Float},
    {Keys::Achievement33, Float},
    {Keys::Achievement34, Float},
    {Keys::Achievement35, Float},
    {Keys::Achievement36, Float},
    {Keys::Achievement37, Float},
    {Keys::Achievement38, Float},
    {Keys::Achievement39, Float},
    {Keys::Achievement40, Float},
    {Keys::Achievement41, Float},
    {Keys::Achievement42, Float},
    {Keys::Achievement43, Float},
    {Keys::Achievement44, Float},
    {Keys::Achievement45, Float},
    {Keys::DailyRewardLastTimeFromPlayFab, Integer},
    {Keys::PlayFabServerTimeOffset, Float},
    {Keys::UserCountryCode, Text},
};

}  // namespace

std::span<const Entry> UploadedSettings() {
    return kUploaded;
}

// The keys are views, not copies, so the names in the table must live as long as the sets do.
KeySet KeysOf(Kind kind) {
    KeySet keys;
    for (const Entry& entry : kUploaded) {
        // The settings with their own record hold text too, so asking for Text returns both
        // groups: 7 plain text keys and 4 with their own record make 11. Asking for OwnRecord
        // returns just those 4.
        if (entry.kind == kind || (kind == Text && entry.kind == OwnRecord)) keys.insert(entry.key);
    }
    return keys;
}

KeySet KeysInPairs() {
    // The two totals have no entry in the table, so they are added by hand. Being in none of the
    // typed sets, they are restored as integers.
    KeySet keys{totalStarsKey, totalTrophiesKey};
    for (const Entry& entry : kUploaded) {
        if (entry.kind != OwnRecord) keys.insert(entry.key);
    }
    return keys;
}

// Key "coins" with value "250" adds "coins§250#". Nothing is escaped: a '#' in the value would end
// the pair early, and a key must not contain either divider.
void AppendPair(std::string& text, std::string_view key, std::string_view value) {
    text.append(key).append(dividerKeyValue).append(value).push_back(dividerDataSet);
}

// Reads as much as it can and drops only the broken pieces. "a§1#b#§3#a§2#" gives just a = 2: "b"
// has no value, "§3" has no key, and the later "a" replaces the earlier one. A key with nothing
// after its divider is kept with an empty value.
std::map<std::string, std::string> ReadPairs(std::string_view text) {
    std::map<std::string, std::string> pairs;
    for (const std::string& piece : engine::Split(text, dividerDataSet)) {
        const std::size_t divider = piece.find(dividerKeyValue);
        // The '#' after the last pair can leave an empty piece, which is normal and must not reach
        // the warning below.
        if (piece.empty() || divider == 0) continue;
        if (divider == std::string::npos) {
            engine::Log::Warning("Skipped a piece of the cloud save that has no value: " + piece);
        } else {
            // Cuts at the first divider, so a further "§" stays part of the value. The divider
            // takes more than one byte in UTF-8, hence its size and not 1.
            pairs[piece.substr(0, divider)] = piece.substr(divider + dividerKeyValue.size());
        }
    }
    return pairs;
}

}  // namespace CloudFormat
