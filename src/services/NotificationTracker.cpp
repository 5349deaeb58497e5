/*
 * Keeps a static list of notification ids and fire dates, mirrored in one settings string, and
 * turns the one that brought the player back into an analytics event. A resume before Start loads
 * the list and reports the id the app was launched with; later resumes report the entry that fired
 * last. Both then drop the fired entries, so tracking has to come before clearing.
 */
#include "services/NotificationTracker.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/text/Strings.h"
#include "engine/time/Clock.h"
#include "kitebridge/KTB.h"
#include "platform/Notifications.h"
#include "profile/DateParser.h"
#include "profile/PlayerPrefsKeys.h"
#include "toolkit/FirstInstance.h"

namespace {

const std::map<std::string, std::string> kEventsByID{
    {"0", "NOTIFICATION_COLLECT_BONUS"},  {"1", "NOTIFICATION_24_HOURS"},
    {"2", "NOTIFICATION_48_HOURS"},       {"3", "NOTIFICATION_72_HOURS"},
    {"4", "NOTIFICATION_1_WEEK"},         {"5", "NOTIFICATION_2_WEEKS"},
    {"6", "NOTIFICATION_3_WEEKS"},        {"7", "NOTIFICATION_4_WEEKS"},
    {"8", "NOTIFICATION_5_VISITS_LEFT"},  {"9", "NOTIFICATION_4_VISITS_LEFT"},
    {"10", "NOTIFICATION_3_VISITS_LEFT"}, {"11", "NOTIFICATION_2_VISITS_LEFT"},
    {"12", "NOTIFICATION_1_VISIT_LEFT"},  {"100", "NOTIFICATION_COLLECT_SPONSORSHIP"},
};

// 0 or less once it has fired.
std::int64_t SecondsUntil(DateTime fireDate) {
    // Rounded down: with 0.4 seconds left this gives 0, which already counts as fired.
    return std::int64_t(std::floor((fireDate - Clock::Now()).totalSeconds()));
}

}  // namespace

void NotificationTracker::Start() {
    isFirstStart = false;
    LoadData();
    ClearRegisteredNotifications();
    KeepFirstInstance(instance, *this);
}

void NotificationTracker::OnApplicationPause(bool paused) {
    if (paused) return;
    if (isFirstStart) {
        // The list has not been read yet, and storing an empty one would lose it.
        LoadData();
        if (const auto launchData = platform::notifications().launchData()) TrackNotificationsEvent(*launchData);
    } else {
        TrackLastFiredNotification();
    }
    ClearRegisteredNotifications();
}

void NotificationTracker::LoadData() {
    // The list is static, so without this a second load would find its ids already there and warn
    // of damage.
    notificationTriggerDates.clear();
    for (const std::string& piece : engine::Split(Settings::GetString(PlayerPrefsKeys::RegisteredNotifications), ';')) {
        const std::vector<std::string> halves = engine::Split(piece, '$');
        // Passes over an empty piece, such as the ';' after the last entry can leave, without a
        // warning.
        if (halves[0].empty()) continue;
        const std::optional<int> id = engine::ParseInt(halves[0]);
        // Of two entries with the same id the first is kept.
        if (!id || halves.size() != 2 || std::ranges::count(notificationTriggerDates, *id, &Entry::id) > 0) {
            Log::Warning("Skipped a damaged notification entry: " + piece);
            continue;
        }
        notificationTriggerDates.push_back({*id, DateParser::Parse(halves[1])});
    }
}

void NotificationTracker::SaveData() {
    std::string text;
    for (const Entry& entry : notificationTriggerDates)
        text += fmt::format("{}${};", entry.id, entry.fireDate.ToInvariantString());
    Settings::SetString(PlayerPrefsKeys::RegisteredNotifications, text);
}

void NotificationTracker::RegisterNotification(int id, int delay) {
    auto entry = std::ranges::find(notificationTriggerDates, id, &Entry::id);
    // An id has one entry at most: registering it again moves its date. The whole list is then
    // rewritten, so it must have been loaded before.
    if (entry == notificationTriggerDates.end()) entry = notificationTriggerDates.insert(entry, {id, {}});
    entry->fireDate = Clock::Now().AddSeconds(delay);
    SaveData();
}

void NotificationTracker::ClearRegisteredNotifications() {
    std::erase_if(notificationTriggerDates, [](const Entry& entry) {
        const bool fired = SecondsUntil(entry.fireDate) <= 0;
        if (fired) platform::notifications().Cancel(entry.id);
        return fired;
    });
    SaveData();
}

void NotificationTracker::TrackLastFiredNotification() {
    Log::Info("TrackLastFiredNotification");
    if (Settings::GetInt(PlayerPrefsKeys::OptionsNotificationsOn) == 0 ||
        Settings::GetInt(PlayerPrefsKeys::NumberOfStarts) == 0)
        return;
    const Entry* last = nullptr;
    for (const Entry& entry : notificationTriggerDates) {
        const std::int64_t seconds = SecondsUntil(entry.fireDate);
        Log::Info(fmt::format("{}: {}", entry.id, seconds));
        // The largest value that is not above 0 is the latest to fire: of -300, -20 and 50 it
        // picks -20. On a tie the earlier entry stays.
        if (seconds <= 0 && (!last || seconds > SecondsUntil(last->fireDate))) last = &entry;
    }
    if (last) TrackNotificationsEvent(std::to_string(last->id));
}

void NotificationTracker::TrackNotificationsEvent(const std::string& id) {
    // Ids without an event, which a stored list or launch data may hold, are passed over.
    if (!kEventsByID.contains(id)) return;
    const std::string& event = kEventsByID.at(id);
    const bool logsFirst = id == "0" || id == "100";
    if (logsFirst) Log::Info("Tracking Event: " + event);
    KTB::analytics->TrackEvent(AnalyticsHandlerAdjust::TokenOf(event));
    if (!logsFirst) Log::Info("Tracking Event: " + event);
}
