#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/time/DateTime.h"

namespace app {

// What the command line can say, to the game or to a tool that drives it.
struct Options {
    std::string dataDir;   // empty: the user's XDG data folder
    std::string cloudDir;  // empty: "cloud" in the data folder
    int width = 1280, height = 720;
    bool fullscreen = false;
    float dpi = 96;
    std::string platform;  // "Android", "FireOS", "iOS" or "Editor"; empty: a Linux desktop
    bool offline = false;
    bool developer = false;
    std::optional<std::uint64_t> seed;
    std::optional<engine::DateTime> now;  // where a simulated clock starts
    std::string zone;                     // a simulated clock's time zone, as "Europe/Berlin"; empty: "Etc/UTC"
    std::string locale;                   // as "de_DE.UTF-8"; empty: the machine's, or none with a simulated clock
};

// Both read the command line, and return an exit code when the program should end now: after its help, or after one
// line of complaint.
std::optional<int> ReadGameOptions(int argc, char** argv, Options& options);
std::optional<int> ReadDriveOptions(int argc, char** argv, Options& options);

}  // namespace app
