// From the cloud to the settings store: which of the two saves counts, and taking the cloud's.

#include <fmt/core.h>

#include "engine/text/Strings.h"
#include "engine/time/Clock.h"
#include "map/StartScreen.h"
#include "meta/store/GlobalStoreHandler.h"
#include "profile/DateParser.h"
#include "profile/PlayerPrefsKeys.h"
#include "profile/SignInBonus.h"
#include "profile/UserData.h"
#include "profile/cloud/CloudFormat.h"
#include "profile/cloud/PlayFabHandler.h"
#include "profile/cloud/SaveGameConflictPopup.h"

namespace {

using Keys = PlayerPrefsKeys;
using Records = platform::Cloud::Records;
using Summary = SaveGameConflictPopup::Summary;

// A key that is not there gives the fallback, which is an empty string unless the caller names
// another.
std::string ValueOr(const Records& records, std::string_view key, const std::string& fallback = {}) {
    const auto found = records.find(std::string(key));
    return found == records.end() ? fallback : found->second;
}

std::string DateToShow(DateTime date) {
    // Turns the 24-hour clock into a 12-hour one: hour 0 gives 11 % 12 + 1 = 12 AM, hour 12 gives
    // 23 % 12 + 1 = 12 PM, and hour 13 gives 24 % 12 + 1 = 1 PM.
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02} {}", date.month(), date.day(), date.year(),
                       (date.hour() + 11) % 12 + 1, date.minute(), date.hour() < 12 ? "AM" : "PM");
}

Summary SummariseLocalSave() {
    const auto number = [](Keys::Key key) { return engine::FormatNumber(Settings::GetInt(key)); };
    const std::string date = Settings::GetString(Keys::SaveDate);
    // A device without a save date shows the present time instead of handing an empty text to the
    // parser.
    return {number(Keys::MaxUnlockedModuleID), number(Keys::LocalStarCount), number(Keys::LocalTrophyCount),
            number(Keys::CoinAmount), DateToShow(date.empty() ? Clock::Now() : DateParser::Parse(date))};
}

// The numbers come from the pairs packed into the general record, the date from a record of its
// own. Stars and trophies fall back to 0 because CollectRecords leaves them out when there is no
// ChallengeHandler; a missing level or coin amount stays blank.
Summary SummariseCloudSave(const Records& records) {
    const Records pairs = CloudFormat::ReadPairs(ValueOr(records, CloudFormat::generalDataKey));
    const auto number = [&](std::string_view key, const std::string& absent) {
        const std::optional<int> value = engine::ParseInt(ValueOr(pairs, key));
        return value ? engine::FormatNumber(*value) : absent;
    };
    return {number(Keys::MaxUnlockedModuleID, ""), number(CloudFormat::totalStarsKey, "0"),
            number(CloudFormat::totalTrophiesKey, "0"), number(Keys::CoinAmount, ""),
            DateToShow(DateParser::Parse(ValueOr(records, CloudFormat::saveDateKey)))};
}

// Without both dates there is nothing to compare, so the answer is no, as it is for equal dates.
bool CloudSaveIsDatedEarlier(const Records& records) {
    const std::string local = Settings::GetString(Keys::SaveDate), cloud = ValueOr(records, CloudFormat::saveDateKey);
    return !local.empty() && !cloud.empty() && DateParser::Parse(cloud) < DateParser::Parse(local);
}

}  // namespace

void PlayFabHandler::ReadRecords() {
    // Until an upload is confirmed, the version that it made would pass for another device's. Its end comes back here.
    if (!platform::cloud().isSignedIn() || uploadsUnderWay > 0) return;
    comparison = Comparison::Reading;
    // Numbers the reads so that an overtaken answer is dropped: if read 2 starts before read 1 has
    // answered, readCount is 2 and the answer to 1 no longer matches.
    const auto ifNewest = [this, read = ++readCount](auto handler) {
        return Bind(this, [this, read, handler](const auto& answer) {
            if (read == readCount) (this->*handler)(answer);
        });
    };
    platform::cloud().Read(ifNewest(&PlayFabHandler::OnGetUserDataSuccess),
                           ifNewest(&PlayFabHandler::OnGetUserDataFailure));
}

