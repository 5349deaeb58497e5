/*
 * Opens a page and a mail through the desktop device and checks both what is logged and what leaks
 * into the game's own output. The fixture narrows PATH to a private folder, a test may put a fake
 * xdg-open there, and one helper opens both addresses while the output goes to a file. Failures
 * are logged while the game is stepped, so the helper alternates sleeping and stepping.
 */
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "platform/Device.h"
#include "platform/desktop/Desktop.h"
#include "support/GameTest.h"

namespace {

// A desktop that really opens pages and mails, with the path holding only the xdg-open that the test puts there.
class Opener : public EngineTest {
protected:
    Opener() {
        std::filesystem::create_directories(bin());
        setenv("PATH", bin().c_str(), 1);
        platform::InstallDesktop({});
    }

    std::string bin() const { return folder() + "/bin"; }

    // Like the one of a desktop without a browser or a mail program.
    void InstallOpenerThatFinds(bool nothing) {
        // The script runs under this bare PATH because /bin/sh is an absolute path and echo and
        // exit are built into the shell. It prints to both streams in either case, so an empty
        // capture shows that the device keeps that chatter away.
        const std::string path = bin() + "/xdg-open";
        std::ofstream(path)
            << "#!/bin/sh\necho \"www-browser: not found\"\necho \"xdg-open: no method available for opening "
               "'$1'\" >&2\nexit "
            << (nothing ? 3 : 0) << '\n';
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    }

    // Opens both, and keeps what reaches the game's own output meanwhile.
    std::string OpenThePageAndTheMail(std::string_view awaited) {
        const std::string captured = folder() + "/output";
        // Empties the buffers first, or earlier text would land in the capture.
        std::fflush(stdout);
        std::fflush(stderr);
        // Descriptors are swapped, not streams, because a child process inherits descriptors; the
        // duplicates allow the way back.
        const int out = dup(STDOUT_FILENO), err = dup(STDERR_FILENO);
        const int file = open(captured.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(file, STDOUT_FILENO);
        dup2(file, STDERR_FILENO);
        platform::device().OpenURL("pages/news.html");
        platform::device().OpenURL("mailto:feedback@trotwell.example");
        // Nothing awaited: long enough for the opener to have ended.
        const int most = awaited.empty() ? 30 : 500;
        // Waits for one log entry per address, up to 500 * 10 ms = 5 s of sleep, or a fixed 300 ms
        // when nothing is awaited.
        for (int tries = 0; tries < most && (awaited.empty() || TimesLogged(awaited) < 2); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            Step();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        Step();
        std::fflush(stdout);
        std::fflush(stderr);
        dup2(out, STDOUT_FILENO);
        dup2(err, STDERR_FILENO);
        for (const int descriptor : {out, err, file}) close(descriptor);
        std::ifstream read(captured);
        return {std::istreambuf_iterator<char>(read), {}};
    }
};

TEST_F(Opener, WithoutAProgramForThemTheLogSaysSoOnceForEachAndNothingElseIsWritten) {
    InstallOpenerThatFinds(true);
    EXPECT_EQ(OpenThePageAndTheMail("because the desktop has no program for it"), "");
    EXPECT_EQ(TimesLogged("Nothing opened file://"), 1);
    EXPECT_EQ(TimesLogged("Nothing opened mailto:feedback@trotwell.example"), 1);
}

TEST_F(Opener, AProgramThatOpensThemIsHeardFromNeither) {
    InstallOpenerThatFinds(false);
    EXPECT_EQ(OpenThePageAndTheMail(""), "");
    EXPECT_EQ(TimesLogged("Nothing"), 0);
}

TEST_F(Opener, WithoutXdgOpenTheLogSaysSoOnceForEach) {
    EXPECT_EQ(OpenThePageAndTheMail("xdg-open is not installed"), "");
    EXPECT_EQ(TimesLogged("Nothing can be opened, because xdg-open is not installed"), 2);
}

}  // namespace
