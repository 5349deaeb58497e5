/*
 * Wraps one step of the game in two readings of the settings store, one of claims and one of
 * goods, and compares them. A table pairs each claim's key with a function that turns its stored
 * value into an integer, so that flags, lists and dates can be compared alike. AuditFrame reads
 * both before the step and again after it, and throws if a claim has grown while the goods have
 * not. While the save may be swapped as a whole, the step runs unmeasured.
 */
#include "bot/Audit.h"

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>

#include "profile/DateParser.h"
#include "profile/PlayerPrefsKeys.h"
#include "profile/ProgressText.h"
#include "profile/UserData.h"
#include "profile/cloud/PlayFabHandler.h"
#include "profile/cloud/SaveGameConflictPopup.h"

namespace bot {
namespace {

using Keys = PlayerPrefsKeys;

std::int64_t Number(Keys::Key key) {
    return Settings::GetInt(key);
}

std::int64_t Length(Keys::Key key) {
    return std::ssize(Settings::GetString(key));
}

// Dates become ticks since a default DateTime, so a later claim gives a larger number. A date
// never stored counts as 0.
std::int64_t Date(Keys::Key key) {
    const std::string text = Settings::GetString(key);
    return text.empty() ? 0 : (DateParser::Parse(text) - DateTime()).ticks;
}

// Every new star pays its coins. The text is read again only when it has changed: it is long, and read every frame.
std::int64_t Stars(Keys::Key key) {
    // One cache serves whatever key is passed. In kClaims one key is measured this way, so its
    // text stays cached between frames.
    static std::string text;
    static std::int64_t total = 0;
    if (Settings::GetString(key) == text) return total;
    text = Settings::GetString(key);
    // A level listed twice counts once, with its best result: 1 star and then 3 add 3 to the
    // total, not 4.
    std::map<int, int> best;
    for (const auto [levelID, stars] : ProgressText::ReadStars(key)) best[levelID] = std::max(best[levelID], stars);
    total = 0;
    for (const auto& entry : best) total += entry.second;
    return total;
}

// A stored value, and a measure of it that grows with every claim.
struct Claim {
    Keys::Key key;
    std::int64_t (*measure)(Keys::Key);
};

constexpr Claim kClaims[] = {
    {Keys::DayStreakCurrent, Number},
    {Keys::UserGotLoginCoins, Number},
    {Keys::HasMadePurchase, Number},
    {Keys::HasPurchasedStarterBundle, Number},
    {Keys::HasPurchasedWeekendBundle, Number},
    {Keys::HasPurchasedHolidayBundle, Number},
    {Keys::StarsForEachModule, Stars},
    {Keys::GotPurseForTrack, Length},
    {Keys::CollectedCoinCards, Length},
    {Keys::CollectedWildCards, Length},
    {Keys::CollectedSprintCards, Length},
    {Keys::LastTimeGotSponsorship, Date},
    {Keys::SubscriptionDailyLastClaimed, Date},
    {Keys::SubscriptionWeeklyLastClaimed, Date},
};

auto MeasureClaims() {
    // The measures stand in the order of kClaims, and AuditFrame relies on that to name the key of
    // a failed claim by its index.
    std::array<std::int64_t, std::size(kClaims)> measures;
    std::ranges::transform(kClaims, measures.begin(), [](const Claim& claim) { return claim.measure(claim.key); });
    return measures;
}

std::int64_t StoredGoods() {
    return Number(Keys::CoinAmount) + Number(Keys::WildCardAmount) + Number(Keys::SprintAmount) +
           Number(Keys::PurchasedRewinds) + Number(Keys::PurchasedMoreCards);
}

// The order of the tests matters: the handler and its popup are touched only once the data is
// loaded.
bool SaveMayBeReplaced() {
    return !UserData::dataLoaded || PlayFabHandler::instance->conflictPopup->activeSelf();
}

}  // namespace

void AuditFrame(const Action& step) {
    if (SaveMayBeReplaced()) return step();
    const auto claimsBefore = MeasureClaims();
    const std::int64_t goodsBefore = StoredGoods();
    step();
    // The goods are compared as one sum, so a rise in one of them answers for the claims of the
    // whole frame.
    if (StoredGoods() > goodsBefore) return;
    const auto claims = MeasureClaims();
    for (std::size_t i = 0; i < claims.size(); ++i) {
        // Only growth is a claim. A day streak that falls from 5 back to 1 passes.
        if (claims.at(i) > claimsBefore.at(i))
            throw std::runtime_error(std::string(kClaims[i].key) + " was stored without its reward");
    }
}

}  // namespace bot
