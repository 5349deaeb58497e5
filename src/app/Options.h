#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/time/DateTime.h"

namespace CLI {
class App;
}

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
};

// The options that the game and its tools share, and those that only a simulated run has.
void AddOptions(CLI::App& commandLine, Options& options);
void AddSimulationOptions(CLI::App& commandLine, Options& options);

// Parses the command line. Returns the exit code when the program should end now, after help or one line of complaint.
std::optional<int> ParseCommandLine(CLI::App& commandLine, int argc, char** argv);

}  // namespace app
