// From the settings store to the cloud.

#include <algorithm>

#include <fmt/core.h>

#include "challenges/ChallengeHandler.h"
#include "map/SponsorshipHandler.h"
#include "profile/PlayerPrefsKeys.h"
#include "profile/cloud/CloudFormat.h"
#include "profile/cloud/PlayFabHandler.h"

using CloudFormat::Kind;

// Notes that an upload is wanted and sends it if nothing stands in the way. After a failed read
// the comparison is tried again first, since uploads wait for its decision.
void PlayFabHandler::SaveDataToCloud() {
    ++saveCount;
    uploadWanted = true;
    if (comparison == Comparison::ReadFailed && !quitting) ReadRecords();
    UploadIfAllowed();
}

void PlayFabHandler::UploadIfAllowed() {
    Cloud& cloud = platform::cloud();
    const bool allowed = isLoggedIn && cloud.isSignedIn() && comparison == Comparison::Decided && linksUnderWay == 0;
    // The wish is cleared when the upload really goes out. If it is not allowed, the test stops
    // before the exchange and a later EndComparison can still send it.
    if (!allowed || !std::exchange(uploadWanted, false)) return;

    // Answers can overtake each other, and the account can change while one is out.
    const auto onDone = [this, save = saveCount, account = playfabid](int version) {
        if (account == playfabid) {
            const int known = Settings::GetInt(PlayerPrefsKeys::LocalSaveFileID);
            // With answers for versions 7 and then 6, the maximum keeps 7.
            Settings::SetInt(PlayerPrefsKeys::LocalSaveFileID, std::max(known, version));
            // If save 4 was made while the upload of save 3 was out, the answer to 3 must not mark
            // the newer changes as uploaded.
            if (save == saveCount) Settings::SetInt(PlayerPrefsKeys::LocalDataSuccessfullyUploaded, 1);
        }
        Log::Info("Successfully updated user data");
        OnUploadEnded();
    };
    const auto onError = [this](const Cloud::Error& error) {
        Log::Warning("Update user data failure: " + error.report);
        OnUploadEnded();
    };
    // Raised before the write, so that even an immediate answer finds itself counted.
    ++uploadsUnderWay;
    cloud.Write(CollectRecords(), Bind(this, onDone), Bind(this, onError));
    // OnApplicationQuit may have finished the writes before this one began.
    if (quitting) cloud.FinishWrites();
}

void PlayFabHandler::OnUploadEnded() {
    // Lowered first, because ReadRecords turns back while an upload is counted.
    --uploadsUnderWay;
    if (comparison == Comparison::Due && !quitting) ReadRecords();
}

// An upload whose answer is lost would look like another device's at the next start.
void PlayFabHandler::OnApplicationQuit() {
    // Set before the writes are finished, so that answers arriving meanwhile do not start another
    // read.
    quitting = true;
    platform::cloud().FinishWrites();
}

void PlayFabHandler::SaveData(std::string_view playerPrefKey, dataType type) {
    std::string& text = dataToSave.emplace_back(playerPrefKey, "").second;
    switch (type) {
        case dataType::Integer: text = std::to_string(Settings::GetInt(playerPrefKey)); break;
        case dataType::String: text = Settings::GetString(playerPrefKey); break;
        // Seven significant digits, so 0.1 is sent as "0.1" without the float's rounding tail.
        case dataType::Float: text = fmt::format("{:.7G}", Settings::GetFloat(playerPrefKey)); break;
    }
}

platform::Cloud::Records PlayFabHandler::CollectRecords() {
    dataToSave.clear();
    for (const auto& [key, kind] : CloudFormat::UploadedSettings()) {
        SaveData(key, kind == Kind::Integer ? dataType::Integer
                      : kind == Kind::Float ? dataType::Float
                                            : dataType::String);
    }
    if (ChallengeHandler::instance) {
        dataToSave.emplace_back(CloudFormat::totalStarsKey, std::to_string(SponsorshipHandler::GetTotalStars(false)));
        dataToSave.emplace_back(CloudFormat::totalTrophiesKey,
                                std::to_string(ChallengeHandler::instance->GetTrophyQuantity()));
    }

    Cloud::Records records{{CloudFormat::saveDateKey, Settings::GetString(PlayerPrefsKeys::SaveDate)}};
    std::string& pairs = records[CloudFormat::generalDataKey];
    for (const auto& [key, value] : dataToSave) {
        // Keys on this list become records of their own; the others are packed into the one
        // general text, which LoadCloudData takes apart again.
        if (CloudFormat::dataKeysWithOwnRecord.contains(key)) {
            records.emplace(key, value);
        } else {
            CloudFormat::AppendPair(pairs, key, value);
        }
    }
    return records;
}
