/*
 * Forwards events to the platform's analytics once the start-up check has answered "Available";
 * isInitialized, set in that callback, is the gate.
 */
#include "services/FirebaseEventCreator.h"

#include "services/PrivacyConsentHandler.h"

void FirebaseEventCreator::LogEvent(std::string_view name, const Parameters& parameters) {
    if (FirebaseInitializer::isInitialized) platform::analytics().LogEvent(name, CreateParameters(parameters));
}

void FirebaseInitializer::Start() {
    Log::Info("Init Firebase");
    platform::analytics().CheckDependencies([](const std::string& status) {
        isInitialized = status == "Available";
        if (!isInitialized) return Log::Error("Could not resolve all Firebase dependencies: " + status);
        // On a first run this read also stores NotAsked, so it writes settings as well as reading
        // them.
        const auto consent = PrivacyConsentHandler::GetSavedUserConsentState();
        platform::analytics().SetCollectionEnabled(consent != PrivacyConsentHandler::UserConsentStates::ConsentGivenNo);
        Log::Info("Init Done");
    });
}
