#include "WebTest.h"
#include "kitebridge/KTB.h"
#include "platform/Config.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/LocalAds.h"
#include "platform/desktop/LocalAnalytics.h"
#include "services/PrivacyConsentHandler.h"

namespace {

using platform::StandIn;

const std::string kKey = "0123456789abcdef0123456789abcdef";
const std::string kInsideEU = R"({"country_code": "DE", "location": {"is_eu": true}})";

class Consent : public WebTest {
protected:
    void LookUpAnswers(const std::string& body, int status = 200, Scheme scheme = Scheme::Https) {
        Prepare();
        platform::Config::Set("geoIP.endpoint", Serve(body, status, scheme));
        platform::Config::Set("geoIP.accessKey", kKey);
    }
    void Store(const std::string& state) {
        Prepare();
        Settings::SetString("PrivacyConsentGiven", state);
    }
    void WaitForTheQuestion() {
        WaitForAnswer([&] { return CanPress("consentPopup/yesButton"); });
    }
    void WaitUntilSettled() {
        Prepare();
        WaitForAnswer([] { return ads().starts > 0; });
    }

    static std::string state() { return Settings::GetString("PrivacyConsentGiven"); }
    static platform::LocalAds& ads() { return StandIn<platform::LocalAds>(platform::ads()); }
    static platform::LocalAnalytics& analytics() { return StandIn<platform::LocalAnalytics>(platform::analytics()); }
};

TEST_F(Consent, OutsideTheEUOrAfterAFailedLookupNobodyIsAsked) {
    struct Case {
        std::string body;
        int status;
        std::string state;
        std::string warning = "WWW error: ";
        Scheme scheme = Scheme::Https;
    };
    const std::string spentQuota =
        R"({"success": false, "error": {"code": 104, "type": "usage_limit_reached", "info": "Monthly limit"}})";
    int installs = 0;
    for (const Case& each :
         std::vector<Case>{{R"({"location": {"is_eu": false}})", 200, "NotNeeded"},
                           {R"({"country_code": null, "location": {}})", 200, "NotNeeded"},
                           {R"({"country_code": "DE", "location": 3})", 200, "UnknownCountry", "no location"},
                           {spentQuota, 200, "UnknownCountry", "WWW error: Monthly limit"},
                           {R"({"error": "the key"})", 200, "UnknownCountry", "no location"},
                           {"<html>Welcome to the hotel</html>", 200, "UnknownCountry"},
                           {"", 200, "UnknownCountry"},
                           {kInsideEU, 500, "UnknownCountry"},
                           {kInsideEU + std::string(2'000'000, ' '), 200, "UnknownCountry"},
                           {kInsideEU, 200, "UnknownCountry", "not HTTPS", Scheme::Http}}) {
        options.dataDir = folder() + "/" + std::to_string(++installs);
        EarlierRun([&] {
            SCOPED_TRACE(installs);
            LookUpAnswers(each.body, each.status, each.scheme);
            WaitUntilSettled();
            EXPECT_EQ(state(), each.state);
            EXPECT_EQ(Logged("WWW error: "), each.state == "UnknownCountry");
            EXPECT_TRUE(each.state != "UnknownCountry" || Logged(each.warning));
            EXPECT_EQ(ads().consent, true);
            EXPECT_FALSE(PrivacyConsentHandler::instance->userWithinEU);
            EXPECT_EQ(Requests(), each.scheme == Scheme::Https
                                      ? std::vector{"/check?access_key=" + kKey + "&output=json"}
                                      : std::vector<std::string>{});
            EXPECT_FALSE(Logged(kKey));
        });
    }
}

TEST_F(Consent, InsideTheEUNoAdComesBeforeTheAnswerWhichCanBeChangedLater) {
    Store("Perhaps");
    LookUpAnswers(kInsideEU);
    WaitForTheQuestion();
    EXPECT_FALSE(CanPress("consentPopup/closeButton"));
    EXPECT_FALSE(CanPress("startButton"));
    EXPECT_TRUE(CanPress("consentPopup/privacyButton"));
    Press("consentPopup/noButton");
    EXPECT_FALSE(CanPress("consentPopup/privacyButton")) << "the confirmation of a refusal offers only its two answers";
    Press("consentPopup/backButton");
    EXPECT_FALSE(KTB::ads->IsUnskippableVideoAdReady() || KTB::ads->IsInterstitialAdReady());
    Press("consentPopup/yesButton");
    Launch();
    EXPECT_EQ(state(), "ConsentGivenYes");
    EXPECT_EQ(ads().consent, true);
    EXPECT_TRUE(KTB::ads->IsUnskippableVideoAdReady() && KTB::ads->IsInterstitialAdReady());
    EXPECT_TRUE(analytics().collecting);

    for (const char* control : {"startButton", "menuButton", "consentButton"}) Press(control);
    Press("consentPopup/noButton");
    Press("consentPopup/agreeButton");
    EXPECT_EQ(state(), "ConsentGivenNo");
    EXPECT_EQ(ads().consent, false);
    EXPECT_FALSE(analytics().collecting) << "a refusal stops the analytics in the same run";
    EXPECT_EQ(ads().starts, 1);
}

TEST_F(Consent, WithNoServiceTheZoneOrElseTheLocaleTellsWhetherThePlayerIsAsked) {
    struct Case {
        std::string zone, locale;
        bool asked;
        std::string state;
    };
    int installs = 0;
    for (const Case& each : std::vector<Case>{{"Europe/Berlin", "", true, "NotAsked"},
                                              {"Atlantic/Canary", "en_US.UTF-8", true, "NotAsked"},
                                              {"America/New_York", "de_DE.UTF-8", false, "NotNeeded"},
                                              {"Europe/London", "", false, "NotNeeded"},
                                              {"Etc/UTC", "fr_FR.UTF-8", true, "NotAsked"},
                                              {"UTC", "en_GB.UTF-8", false, "NotNeeded"},
                                              {"Etc/UTC", "C.UTF-8", false, "UnknownCountry"}}) {
        options.dataDir = folder() + "/" + std::to_string(++installs);
        options.zone = each.zone;
        options.locale = each.locale;
        EarlierRun([&] {
            SCOPED_TRACE(each.zone + " " + each.locale);
            if (each.asked) {
                WaitForTheQuestion();
                EXPECT_EQ(state(), each.state);
                Press("consentPopup/yesButton");
                for (const char* control : {"startButton", "menuButton", "consentButton"}) Press(control);
                EXPECT_TRUE(CanPress("consentPopup/yesButton"));
            } else {
                WaitUntilSettled();
                for (const char* control : {"startButton", "menuButton"}) Press(control);
                EXPECT_FALSE(CanPress("consentButton"));
                EXPECT_EQ(state(), each.state);
            }
            EXPECT_EQ(Logged("WWW error: neither the time zone nor the locale names a country"),
                      each.state == "UnknownCountry");
        });
    }
}

TEST_F(Consent, WhenTheDeviceNamesNoCountryTheLookupFailsAndTheNextStartMayCloseTheQuestion) {
    EarlierRun([&] {
        WaitUntilSettled();
        EXPECT_EQ(state(), "UnknownCountry");
    });
    LookUpAnswers(kInsideEU);
    WaitForTheQuestion();
    Press("consentPopup/closeButton");
    Launch();
    EXPECT_EQ(state(), "UnknownCountry");
    EXPECT_EQ(ads().starts, 0);
}

TEST_F(Consent, AStoredRefusalWaitsForTheNetworkNeedsNoLookupAndStopsCollection) {
    options.offline = true;
    Store("ConsentGivenNo");
    Settings::SetString("UserCountryCode", "Android");
    LookUpAnswers(kInsideEU);
    Launch();
    EXPECT_EQ(ads().starts, 0);
    StandIn<platform::DesktopDevice>(platform::device()).online = true;
    WaitUntilSettled();
    EXPECT_TRUE(Requests().empty());
    EXPECT_TRUE(PrivacyConsentHandler::instance->userWithinEU);
    EXPECT_EQ(ads().consent, false);
    EXPECT_FALSE(analytics().collecting);
}

TEST_F(Consent, OnFireOSTheMediationIsNotToldAndALookupForTheCountryAsksNothing) {
    options.platform = "FireOS";
    Store("NotNeeded");
    LookUpAnswers(kInsideEU);
    WaitUntilSettled();
    EXPECT_EQ(Requests().size(), 1U);
    EXPECT_EQ(state(), "NotNeeded");
    EXPECT_EQ(ads().consent, std::nullopt);
}

}  // namespace
