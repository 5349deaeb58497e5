/*
 * Runs the game as several installs that share one cloud folder, so that a test can sign in on one
 * device and meet the result on another. On sets the install's data folder and the clock, so it
 * has to come before that run starts. RunOn plays a whole earlier run, while On alone leaves the
 * last run to the test itself. The other helpers drive the sign-in dialog, make saves and read
 * back what the cloud holds.
 */
#pragma once

#include "platform/desktop/Desktop.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/LocalCloud.h"
#include "platform/desktop/LocalSocialNetwork.h"
#include "profile/PlayerPrefsKeys.h"
#include "profile/UserData.h"
#include "profile/cloud/PlayFabHandler.h"
#include "support/GameTest.h"

// Any number of installs on one cloud. Each run is a process of its own, and starts ten minutes after the last.
class CloudTest : public GameTest {
protected:
    using Keys = PlayerPrefsKeys;
    using Request = platform::LocalCloud::Request;

    static constexpr int kAlways = 1000;

    CloudTest() { options.cloudDir = folder() + "/cloud"; }

    // This process becomes a run of that install.
    void On(const std::string& install) {
        options.dataDir = folder() + "/" + install;
        // The first run is at 1:00 PM on March 2, 2026, the second at 1:10 PM, so the saves of two
        // runs differ in date.
        options.now = DateTime::From(2026, 3, 2, 13).AddMinutes(10 * runs_++);
    }
    void RunOn(const std::string& install, const std::function<void()>& body) {
        On(install);
        EarlierRun(body);
    }

    platform::LocalCloud& cloud() { return Prepare(), platform::StandIn<platform::LocalCloud>(platform::cloud()); }
    platform::DesktopDevice& device() {
        return Prepare(), platform::StandIn<platform::DesktopDevice>(platform::device());
    }
    platform::LocalSocialNetwork& social() {
        return Prepare(), platform::StandIn<platform::LocalSocialNetwork>(platform::social());
    }
    static PlayFabHandler& handler() { return *PlayFabHandler::instance; }

    void Settle() { Wait(1); }

    void SaveWithCoins(int coins) {
        // AddCoins takes a difference: from 10,000 coins, a target of 900 adds -9,100.
        UserData::AddCoins(coins - UserData::coins, false);
        UserData::SavePlayerProgress();
    }

    void AnswerSignInDialog(const std::string& name) {
        WaitFor("systemDialog/acceptButton");
        // The backspaces clear a name of up to 24 characters that the field may already hold.
        game().Type(std::string(24, '\b') + name);
        Press("systemDialog/acceptButton");
        Settle();
    }
    // From the title screen, which pays its bonus.
    void SignInAs(const std::string& name) {
        Press("FacebookButton");
        AnswerSignInDialog(name);
    }

    bool AsksForAChoice() {
        Settle();
        return CanPress("cloudSaveButton");
    }

    // What the signed-in account holds.
    platform::Cloud::Data Stored() {
        std::optional<platform::Cloud::Data> data;
        cloud().Read([&](const platform::Cloud::Data& answer) { data = answer; }, [](const auto&) {});
        WaitUntil([&] { return data.has_value(); }, "the records");
        return data.value();
    }
    bool CloudHoldsCoins(int coins) {
        // The separators on both sides keep a search for 900 from matching 9000.
        return Stored().records["data"].find("#CoinAmount§" + std::to_string(coins) + "#") != std::string::npos;
    }

    void GiveAnnAnAccountWith(int coins) {
        RunOn("phone", [&] {
            Launch();
            SignInAs("Ann Ash");
            SaveWithCoins(coins);
        });
    }

private:
    int runs_ = 0;
};
