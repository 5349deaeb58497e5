/*
 * Checks that saved settings survive a killed process, damaged files, a full disk and a folder
 * that cannot be written. Most tests play an earlier run of the game in a forked process and end
 * it with SIGKILL, which no code can catch, so nothing gets written on the way out. The parent
 * then opens the same folder and reads what is left. Limits on file size and changes of user stand
 * in for the failures of a real machine.
 */
#include <csignal>
#include <filesystem>
#include <fstream>

#include <sys/resource.h>
#include <unistd.h>

#include "engine/base/Content.h"
#include "engine/settings/Database.h"
#include "support/GameTest.h"

namespace {

void LimitFileSize(rlim_t bytes) {
    // Writing past the limit would otherwise end the process by signal. Ignored, it makes the
    // write fail with an error, as on a full disk.
    signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered. The hard one stays unlimited, so the process may raise the
    // soft one again later.
    const rlimit limit{bytes, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
}

class SettingsStore : public EngineTest {
protected:
    std::string file() const { return folder() + "/settings.db"; }
};

TEST_F(SettingsStore, AKillKeepsWholeFramesOnly) {
    EarlierRun([&] {
        Settings::Open(folder());
        Settings::SetInt("coins", 100);
        Settings::SetFloat("progress", 0.1f);
        // The quote in the key would break a statement that pasted keys into its text.
        Settings::SetString("odd ' key", "12");
        Settings::SetInt("gone", 1);
        Step();
        Settings::DeleteKey("gone");
        Step();
        // No step follows, so this value is never committed and the 100 from the first frame must
        // come back.
        Settings::SetInt("coins", 0);
        raise(SIGKILL);
    });
    Settings::Open(folder());
    EXPECT_EQ(Settings::GetInt("coins"), 100);
    EXPECT_EQ(Settings::GetFloat("progress"), 0.1f);
    EXPECT_EQ(Settings::GetString("odd ' key"), "12");
    // Text that looks like a number is still text: asked for as an integer, it gives the default.
    EXPECT_EQ(Settings::GetInt("odd ' key", -1), -1);
    EXPECT_FALSE(Settings::HasKey("gone"));
}

TEST_F(SettingsStore, EveryDamagedFileIsKeptUnderANameOfItsOwn) {
    for (const char* damage :
         {"first garbage, long enough to pass for a header", "second garbage, as long as the first"}) {
        // The temporary stream replaces the file's content and closes it before the store opens.
        // In the second round it overwrites a good database, which Close has let go of.
        std::ofstream(file()) << damage;
        Settings::Open(folder());
        Settings::SetInt("coins", 7);
        Settings::Close();
    }
    EXPECT_TRUE(engine::ReadFile(file() + ".damaged").value().starts_with("first"));
    EXPECT_TRUE(engine::ReadFile(file() + ".damaged-2").value().starts_with("second"));
    Settings::Open(folder());
    EXPECT_EQ(Settings::GetInt("coins"), 7);
}

TEST_F(SettingsStore, AFullDiskIsLoggedAndTheCommitTriedAgain) {
    EarlierRun([&] {
        Settings::Open(folder());
        LimitFileSize(0);
        Settings::SetInt("coins", 5);
        // Several attempts may fail in this time, but the message must come only once.
        Wait(5);
        LimitFileSize(RLIM_INFINITY);
        ASSERT_EQ(TimesLogged("could not be saved"), 1);
        // The retry gets its time here. The kill then makes sure that the value was saved by it
        // and not by an orderly end.
        Wait(3);
        raise(SIGKILL);
    });
    Settings::Open(folder());
    EXPECT_EQ(Settings::GetInt("coins"), 5);
}

TEST_F(SettingsStore, AFirstStartOnAFullDiskSavesOnceThereIsRoom) {
    EarlierRun([&] {
        LimitFileSize(0);
        // Here even creating the database fails, so the store has to hold the value in memory and
        // set up the file later.
        Settings::Open(folder());
        Settings::SetInt("coins", 5);
        Step();
        LimitFileSize(RLIM_INFINITY);
        Wait(3);
        raise(SIGKILL);
    });
    Settings::Open(folder());
    EXPECT_EQ(Settings::GetInt("coins"), 5);
}

TEST_F(SettingsStore, ADamagedFileInAReadOnlyFolderIsSetAsideOnceThatCanBeDone) {
    using std::filesystem::perms;
    constexpr uid_t kNobody = 65534;
    std::ofstream(file()) << "garbage, long enough to pass for a header";
    // Setting a file aside means renaming it, which needs write permission on the folder, not on
    // the file.
    std::filesystem::permissions(folder(), perms(0555));
    // No folder is read-only for root.
    const bool isRoot = geteuid() == 0;
    if (isRoot && seteuid(kNobody) != 0) GTEST_SKIP() << "there is no other user to act as";
    Settings::Open(folder());
    Settings::SetInt("coins", 5);
    Wait(5);
    EXPECT_FALSE(std::filesystem::exists(file() + ".damaged"));

    // Root's rights must be back before the permissions are changed, since the other user does not
    // own the folder. For an ordinary user no switch took place.
    ASSERT_TRUE(!isRoot || seteuid(0) == 0);
    std::filesystem::permissions(folder(), perms::owner_all);
    Settings::Open(folder());
    // The value was set while nothing could be saved, so it has to be carried over into the second
    // opening.
    EXPECT_EQ(Settings::GetInt("coins"), 5);
    EXPECT_TRUE(engine::ReadFile(file() + ".damaged").value().starts_with("garbage"));
}

TEST_F(SettingsStore, AReadOnlyOpeningSeesWhatAKillLeftInTheJournal) {
    EarlierRun([&] {
        Settings::Open(folder());
        Settings::SetInt("coins", 5);
        Step();
        raise(SIGKILL);
    });
    // The removed file is only SQLite's index to the write-ahead journal. A read-only opening has
    // to find the row in the journal without it and must not leave a new one behind.
    std::filesystem::remove(file() + "-shm");
    engine::Database database(file(), engine::Database::Access::ReadOnly);
    EXPECT_EQ(database.Execute("SELECT value FROM settings"), (std::vector<engine::Database::Row>{{std::int64_t(5)}}));
    EXPECT_FALSE(std::filesystem::exists(file() + "-shm"));
}

// The game claims its folder before the window opens, and opens the store in it once the window is on its way.
TEST_F(SettingsStore, AClaimedFolderIsRefusedToOthersAndOpensWithItsSave) {
    EarlierRun([&] {
        Settings::Open(folder());
        Settings::SetInt("coins", 7);
        Step();
    });
    Settings::Claim(folder());
    // Claiming takes the lock but reads nothing, so the key saved by the earlier run is not
    // visible yet.
    EXPECT_FALSE(Settings::HasKey("coins"));
    EarlierRun([&] {
        Settings::Close();  // what the fork inherited: the lock stays with the parent
        try {
            Settings::Claim(folder());
            ADD_FAILURE() << "a second process claimed the folder";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find("another copy"), std::string::npos) << error.what();
        }
    });
    // The process that holds the claim may open the folder itself.
    Settings::Open(folder());
    EXPECT_EQ(Settings::GetInt("coins"), 7);
}

}  // namespace
