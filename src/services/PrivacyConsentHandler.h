#pragma once

#include "engine/Names.h"

class ConsentPopup;

// Settles the player's privacy consent as soon as there is a network, asking only within the EU, and then starts the
// ad networks. The first one stays for the whole run.
class PrivacyConsentHandler : public engine::Component {
public:
    enum class UserConsentStates { NotAsked, NotNeeded, ConsentGivenNo, ConsentGivenYes, UnknownCountry };

    // What the game reads of the geo-IP lookup's answer.
    struct Location {
        bool is_eu = false;
    };
    struct LocationData {
        std::string country_code;
        Location location;
    };

    static inline Ref<PrivacyConsentHandler> instance;

    Ref<ConsentPopup> consentPopup;
    bool userWithinEU = false;

    static UserConsentStates GetSavedUserConsentState();
    static void SaveUserConsentState(UserConsentStates state);
    void ShowConsentPopup();
    void ConsentReceived();

    void Start() override;
    void Update() override;

private:
    static constexpr std::string_view playerPrefKey = "PrivacyConsentGiven";

    void CheckConsent();
    void LookUp(const std::function<void(const std::optional<LocationData>&)>& onDone);
    void RequestLocationData();
    void RequestLocationDataForLanguageSettings();
    void RequestFinished(const std::optional<LocationData>& locationData);
    static void SetCountryCode(const std::string& code);
    static void SetLanguage();

    bool waitForInternetConnection = false;
    bool adNetworkInitialized = false;
};
