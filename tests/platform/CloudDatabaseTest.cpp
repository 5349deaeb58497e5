/*
 * Exercises the cloud that is kept in a local database file. Each test opens a CloudDatabase on a
 * folder, finds or creates an account by kind of identity and subject, and then writes records,
 * reads them or asks for the player ID. The file is the shared state: separate objects, and even
 * separate processes, on the same folder must see the same accounts.
 */
#include <filesystem>
#include <fstream>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/Random.h"
#include "engine/settings/Database.h"
#include "platform/desktop/CloudDatabase.h"
#include "support/GameTest.h"

namespace {

using platform::CloudDatabase;
using enum platform::Cloud::Identity;
using EmbeddedCloud = EngineTest;

TEST_F(EmbeddedCloud, ProcessesThatStartAndWriteTogetherShareOneAccountAndLoseNoVersion) {
    constexpr int kProcesses = 4, kWrites = 25;
    for (int process = 0; process < kProcesses; ++process) {
        if (fork() != 0) continue;
        try {
            // Opened after the fork, so each child has a connection of its own; a SQLite
            // connection must not be carried across a fork.
            CloudDatabase cloud(folder());
            const auto account = cloud.FindOrCreateAccount(Social, "ann");
            for (int i = 1; i <= kWrites; ++i) cloud.Write(account, {{std::to_string(process), std::to_string(i)}});
        } catch (const std::exception& error) {
            std::cerr << error.what() << '\n';
        }
        // _exit ends the child without running the fixture's teardown or the remaining tests,
        // which belong to the parent.
        _exit(0);
    }
    while (wait(nullptr) > 0) {
    }

    CloudDatabase cloud(folder());
    const platform::Cloud::Data data = cloud.Read(cloud.FindOrCreateAccount(Social, "ann"));
    // Each write adds one version, so 4 * 25 = 100 shows that none was lost, whereas each
    // process's own key keeps just its last value.
    EXPECT_EQ(data.version, kProcesses * kWrites);
    EXPECT_EQ(data.records, (platform::Cloud::Records{{"0", "25"}, {"1", "25"}, {"2", "25"}, {"3", "25"}}));
}

TEST_F(EmbeddedCloud, ADamagedFileIsKeptAsideAndTheNextRequestWorks) {
    std::ofstream(folder() + "/cloud.db") << std::string(5000, 'x');
    CloudDatabase cloud(folder());
    // The first request finds the damage and fails; the second starts on a new file, hence version
    // 1.
    EXPECT_THROW(cloud.FindOrCreateAccount(Device, "a"), std::runtime_error);
    EXPECT_EQ(cloud.Write(cloud.FindOrCreateAccount(Device, "a"), {{"data", "x"}}), 1);
    EXPECT_EQ(std::filesystem::file_size(folder() + "/cloud.db.damaged"), 5000U);
}

TEST_F(EmbeddedCloud, AnAccountsIDIsDrawnFromTheGamesRandomSourceOnceAndKept) {
    const auto firstID = [&](const std::string& install, std::uint64_t seed) {
        engine::Random::Seed(seed);
        CloudDatabase cloud(folder() + "/" + install);
        return cloud.PlayerID(cloud.FindOrCreateAccount(Device, "phone"));
    };
    const std::string first = firstID("a", 1);
    EXPECT_EQ(first.size(), 16U);
    EXPECT_EQ(first.find_first_not_of("0123456789ABCDEF"), std::string::npos) << first;
    EXPECT_NE(firstID("b", 2), first) << "the first account of another install";
    EXPECT_EQ(firstID("c", 1), first) << "a seed repeats a run";
    EXPECT_EQ(firstID("a", 3), first) << "the cloud keeps it";

    // Seed 1 draws the ID that phone already holds, which forces another draw for tablet.
    engine::Random::Seed(1);
    CloudDatabase cloud(folder() + "/a");
    EXPECT_NE(cloud.PlayerID(cloud.FindOrCreateAccount(Device, "tablet")), first) << "taken, so drawn again";
}

TEST_F(EmbeddedCloud, AnAccountFromBeforeIDsWereDrawnKeepsTheOneItShowed) {
    std::filesystem::create_directories(folder() + "/old");
    {
        // The accounts table made here has no column for a player ID. The block closes this
        // connection before CloudDatabase opens the same file.
        engine::Database old(folder() + "/old/cloud.db");
        old.Execute("CREATE TABLE accounts (id INTEGER PRIMARY KEY, version INTEGER NOT NULL DEFAULT 0)");
        old.Execute(
            "CREATE TABLE identities (kind INTEGER, subject TEXT, account INTEGER, PRIMARY KEY (kind, subject))");
        old.Execute("INSERT INTO accounts DEFAULT VALUES");
        old.Execute("INSERT INTO identities VALUES (?, 'phone', 1)", {std::int64_t(Device)});
    }
    CloudDatabase cloud(folder() + "/old");
    EXPECT_EQ(cloud.PlayerID(cloud.FindOrCreateAccount(Device, "phone")), "9E3779B97F4A7C15");
}

}  // namespace
