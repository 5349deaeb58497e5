// The three timed packs: their windows, their buttons and when they open by themselves.

#include "engine/ui/Text.h"
#include "map/LevelSelection.h"
#include "meta/store/GlobalStoreHandler.h"
#include "profile/DateParser.h"
#include "profile/PlayerPrefsKeys.h"
#include "profile/UserData.h"
#include "toolkit/ClockFormat.h"
#include "toolkit/CountdownHelper.h"
#include "toolkit/sound/SoundManager.h"

namespace {

using Keys = PlayerPrefsKeys;

bool HasDate(std::string_view key) {
    return !Settings::GetString(key).empty();
}

// An offer opens by itself once, and not before the first win.
bool MayIntroduce(std::string_view seenKey) {
    // Both conditions must hold: the seen flag is still 0 and the player has got past module 1.
    // The flag is set when the popup opens, by itself or from its button.
    return Settings::GetInt(seenKey) == 0 && UserData::currActiveModule > 1;
}

// Zero or less hides the button, which is why callers pass 0 for a pack that should not be on
// offer.
void ShowCountdown(Object& button, Text& timer, int seconds) {
    button.SetActive(seconds > 0);
    timer.SetText(LevelSelection::FormatTime(seconds));
}

// The flags are cleared along with the date, so that the next weekend's pack can introduce itself
// and be bought again.
void ForgetWeekend() {
    Settings::SetString(Keys::WeekendBundleStartTime, "");
    Settings::SetInt(Keys::HasSeenWeekendBundle, 0);
    Settings::SetInt(Keys::HasPurchasedWeekendBundle, 0);
}

}  // namespace

std::string LevelSelection::FormatTime(int seconds) {
    return ClockFormat::Padded(seconds);
}

// The starter window begins the first time this runs without a stored date, and later visits leave
// that date alone, so coming back to the map does not extend the offer.
void LevelSelection::StartOfferWindows() {
    if (!HasDate(Keys::StarterBundleStartTime)) CountdownHelper::SetTimer(Keys::StarterBundleStartTime);
    if (!HasDate(Keys::HolidayBundleStartTime)) {
        Settings::SetString(Keys::HolidayBundleStartTime, holidayBundleStartTime.ToUSString());
        Settings::SetInt(Keys::HasSeenHolidayBundle, 0);
    }
}

// The offer buttons go by these members and not by Settings, so run this before
// RefreshOfferButtons whenever a purchase flag may have changed.
void LevelSelection::CheckBundleAvailability() {
    hasPurchasedStarterBundle = Settings::GetInt(Keys::HasPurchasedStarterBundle) == 1;
    hasPurchasedHolidayBundle = Settings::GetInt(Keys::HasPurchasedHolidayBundle) == 1;
    hasPurchasedWeekendBundle = Settings::GetInt(Keys::HasPurchasedWeekendBundle) == 1;
}

// The start must have been reached as well as the time not used up: before the start, the
// remaining time alone would already be above zero.
bool LevelSelection::IsHolidayWindowOpen() {
    return CountdownHelper::GetCurrentTime() >= holidayBundleStartTime &&
           CountdownHelper::GetRemainingSeconds(Keys::HolidayBundleStartTime, holidayBundleActiveTime) > 0;
}

bool LevelSelection::IsWeekendPackDue() {
    // The date check has to stay first, since the later conditions parse and count from the stored
    // string.
    return HasDate(Keys::WeekendBundleStartTime) &&
           CountdownHelper::GetCurrentTime() >= DateParser::Parse(Settings::GetString(Keys::WeekendBundleStartTime)) &&
           CountdownHelper::GetRemainingSeconds(Keys::WeekendBundleStartTime, weekendBundleActiveTime) > 0 &&
           MayIntroduce(Keys::HasSeenWeekendBundle);
}

void LevelSelection::ShowDueOffer(float delay) {
    // An open holiday window shuts out the weekend pack here, even when the holiday pack has been
    // seen already and nothing opens. At most one offer is started per call.
    if (IsHolidayWindowOpen()) {
        if (MayIntroduce(Keys::HasSeenHolidayBundle)) StartSequence(ShowHolidayPackPopupWithDelay(delay));
    } else if (IsWeekendPackDue()) {
        StartSequence(ShowWeekendPackPopupWithDelay(delay));
    }
}

