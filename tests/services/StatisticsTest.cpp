#include "WebTest.h"
#include "platform/Config.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/LocalSocialNetwork.h"
#include "profile/cloud/PlayFabHandler.h"

namespace {

class Statistics : public WebTest {
protected:
    void Begin(int status = 200) {
        Launch();
        platform::Config::Set("statistics.endpoint", Serve("", status));
        platform::Config::Set("statistics.signingKey", "s3cretKey0");
    }

    void SignIn(const std::map<std::string, std::string>& profile) {
        platform::StandIn<platform::LocalSocialNetwork>(platform::social()).graphAnswer = {.fields = profile};
        PlayFabHandler::instance->Logout();
        PlayFabHandler::instance->LoginWithFacebook(nullptr, false);
        Press("systemDialog/acceptButton");
        Wait(1);
    }

    // A request that was not to be made would have arrived before this one.
    std::size_t RequestsSoFar() {
        const int answers = TimesLogged("WWW ");
        PlayFabHandler::instance->SendUserData("last", "one", "0", "");
        WaitForAnswer([&] { return TimesLogged("WWW ") > answers; });
        return Requests().size() - 1;
    }

    const std::map<std::string, std::string> withoutEmail{{"first_name", "Ann"}, {"last_name", "Ash"}, {"id", "1"}};
    const std::map<std::string, std::string> withEmail{
        {"first_name", "Ann"}, {"last_name", "Ash"}, {"id", "1"}, {"email", "ann@players.example"}};
};

TEST_F(Statistics, TheQueryIsEscapedAndSignedUnescaped) {
    Begin();
    clock().SetSystemTime(DateTime::UnixEpoch().AddSeconds(1772445600.9));
    // Every character that the escaping names, a control character, and some that stay.
    const std::string lastName = R"(O'Ash @&;:<>=?"'/\!#%+$,{}|^[]`)"
                                 "\t~*()-._";
    PlayFabHandler::instance->SendUserData("Zoë", lastName, "1&sig=x", "a+b@players.example");
    WaitForAnswer([&] { return Logged("WWW Ok!"); });
    EXPECT_EQ(Requests().at(0),
              "/classicGames.php?email=a%2bb%40players.example&game_type=7&facebookID=1%26sig%3dx"
              "&name=Zo%c3%ab+O%27Ash+%40%26%3b%3a%3c%3e%3d%3f%22%27%2f%5c%21%23%25%2b%24%2c%7b%7d%7c%5e%5b%5d%60%09"
              "~*()-._&time=1772445600&sig=e7db9ba5adc01da01ac29120931ef57e");
    EXPECT_FALSE(Logged("s3cretKey0"));
}

// Not even when that report failed.
TEST_F(Statistics, OnlyTheFirstSignInOfAnInstallIsReported) {
    Begin(503);
    SignIn(withEmail);
    WaitForAnswer([&] { return Logged("WWW Error: "); });
    SignIn(withEmail);
    EXPECT_EQ(RequestsSoFar(), 1U);
    EXPECT_EQ(TimesLogged("TRACK EVENT: "), 1);
}

TEST_F(Statistics, NothingIsReportedWithoutAnEmailOrAfterARefusal) {
    Begin();
    SignIn(withoutEmail);
    Settings::SetString("PrivacyConsentGiven", "ConsentGivenNo");
    SignIn(withEmail);
    EXPECT_EQ(RequestsSoFar(), 0U);
}

}  // namespace
