/*
 * Checks which save wins when the device and the cloud differ, and what exactly is uploaded and
 * restored. Most tests build a history of runs on a phone and a tablet that share Ann's account,
 * then start one of them and see whether it takes a save silently or asks the player. The local
 * save number, the upload mark and the save date are the state that decides this, so tests also
 * delay or fail requests to bring these out of step. The last test feeds records directly to the
 * loader, without a running game.
 */
#include <fstream>

#include "CloudTest.h"
#include "cardtable/GameCore.h"
#include "meta/store/GlobalStoreHandler.h"
#include "profile/SignInBonus.h"

namespace {

class Sync : public CloudTest {
protected:
    // Ann's phone and tablet both hold her save of 7,777 coins.
    void ShareAnAccount() {
        // The phone's run has to be first, as it creates the account that the tablet then joins.
        // Taking the cloud save there leaves both devices with the same save, the common ground
        // from which later runs part.
        GiveAnnAnAccountWith(7777);
        RunOn("tablet", [&] {
            Launch();
            SignInAs("Ann Ash");
            Press("cloudSaveButton");
        });
    }

    void PlayOn(const std::string& install, int coins, bool offline = false) {
        RunOn(install, [&] {
            options.offline = offline;
            Launch();
            SaveWithCoins(coins);
        });
    }
};

TEST_F(Sync, ANewDeviceIsOfferedTheAccountsSaveAndItsBonusOverwritesNothing) {
    RunOn("phone", [&] {
        Launch();
        SignInAs("Ann Ash");
        EXPECT_FALSE(AsksForAChoice());
        EXPECT_TRUE(CloudHoldsCoins(10500)) << "the bonus is uploaded once the comparison is over";
        UserData::UnlockNewModule(42);
        UserData::ModuleFinished(3, 2);
        Settings::SetFloat(Keys::Achievement45, 0.00001234567F);
        SaveWithCoins(1234567);
    });
    On("tablet");
    Launch();
    // The name in small letters has to lead to the same account.
    SignInAs("ann ash");
    ASSERT_TRUE(AsksForAChoice());
    // Both sides are shown with coins and date: the phone's save is from the first run at 1:00 PM,
    // the tablet's from the second at 1:10 PM, with 10,000 coins and the bonus of 500.
    for (const char* text : {"1,234,567", "42", "10,500", "03/02/2026 01:00 PM", "03/02/2026 01:10 PM"}) {
        EXPECT_TRUE(Shows(text)) << text;
    }
    // While the choice is open, neither a save nor the Back button may touch the cloud's copy.
    UserData::SavePlayerProgress();
    Back();
    EXPECT_TRUE(CloudHoldsCoins(1234567));

    const int loads = Scene::loadCount();
    Press("cloudSaveButton");
    Launch();
    // Taking the cloud save loads a scene exactly once.
    EXPECT_EQ(Scene::loadCount(), loads + 1);
    EXPECT_EQ(UserData::coins, 1234567);
    EXPECT_EQ(UserData::currActiveModule, 42);
    EXPECT_EQ(UserData::GetStars(3), 2);
    // So small a number shows whether the text form in the cloud keeps enough digits.
    EXPECT_FLOAT_EQ(Settings::GetFloat(Keys::Achievement45), 0.00001234567F);
    EXPECT_EQ(Settings::GetInt(Keys::LocalSaveFileID), Stored().version);
}

// The cloud side of the choice after a link is the device's own upload from before the sign-in.
TEST_F(Sync, TheCloudSaveChosenAfterASignInKeepsTheBonusJustPaid) {
    RunOn("phone", [&] {
        Launch();
        SaveWithCoins(4321);
        Settle();
    });
    On("phone");
    Launch();
    SignInAs("Ann Ash");
    ASSERT_TRUE(AsksForAChoice());
    Press("cloudSaveButton");
    Launch();
    // The 4,321 coins of the cloud save plus the bonus of 500. The bonus also counts as paid, or
    // the player could collect it twice.
    EXPECT_EQ(UserData::coins, 4821);
    EXPECT_FALSE(SignInBonus::IsDue());
    EXPECT_TRUE(CloudHoldsCoins(4821));
}

// The phone has changed nothing since the shared save, so the tablet's 4,000 coins replace its
// 7,777 without any loss.
TEST_F(Sync, ANewerCloudSaveIsTakenWithoutAsking) {
    ShareAnAccount();
    PlayOn("tablet", 4000);
    On("phone");
    Launch();
    EXPECT_EQ(UserData::coins, 4000);
    EXPECT_FALSE(AsksForAChoice());
}

TEST_F(Sync, WhenBothChangedTheLocalChoiceReplacesTheCloudSave) {
    ShareAnAccount();
    // Offline, the 3,000 coins stay on the phone; the tablet then uploads 4,000 from the same
    // shared save, so neither side continues the other.
    PlayOn("phone", 3000, true);
    PlayOn("tablet", 4000);
    On("phone");
    ASSERT_TRUE(AsksForAChoice());
    // The start is held up behind the choice: the player's data must not count as loaded before it
    // is known which save it comes from.
    EXPECT_FALSE(UserData::dataLoaded);
    Press("localSaveButton");
    Launch();
    EXPECT_EQ(UserData::coins, 3000);
    EXPECT_TRUE(CloudHoldsCoins(3000));
    EXPECT_EQ(Settings::GetInt(Keys::LocalSaveFileID), Stored().version);
}

TEST_F(Sync, AHigherVersionWithAnEarlierDateIsAsked) {
    ShareAnAccount();
    PlayOn("tablet", 4000);
    On("phone");
    Prepare();
    // The tablet's save is from March 2 at 1:20 PM. With a local date of March 3, number and date
    // disagree about which save is newer, so the player has to decide.
    Settings::SetString(Keys::SaveDate, "3/3/2026 9:00:00 AM");
    EXPECT_TRUE(AsksForAChoice());
}

TEST_F(Sync, ANewerCloudSaveLaterInTheRunIsAsked) {
    Launch();
    SaveWithCoins(900);
    // This write goes past the handler, as another device's would, so the game does not know of it
    // until it signs in again.
    cloud().Write(
        {{"SaveDate", "1/1/2030 1:00:00 AM"}}, [](int) {}, nullptr);
    Settle();
    handler().Logout();
    handler().LoginWithDeviceID(nullptr);
    // At a start such a save could be taken silently, but here the player is already playing with
    // the 900 coins.
    EXPECT_TRUE(AsksForAChoice());
}

TEST_F(Sync, AnOfflineStartPlaysAtOnceAndSignsInWhenTheNetworkIsBack) {
    options.offline = true;
    Launch();
    EXPECT_EQ(UserData::coins, 10000);
    SaveWithCoins(3000);
    EXPECT_FALSE(handler().isLoggedIn);
    device().online = true;
    // The new account has no save that could compete, so the 3,000 coins are simply uploaded.
    EXPECT_FALSE(AsksForAChoice());
    EXPECT_TRUE(CloudHoldsCoins(3000));
    device().online = false;
    Settle();
    device().online = true;
    Settle();
    // A second loss of the network while signed in must not cause another login.
    EXPECT_EQ(TimesLogged("PlayFab login success!"), 1);
}

TEST_F(Sync, TheChoiceThatInterruptsARaceBlocksItAndTheCloudSaveLeadsToAClearTitleScreen) {
    ShareAnAccount();
    PlayOn("tablet", 4000);
    On("phone");
    options.offline = true;
    Press("startButton");
    WaitForScene("LevelSelection_Map_Part1");
    GameCore::levelID = 2;
    Scene::Load("Game");
    Wait(8);
    // With 3,000 coins here and the tablet's 4,000 in the cloud, both sides have changed once the
    // network is back.
    SaveWithCoins(3000);
    GlobalStoreHandler::instance->ShowMainShop(nullptr, false, false, false);
    Settle();

    device().online = true;
    ASSERT_TRUE(AsksForAChoice());
    Back();
    // The choice keeps the Back button from the shop beneath it, and its own two buttons are the
    // only controls left.
    EXPECT_TRUE(GlobalStoreHandler::instance->IsAnyScreenOpen());
    EXPECT_EQ(game().Controls().size(), 2U);
    Press("cloudSaveButton");
    Launch();
    EXPECT_EQ(UserData::coins, 4000);
    EXPECT_TRUE(CloudHoldsCoins(4000));
}

TEST_F(Sync, QuittingBeforeTheChoiceDoesNotLetAnotherAccountsVersionDecide) {
    GiveAnnAnAccountWith(7777);
    RunOn("tablet", [&] {
        Launch();
        // Twenty uploads bring the tablet's own account to a far higher number than Ann's, which
        // has had only a few. Compared across accounts, that number would make the tablet's save
        // look newer.
        for (int coins = 1; coins <= 20; ++coins) SaveWithCoins(coins);
        SignInAs("Ann Ash");
        EXPECT_TRUE(AsksForAChoice());
    });
    On("tablet");
    // The choice was left unanswered, so the next start has to ask again and leave Ann's coins
    // alone until then.
    EXPECT_TRUE(AsksForAChoice());
    EXPECT_TRUE(CloudHoldsCoins(7777));
}

TEST_F(Sync, ADamagedSettingsFileGetsTheCloudSaveOfferedBack) {
    PlayOn("phone", 4321);
    // The local save is lost with this file, yet the device still reaches its account and is
    // offered the 4,321 coins.
    std::ofstream(folder() + "/phone/settings.db") << std::string(5000, 'x');
    On("phone");
    Press("cloudSaveButton");
    Launch();
    EXPECT_EQ(UserData::coins, 4321);
}

TEST_F(Sync, ALateAnswerNeitherLowersTheVersionNorConfirmsANewerSave) {
    Launch();
    // The first upload is answered after three seconds, the second at once, so the answers arrive
    // in reverse order.
    cloud().delays[Request::Write] = 3;
    SaveWithCoins(1);
    cloud().delays[Request::Write] = 0;
    SaveWithCoins(2);
    Settle();
    EXPECT_EQ(Settings::GetInt(Keys::LocalDataSuccessfullyUploaded), 1);
    cloud().failures[Request::Write] = 1;
    SaveWithCoins(3);
    // Long enough for the first upload's answer, which now comes after the third save has failed.
    // It must neither set the number back from 2 to 1 nor mark the third save as uploaded.
    Wait(4);
    EXPECT_EQ(TimesLogged("Successfully updated user data"), 2);
    EXPECT_TRUE(Logged("Update user data failure: "));
    EXPECT_EQ(Settings::GetInt(Keys::LocalSaveFileID), 2);
    EXPECT_EQ(Settings::GetInt(Keys::LocalDataSuccessfullyUploaded), -1);
}

TEST_F(Sync, OwnSlowUploadsAreNoConflictAtASignInOrAfterANormalExit) {
    RunOn("phone", [&] {
        cloud().delays[Request::Write] = 2;
        Launch();
        SaveWithCoins(1);
        // The upload is still unanswered here. When it arrives, the cloud has moved on through
        // this device's own save, which is no reason to ask.
        handler().Logout();
        handler().LoginWithDeviceID(nullptr);
        Wait(3);
        EXPECT_FALSE(AsksForAChoice());
        // The run ends with this upload still on its way; the next start has to find it in the
        // cloud and marked as uploaded.
        SaveWithCoins(2);
    });
    On("phone");
    EXPECT_FALSE(AsksForAChoice());
    EXPECT_TRUE(CloudHoldsCoins(2));
    EXPECT_EQ(Settings::GetInt(Keys::LocalDataSuccessfullyUploaded), 1);
}

TEST_F(Sync, AfterAFailedReadNothingIsUploadedUntilAReadSucceeds) {
    ShareAnAccount();
    PlayOn("tablet", 4000);
    On("phone");
    cloud().failures[Request::Read] = 1;
    Launch();
    EXPECT_TRUE(Logged("Receive user data failure: "));
    EXPECT_EQ(UserData::coins, 7777);
    // Uploading now would overwrite the tablet's 4,000 coins, which this run has not seen yet.
    // They come to light with the next read, and the player is asked.
    SaveWithCoins(5);
    EXPECT_TRUE(AsksForAChoice());
    EXPECT_TRUE(CloudHoldsCoins(4000));
}

TEST_F(Sync, TheRecordsHaveTheirAgreedForm) {
    Launch();
    UserData::ModuleFinished(1, 3);
    Settings::SetFloat(Keys::Achievement6, 1.0F / 3);
    UserData::SavePlayerProgress();
    platform::Cloud::Records records = Stored().records;
    EXPECT_EQ(records.size(), 6U);
    for (const char* key :
         {"StarsForEachModule", "UnlockedModules", "PerfectFinishedModules", "FinishedChallenges", "SaveDate"}) {
        EXPECT_EQ(records.at(key), Settings::GetString(key)) << key;
    }
    const std::string pairs = records["data"];
    EXPECT_TRUE(pairs.starts_with("NumberOfStarts§1#OptionsSoundOn§1#")) << pairs;
    EXPECT_NE(pairs.find("#achievement6§0.3333333#"), std::string::npos) << pairs;
    EXPECT_TRUE(pairs.ends_with("#PlayFabServerTimeOffset§0#UserCountryCode§Android#")) << pairs;
    // Each pair ends with one separator, so this is the number of pairs.
    EXPECT_EQ(std::count(pairs.begin(), pairs.end(), '#'), 110);

    Press("startButton");
    UserData::SavePlayerProgress();
    // The totals are missing from the title screen's save and come last once the map has been
    // opened; the 3 stars are those of module 1.
    EXPECT_TRUE(Stored().records["data"].ends_with("#totalStarsCloud§3#totalTrophiesCloud§0#"));
}

using CloudRecords = EngineTest;

TEST_F(CloudRecords, EachValueIsRestoredByItsKindAndDamageIsSkipped) {
    using Value = Settings::Value;
    PlayFabHandler::LoadCloudData({{"UnlockedModules", "1,"}});
    EXPECT_FALSE(Settings::HasKey("UnlockedModules")) << "nothing is taken without the pairs";

    // What this device had before; a damaged or foreign piece must leave it.
    const std::map<std::string, Value> local{{"NumberOfStarts", 5},
                                             {"WildCardAmount", 3},
                                             {"SprintAmount", 4},
                                             {"achievement7", 0.5F},
                                             {"PlayFabServerTimeOffset", 2.0F},
                                             {"LocalSaveFileID", 7},
                                             {"FinishedModules", "1;2;"},
                                             {"MedalsForEachLevel", "3:1;"}};
    // These go in first, so that a piece which is wrongly accepted shows up as a changed value.
    for (const auto& [key, value] : local) Settings::Set(key, value);
    // The damage includes text for a number, a number too large for an int, and a doubled
    // separator that tears a name from its value. The login and upload marks are another device's
    // and must not be taken over.
    PlayFabHandler::LoadCloudData({{"UnlockedModules", "1,2,"},
                                   {"SaveDate", "1/1/2020 1:00:00 AM"},
                                   {"RetryData", "1:1-00+2-30+3-30;"},
                                   {"data",
                                    "CoinAmount§-5#NumberOfStarts§x#WildCardAmount§99999999999#SprintAmount##§7#"
                                    "achievement7§x#PlayFabServerTimeOffset§#achievement6§0.25#totalStarsCloud§12#"
                                    "DailyRewardLastTime§17/12/2026 16:05:09#UserCountryCode§DE#"
                                    "LoggedInWithDeviceID§-1#LocalSaveFileID§999#LocalDataSuccessfullyUploaded§1#"
                                    "FinishedModules§#MedalsForEachLevel§9:3;#LoggedInWithApple§1#Unheard§1#"}});
    std::map<std::string, Value> expected = local;
    // Insert leaves existing keys alone, so the local values stay expected. The daily reward's
    // date, written day first, is expected back month first and with PM.
    expected.insert({{"UnlockedModules", "1,2,"},
                     {"CoinAmount", -5},
                     {"achievement6", 0.25F},
                     {"totalStarsCloud", 12},
                     {"DailyRewardLastTime", "12/17/2026 4:05:09 PM"},
                     {"UserCountryCode", "DE"}});
    for (const auto& [key, value] : expected) EXPECT_EQ(Settings::Get(key), value) << key;
    for (const char* absent : {"SaveDate", "RetryData", "LoggedInWithDeviceID", "LocalDataSuccessfullyUploaded",
                               "LoggedInWithApple", "Unheard"}) {
        EXPECT_FALSE(Settings::HasKey(absent)) << absent;
    }
    EXPECT_EQ(TimesLogged("Skipped a piece of the cloud save"), 12);

    // A date that is already month first stays as it is, and so does text that is no date.
    for (const char* kept : {"12/7/2026 4:05:09 PM", "12/17/2026 16:05:09", "soon", ""}) {
        EXPECT_EQ(PlayFabHandler::CheckDateFormat(kept), kept);
    }
}

}  // namespace