void LevelSelection::DailyRewardPopupClosed() {
    // The weekend pack gets another chance once the daily reward is out of the way, with a short
    // pause between the two popups.
    if (IsWeekendPackDue()) StartSequence(ShowWeekendPackPopupWithDelay(0.6f));
}

// The store's screens outlive the map, so one that opened during the fade would cover the next scene.
Sequence LevelSelection::ShowHolidayPackPopupWithDelay(float delay) {
    co_await Seconds(delay);
    if (!IsBeingLeft()) OpenHolidayPackPopup();
}

Sequence LevelSelection::ShowWeekendPackPopupWithDelay(float delay) {
    co_await Seconds(delay);
    if (!IsBeingLeft()) OpenWeekendPackPopup();
}

void LevelSelection::StarterPackButtonPressed() {
    PlayButtonSound();
    OpenStarterPackPopup();
}

void LevelSelection::HolidayPackButtonPressed() {
    PlayButtonSound();
    OpenHolidayPackPopup();
}

void LevelSelection::WeekendPackButtonPressed() {
    PlayButtonSound();
    OpenWeekendPackPopup();
}

void LevelSelection::OpenStarterPackPopup() {
    GlobalStoreHandler::instance->ShowStarterPackPopup(CoinRefresher());
}

void LevelSelection::OpenHolidayPackPopup() {
    // Marked as seen on a button press too, so a pack the player has opened by hand is not
    // introduced again by itself.
    Settings::SetInt(Keys::HasSeenHolidayBundle, 1);
    GlobalStoreHandler::instance->ShowHolidayPackPopup(CoinRefresher());
}

void LevelSelection::OpenWeekendPackPopup() {
    Settings::SetInt(Keys::HasSeenWeekendBundle, 1);
    GlobalStoreHandler::instance->ShowWeekendPackPopup(CoinRefresher());
}

void LevelSelection::RefreshOfferButtons() {
    const int remaining = CountdownHelper::GetRemainingSeconds(Keys::StarterBundleStartTime, starterBundleActiveTime);
    // A bought pack is treated as one with no time left, which hides its button through the same
    // path as an expired one.
    ShowCountdown(starterPackButton, starterPackTimer, hasPurchasedStarterBundle ? 0 : remaining);
    holidayPackButton->SetActive(false);
    RefreshWeekendButton();
}

void LevelSelection::RefreshWeekendButton() {
    const DateTime now = CountdownHelper::GetCurrentTime();
    const bool isWeekend = now.dayOfWeek() == weekendDayOne || now.dayOfWeek() == weekendDayTwo;
    if (!isWeekend || hasPurchasedWeekendBundle) {
        ShowCountdown(weekendPackButton, weekendPackTimer, 0);
        // Only the end of the weekend clears the record. A pack bought today hides the button but
        // keeps its purchase flag, or it would be on sale again at the next refresh. The date
        // check spares the settings a write when there is nothing to forget.
        if (!isWeekend && HasDate(Keys::WeekendBundleStartTime)) ForgetWeekend();
        return;
    }

    if (!HasDate(Keys::WeekendBundleStartTime)) {
        // The window counts from the start of the weekend's first day, whenever the player turns
        // up. With Saturday and Sunday as the two days, a first visit on Sunday the 8th at 10:00
        // stores Saturday the 7th, so late arrivals get the time that is left and not a full
        // window.
        const DateTime start = now.date().AddDays(now.dayOfWeek() == weekendDayTwo ? -1 : 0);
        Settings::SetString(Keys::WeekendBundleStartTime, start.ToUSString());
    }
    const int remaining = CountdownHelper::GetRemainingSeconds(Keys::WeekendBundleStartTime, weekendBundleActiveTime);
    if (remaining > 0) ShowCountdown(weekendPackButton, weekendPackTimer, remaining);
}
