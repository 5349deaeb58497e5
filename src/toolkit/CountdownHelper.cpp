/*
 * Measures a countdown from a start time stored as text, taking the present from the backend when
 * logged in and not fetching, else from the device.
 */
#include "toolkit/CountdownHelper.h"

#include <algorithm>
#include <cmath>

#include "engine/settings/Settings.h"
#include "platform/Device.h"
#include "profile/DateParser.h"
#include "profile/cloud/PlayFabHandler.h"

int WholeSeconds(TimeSpan span) {
    constexpr double kLimit = 1e9;
    // Clamped before the cast, since converting a double too large for int is undefined.
    return int(std::clamp(std::floor(span.totalSeconds()), -kLimit, kLimit));
}

bool CountdownHelper::UsesBackendTime() {
    const auto& cloud = PlayFabHandler::instance;
    return cloud && cloud->isLoggedIn && !cloud->isFetchingTime;
}

DateTime CountdownHelper::GetCurrentTime() {
    return UsesBackendTime() ? PlayFabHandler::instance->GetRealTime() : platform::device().TrustedNow();
}

void CountdownHelper::SetTimer(std::string_view playerPrefID) {
    Settings::SetString(playerPrefID, GetCurrentTime().ToUSString());
}

int CountdownHelper::GetRemainingSeconds(std::string_view playerPrefID, int waitingTimeSeconds) {
    const std::string start = Settings::GetString(playerPrefID);
    if (start.empty()) return 0;
    // With 600 to wait, 200 elapsed gives 400, 700 gives 0, and a start 50 ahead gives 650.
    return std::max(0, waitingTimeSeconds - WholeSeconds(GetCurrentTime() - DateParser::Parse(start)));
}