void PlayFabHandler::OnGetUserDataFailure(const Cloud::Error& error) {
    Log::Warning("Receive user data failure: " + error.report);
    // In this state UploadIfAllowed sends nothing, so a cloud save that could not be seen is not
    // overwritten. The next SaveDataToCloud tries the read again.
    comparison = Comparison::ReadFailed;
    SkipLogin();
}

void PlayFabHandler::OnGetUserDataSuccess(const Cloud::Data& result) {
    UserData::InitIfNeeded();
    if (result.records.empty()) {
        // Whatever the local save once matched is gone, and this account counts from its own version.
        Settings::SetInt(Keys::LocalSaveFileID, result.version);
    }
    // Three ways on: ask the player, take a newer cloud save without asking, or keep the local
    // one. An empty cloud takes the last, since its version has just become the local one.
    if (IsConflict(result)) {
        ResolveConflict(result);
    } else if (result.version > Settings::GetInt(Keys::LocalSaveFileID)) {
        LoadCloudDataIntoLocalData(result);
    } else {
        // The local save stands, and ending the comparison lets an upload go out that was waiting
        // for it.
        UserData::LoadPlayerProgress();
        EndComparison();
    }
    // Set after the decision, because IsConflict reads it: set earlier, it would turn a newer
    // cloud version into a question on the first answer too.
    loadedFromCloudThisSession = true;
}

// Decides by version number first; the dates and flags matter when the cloud is ahead. The order
// of the tests counts, as the earlier ones overrule the later.
bool PlayFabHandler::IsConflict(const Cloud::Data& result) const {
    if (result.records.empty()) return false;
    if (forceConflictResolutionAfterMigration) return true;
    const int localVersion = Settings::GetInt(Keys::LocalSaveFileID);
    // Local version 0 means that no cloud version is known here. With the cloud at 5 and this not
    // being the first start, both sides may hold progress, so the player is asked.
    if (localVersion == 0 && result.version != 0 && !isFirstStart) return true;
    if (localVersion >= result.version) return false;
    // Here the cloud is ahead, say 5 against 4. It is still a conflict if its date is older, if an
    // answer was already handled in this session, or if the last local changes are not marked as
    // uploaded.
    return (CloudSaveIsDatedEarlier(result.records) && !isFirstStart) || loadedFromCloudThisSession ||
           Settings::GetInt(Keys::LocalDataSuccessfullyUploaded) != 1;
}

void PlayFabHandler::ResolveConflict(const Cloud::Data& result) {
    // Holds uploads back until the player has chosen. The answer is kept in currentResult because
    // the popup's buttons come back without it.
    comparison = Comparison::Asking;
    currentResult = result;
    conflictPopup->Show(SummariseLocalSave(), SummariseCloudSave(result.records));
}

void PlayFabHandler::ResolveConlictUseLocalSave() {
    // Taking over the cloud's version number makes the local save its equal, so the same cloud
    // version does not raise the question again.
    Settings::SetInt(Keys::LocalSaveFileID, currentResult.version);
    // Must be set before EndComparison, which sends the upload that replaces the cloud save.
    uploadWanted = true;
    EndComparison();
    UserData::LoadPlayerProgress();
}

// After a sign-in the cloud save can be this device's own from before it, which has not had the bonus just paid.
// The bonus is the player's whichever save they keep, and a save that already had it is not paid twice.
void PlayFabHandler::ResolveConlictUseCloudSave() {
    // Asked before the overwrite, since the answer is wanted for the save that is about to be
    // replaced.
    const bool bonusWasPaid = !SignInBonus::IsDue();
    OverwriteLocalDataToResolveConflict(currentResult);
    if (bonusWasPaid) SignInBonus::Pay();
}

