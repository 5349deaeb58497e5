#include <csignal>
#include <filesystem>
#include <fstream>

#include <sys/resource.h>

#include "engine/base/Content.h"
#include "engine/settings/Database.h"
#include "support/GameTest.h"

namespace {

class SettingsStore : public EngineTest {
protected:
    std::string file() const { return folder() + "/settings.db"; }
};

TEST_F(SettingsStore, AKillKeepsWholeFramesOnly) {
    EarlierRun([&] {
        Settings::Open(folder());
        Settings::SetInt("coins", 100);
        Settings::SetFloat("progress", 0.1f);
        Settings::SetString("odd ' key", "12");
        Settings::SetInt("gone", 1);
        Step();
        Settings::DeleteKey("gone");
        Step();
        Settings::SetInt("coins", 0);
        raise(SIGKILL);
    });
    Settings::Open(folder());
    EXPECT_EQ(Settings::GetInt("coins"), 100);
    EXPECT_EQ(Settings::GetFloat("progress"), 0.1f);
    EXPECT_EQ(Settings::GetString("odd ' key"), "12");
    EXPECT_EQ(Settings::GetInt("odd ' key", -1), -1);
    EXPECT_FALSE(Settings::HasKey("gone"));
}

TEST_F(SettingsStore, EveryDamagedFileIsKeptUnderANameOfItsOwn) {
    for (const char* damage :
         {"first garbage, long enough to pass for a header", "second garbage, as long as the first"}) {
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
    const auto limitFileSize = [](rlim_t bytes) {
        const rlimit limit{bytes, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
    };
    EarlierRun([&] {
        signal(SIGXFSZ, SIG_IGN);
        Settings::Open(folder());
        limitFileSize(0);
        Settings::SetInt("coins", 5);
        Wait(5);
        limitFileSize(RLIM_INFINITY);
        ASSERT_EQ(TimesLogged("could not be saved"), 1);
        Wait(3);
        raise(SIGKILL);
    });
    Settings::Open(folder());
    EXPECT_EQ(Settings::GetInt("coins"), 5);
}

TEST_F(SettingsStore, AReadOnlyOpeningSeesWhatAKillLeftInTheJournal) {
    EarlierRun([&] {
        Settings::Open(folder());
        Settings::SetInt("coins", 5);
        Step();
        raise(SIGKILL);
    });
    std::filesystem::remove(file() + "-shm");
    engine::Database database(file(), engine::Database::Access::ReadOnly);
    EXPECT_EQ(database.Execute("SELECT value FROM settings"), (std::vector<engine::Database::Row>{{std::int64_t(5)}}));
    EXPECT_FALSE(std::filesystem::exists(file() + "-shm"));
}

}  // namespace
