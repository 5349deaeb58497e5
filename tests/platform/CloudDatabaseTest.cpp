#include <filesystem>
#include <fstream>

#include <sys/wait.h>
#include <unistd.h>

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
            CloudDatabase cloud(folder());
            const auto account = cloud.FindOrCreateAccount(Social, "ann");
            for (int i = 1; i <= kWrites; ++i) cloud.Write(account, {{std::to_string(process), std::to_string(i)}});
        } catch (const std::exception& error) {
            std::cerr << error.what() << '\n';
        }
        _exit(0);
    }
    while (wait(nullptr) > 0) {
    }

    CloudDatabase cloud(folder());
    const platform::Cloud::Data data = cloud.Read(cloud.FindOrCreateAccount(Social, "ann"));
    EXPECT_EQ(data.version, kProcesses * kWrites);
    EXPECT_EQ(data.records, (platform::Cloud::Records{{"0", "25"}, {"1", "25"}, {"2", "25"}, {"3", "25"}}));
}

TEST_F(EmbeddedCloud, ADamagedFileIsKeptAsideAndTheNextRequestWorks) {
    std::ofstream(folder() + "/cloud.db") << std::string(5000, 'x');
    CloudDatabase cloud(folder());
    EXPECT_THROW(cloud.FindOrCreateAccount(Device, "a"), std::runtime_error);
    EXPECT_EQ(cloud.Write(cloud.FindOrCreateAccount(Device, "a"), {{"data", "x"}}), 1);
    EXPECT_EQ(std::filesystem::file_size(folder() + "/cloud.db.damaged"), 5000U);
}

}  // namespace