void PlayFabHandler::OverwriteLocalDataToResolveConflict(const Cloud::Data& result) {
    // They outlive the scene, and would go on showing the replaced save's balance and offers.
    if (GlobalStoreHandler::instance) GlobalStoreHandler::instance->HideAllScreens();
    LoadCloudDataIntoLocalData(result);
    // Comes last, so that the start screen starts again with the cloud's values already in the
    // settings.
    StartScreen::Restart();
}

void PlayFabHandler::LoadCloudDataIntoLocalData(const Cloud::Data& result) {
    Settings::SetInt(Keys::LocalSaveFileID, result.version);
    LoadCloudData(result.records);
    UserData::LoadPlayerProgress();
    // The settings now match the cloud. Left set, this would make EndComparison send the save just
    // loaded straight back.
    uploadWanted = false;
    EndComparison();
}

void PlayFabHandler::EndComparison() {
    comparison = Comparison::Decided;
    // While a link is under way the flag survives, so a comparison that ends in the meantime does
    // not use up the question that the link calls for.
    if (linksUnderWay == 0) forceConflictResolutionAfterMigration = false;
    UploadIfAllowed();
}

// Without the general record nothing is loaded, not even the records that stand alone. Otherwise
// those go first, then the packed pairs, filtered by the key lists in CloudFormat so that a
// foreign key cannot reach the settings.
void PlayFabHandler::LoadCloudData(const Cloud::Records& data) {
    if (!data.contains(CloudFormat::generalDataKey)) return Log::Info("Doesn't contains any data!");
    for (const auto& [name, value] : data) {
        if (CloudFormat::dataKeysWithOwnRecord.contains(name)) LoadData(name, value, dataType::String);
    }
    for (const auto& [key, value] : CloudFormat::ReadPairs(data.at(CloudFormat::generalDataKey))) {
        if (!CloudFormat::dataKeysInPairs.contains(key)) {
            Log::Warning("Skipped a piece of the cloud save that no upload sends: " + key);
        } else if (CloudFormat::dataKeysWithDateType.contains(key)) {
            LoadData(key, CheckDateFormat(value), dataType::String);
        } else if (CloudFormat::dataKeysWithStringType.contains(key)) {
            LoadData(key, value, dataType::String);
        } else {
            // A key in none of the type lists is taken for an integer.
            LoadData(key, value,
                     CloudFormat::dataKeysWithFloatType.contains(key) ? dataType::Float : dataType::Integer);
        }
    }
}

// A number that does not parse keeps the local value: as 0, a start counter would make the next start a first one.
void PlayFabHandler::LoadData(std::string_view playerPrefKey, const std::string& value, dataType type) {
    // Stays empty when parsing fails, which is what keeps the local value from being overwritten.
    std::optional<Settings::Value> stored;
    switch (type) {
        case dataType::Integer: stored = engine::ParseInt(value); break;
        case dataType::String: stored = value; break;
        case dataType::Float: stored = engine::ParseFloat(value); break;
    }
    if (stored) return Settings::Set(playerPrefKey, std::move(*stored));
    Log::Warning(fmt::format("Skipped a piece of the cloud save whose value is not a number: {}{}{}", playerPrefKey,
                             CloudFormat::dividerKeyValue, value));
}

std::string PlayFabHandler::CheckDateFormat(const std::string& dateString) {
    // The month-first format has to be tried first: "3/4/2024 5:06:07 PM" fits both orders and is
    // kept as March 4. "25/12/2023 18:30:00" fails here, fits the first day-first format below and
    // is rewritten in US order. A text that fits none is returned unchanged.
    if (DateParser::ParseExact(dateString, "M/d/yyyy h:mm:ss tt")) return dateString;
    for (std::string_view dayFirst : {"d/M/yyyy H:mm:ss", "d/M/yyyy h:mm:ss tt", "d/M/yyyy H:mm", "d/M/yyyy"}) {
        if (const auto date = DateParser::ParseExact(dateString, dayFirst)) return date->ToUSString();
    }
    return dateString;
}
