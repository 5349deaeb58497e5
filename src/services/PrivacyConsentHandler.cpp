/*
 * Finds out once per run, when the device is online, whether the player's consent is needed, and
 * starts the ad networks when that is settled. CheckConsent branches on the saved state: an open
 * question leads through LookUp to RequestFinished, which shows the popup within the EU and
 * otherwise saves the outcome; a settled one goes on to ConsentReceived, if need be after a lookup
 * that fills the country key. The state lives in settings as a name, and ConsentReceived reads it
 * from there, so it must be saved before that call.
 */
#include "services/PrivacyConsentHandler.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/time/Time.h"
#include "kitebridge/KTB.h"
#include "platform/AdMediation.h"
#include "platform/Config.h"
#include "platform/Device.h"
#include "platform/GeoLookup.h"
#include "platform/Http.h"
#include "profile/PlayerPrefsKeys.h"
#include "services/ConsentPopup.h"
#include "toolkit/FirstInstance.h"

namespace {

using enum PrivacyConsentHandler::UserConsentStates;
using LocationData = PrivacyConsentHandler::LocationData;

// In the order of the enum, since a name's index is cast to its state: "ConsentGivenNo" at 2
// becomes UserConsentStates(2). The names are also what settings hold, so a renamed one would make
// saved answers read as NotAsked.
constexpr std::array<std::string_view, 5> kStateNames{"NotAsked", "NotNeeded", "ConsentGivenNo", "ConsentGivenYes",
                                                      "UnknownCountry"};

// A service that cannot locate the player, for a bad key or a spent quota, answers with an error and no location. That
// is a failed lookup, to be asked again, and not a player outside the EU.
std::optional<LocationData> ReadAnswer(const platform::Http::Response& response) {
    using nlohmann::json;
    // With exceptions off, bad JSON gives a value that is not an object; the checks below matter
    // because value() throws on anything but an object.
    const json answer = json::parse(response.body, nullptr, false);
    const json location = answer.is_object() ? answer.value("location", json()) : json();
    if (!location.is_object()) {
        const json error = answer.is_object() ? answer.value("error", json()) : json();
        const json info = error.is_object() ? error.value("info", json()) : json();
        const std::string why = !response.error.empty() ? response.error
                                : info.is_string()      ? info.get<std::string>()
                                : !answer.is_object()   ? "the answer is not a JSON object"
                                                        : "the answer has no location";
        Log::Warning("WWW error: " + why);
        return std::nullopt;
    }
    const json country = answer.value("country_code", json());
    // A missing is_eu, or one that is not a boolean, counts as false.
    return LocationData{country.is_string() ? country.get<std::string>() : "",
                        {location.value("is_eu", json()) == true}};
}

}  // namespace

PrivacyConsentHandler::UserConsentStates PrivacyConsentHandler::GetSavedUserConsentState() {
    if (Settings::GetString(playerPrefKey).empty()) SaveUserConsentState(NotAsked);
    const auto* found = std::ranges::find(kStateNames, Settings::GetString(playerPrefKey));
    // Unknown text counts as NotAsked, so the question is opened again.
    return found == kStateNames.end() ? NotAsked : UserConsentStates(found - kStateNames.begin());
}

void PrivacyConsentHandler::SaveUserConsentState(UserConsentStates state) {
    Settings::SetString(playerPrefKey, std::string(kStateNames.at(std::size_t(state))));
}

void PrivacyConsentHandler::Start() {
    if (!KeepFirstInstance(instance, *this)) return;
    consentPopup->Hide();
    waitForInternetConnection = true;
    // Checked at once, so a player who is already online does not wait for the next frame.
    Update();
}

void PrivacyConsentHandler::Update() {
    if (!waitForInternetConnection || !platform::device().isOnline()) return;
    // Cleared first, so CheckConsent runs once per run; a failed lookup is tried again at the next
    // start.
    waitForInternetConnection = false;
    CheckConsent();
}

void PrivacyConsentHandler::CheckConsent() {
    const UserConsentStates state = GetSavedUserConsentState();
    if (state == NotAsked || state == UnknownCountry) {
        RequestLocationData();
    } else if (Settings::GetString(PlayerPrefsKeys::UserCountryCode).empty()) {
        RequestLocationDataForLanguageSettings();
    } else {
        // Left here are NotNeeded and the two answers, and an answer implies a player within the
        // EU.
        userWithinEU = state != NotNeeded;
        ConsentReceived();
    }
}

void PrivacyConsentHandler::LookUp(const std::function<void(const std::optional<LocationData>&)>& onDone) {
    const auto onResponse =
        Bind(this, [onDone](const platform::Http::Response& response) { onDone(ReadAnswer(response)); });
    const std::string& endpoint = platform::Config::Get("geoIP.endpoint");
    // Without a service of its own the game asks the platform, which tells it from the device.
    if (endpoint.empty()) return platform::geoLookup().Check(onResponse);
    // The query carries the access key, which must not cross the network in the clear.
    if (!endpoint.starts_with("https://")) {
        // Ends like any failed lookup: the empty body gives no location, so RequestFinished would
        // save UnknownCountry.
        engine::Post([onResponse] {
            onResponse(
                platform::Http::Response{.error = "the lookup service's address is not HTTPS, so it was not asked"});
        });
        return;
    }
    const std::string key = platform::EscapeForQuery(platform::Config::Get("geoIP.accessKey"));
    platform::http().Get(endpoint + "/check?access_key=" + key + "&output=json", onResponse);
}

void PrivacyConsentHandler::RequestLocationData() {
    LookUp(Bind(this, &PrivacyConsentHandler::RequestFinished));
}

void PrivacyConsentHandler::RequestLocationDataForLanguageSettings() {
    Log::Info("RequestLocationDataForLanguageSettings!");
    LookUp([this](const std::optional<LocationData>& locationData) {
        if (locationData) SetCountryCode(locationData->country_code);
        ConsentReceived();
    });
}

void PrivacyConsentHandler::RequestFinished(const std::optional<LocationData>& locationData) {
    if (locationData) {
        SetCountryCode(locationData->country_code);
        // A flag that was already true stays true, whatever the lookup says.
        userWithinEU = userWithinEU || locationData->location.is_eu;
        if (userWithinEU) return ShowConsentPopup();
    }
    SaveUserConsentState(locationData ? NotNeeded : UnknownCountry);
    ConsentReceived();
}

// The game ships in English alone, so the country is not kept: the key only says that the question has been settled.
void PrivacyConsentHandler::SetCountryCode(const std::string& /*code*/) {
    SetLanguage();
}

void PrivacyConsentHandler::SetLanguage() {
    Settings::SetString(PlayerPrefsKeys::UserCountryCode, "Android");
}

void PrivacyConsentHandler::ShowConsentPopup() {
    consentPopup->Show(GetSavedUserConsentState() != NotAsked);
}

void PrivacyConsentHandler::ConsentReceived() {
    const std::string_view platform = CurrentPlatform::instance().platform;
    Log::Info("Consent Received: " + std::string(platform));
    const UserConsentStates state = GetSavedUserConsentState();
    if (platform != CurrentPlatform::FIREOS) platform::ads().SetConsent(state != NotAsked && state != ConsentGivenNo);
    // The step above is repeated at every call, so that a changed answer gets through; what
    // follows runs on the first alone.
    if (std::exchange(adNetworkInitialized, true)) return;
    SetLanguage();
    KTB::ads->InitAdNetworks();
}
