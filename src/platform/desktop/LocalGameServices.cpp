/*
 * Runs achievements and leaderboards from the Config records, with the player's bests and the
 * sign-in kept in a DeviceStore. Reports arrive with the active provider's id; Report finds the
 * record that carries it and stores the best under the game's own id, so bests do not depend on
 * the provider. Callbacks are posted, not called directly. The two Show methods build their rows
 * from the same records and bests.
 */
#include "platform/desktop/LocalGameServices.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/text/Localization.h"
#include "engine/text/Strings.h"
#include "engine/time/Time.h"
#include "platform/SystemScreens.h"
#include "platform/desktop/DeviceStore.h"

namespace platform {
namespace {

using engine::Post, engine::Translate;

constexpr double kComplete = 100;
const std::string kSignedIn = "gameServices/signedIn";
const std::string kBest = "gameServices/best/";

// Rounded, except that a started achievement never reads 0% and an unfinished one never 100%, as its bar shows.
std::string PercentText(double percent) {
    // 0.3 rounds to 0 and is raised to 1%; 99.7 rounds to 100 and is lowered to 99%. A finished
    // achievement must not come here, as 100 would read 99% too.
    const double whole = percent <= 0 ? 0 : std::clamp(std::round(percent), 1.0, kComplete - 1);
    return std::to_string(int(whole)) + '%';
}

SystemScreens::List::Row RowFor(const std::string& id, std::string picture, std::string value) {
    return {std::move(picture), Translate(id + "_title"), Translate(id + "_description"), std::move(value)};
}

}  // namespace

const std::string& LocalGameServices::ProviderID(const Config::Record& record) const {
    // The provider's value is the index, so these names must stay in the order of the Provider
    // enum.
    constexpr std::array kFields{"idApple", "idGoogle", "idAmazon"};
    return record.at(kFields.at(std::size_t(provider_)));
}

double LocalGameServices::Best(const std::string& id) const {
    constexpr float kBeyondAnyScore = 1e9f;
    // A missing or unreadable entry counts as 0. The upper bound also keeps the cast to an integer
    // in ShowLeaderboards within range.
    return std::clamp(engine::ParseFloat(store_->Get(kBest + id)).value_or(0), 0.0f, kBeyondAnyScore);
}

void LocalGameServices::SignIn(Done onDone) {
    ++signIns;
    Post([this, onDone] {
        // A refusal does not undo an earlier sign-in: onDone gets false while isSignedIn may still
        // be true.
        if (!refusesSignIn) store_->Set(kSignedIn, "1");
        onDone(!refusesSignIn);
    });
}

void LocalGameServices::SignOut() {
    // An empty value removes the key, which is what isSignedIn looks for. The bests stay.
    store_->Set(kSignedIn, "");
}

bool LocalGameServices::isSignedIn() const {
    return !store_->Get(kSignedIn).empty();
}

void LocalGameServices::LoadAchievements(std::function<void(const std::vector<Progress>&)> onDone) {
    std::vector<Progress> list;
    for (const Config::Record& record : Config::Records("achievements")) {
        const double percent = Best(record.at("id"));
        // For these the percentage is NaN, so callers have to go by the achieved flag, which still
        // comes from the stored best.
        const bool hasNoSteps = provider_ == Provider::GooglePlay && record.at("kind") == "once";
        list.push_back({ProviderID(record), hasNoSteps ? std::nan("") : percent, percent >= kComplete});
    }
    Post([onDone, list] { onDone(list); });
}

void LocalGameServices::LoadDescriptions(std::function<void(const std::vector<Description>&)> onDone) {
    std::vector<Description> list;
    for (const Config::Record& record : Config::Records("achievements")) {
        const SystemScreens::List::Row words = RowFor(record.at("id"), {}, {});
        list.push_back({ProviderID(record), words.title, words.detail, words.detail});
    }
    Post([onDone, list] { onDone(list); });
}

void LocalGameServices::Report(const std::string& section, const std::string& providerID, double value,
                               const Done& onDone) {
    const std::vector<Config::Record>& records = Config::Records(section);
    const auto record =
        std::ranges::find_if(records, [&](const Config::Record& each) { return ProviderID(each) == providerID; });
    // Accepted means signed in and known, not improved: after a best of 50, a report of 30 answers
    // true and leaves 50. The test also guards the use of record below, which may be the end
    // iterator.
    const bool accepted = isSignedIn() && record != records.end();
    if (accepted && value > Best(record->at("id"))) store_->Set(kBest + record->at("id"), std::to_string(value));
    Post([onDone, accepted] { onDone(accepted); });
}

void LocalGameServices::ReportProgress(const std::string& id, double percent, Done onDone) {
    // A report of 120 counts as 100. Negative values need no bound, since Report stores just what
    // exceeds a best of at least 0.
    Report("achievements", id, std::min(percent, kComplete), onDone);
}

void LocalGameServices::ReportScore(const std::string& id, std::int64_t score, Done onDone) {
    Report("leaderboards", id, double(score), onDone);
}

void LocalGameServices::ShowAchievements() {
    SystemScreens::List list{Translate("system_achievements")};
    for (const Config::Record& record : Config::Records("achievements")) {
        const double percent = Best(record.at("id"));
        const bool achieved = percent >= kComplete;
        const std::string value = achieved ? Translate("system_achieved") : PercentText(percent);
        list.rows.push_back(RowFor(record.at("id"), record.at("picture"), value));
        list.rows.back().achieved = achieved;
        // The row takes a fraction: 45 percent gives 0.45.
        list.rows.back().progress = float(percent / kComplete);
    }
    // Moves achieved rows to the front; stable, so both groups keep the order of the records.
    std::stable_partition(list.rows.begin(), list.rows.end(), [](const auto& row) { return row.achieved; });
    SystemScreens::showList(list);
}

void LocalGameServices::ShowLeaderboards() {
    SystemScreens::List list{Translate("system_leaderboards")};
    for (const Config::Record& record : Config::Records("leaderboards")) {
        list.rows.push_back(
            RowFor(record.at("id"), "items/leaderboard", engine::FormatNumber(std::int64_t(Best(record.at("id"))))));
    }
    SystemScreens::showList(list);
}

}  // namespace platform
