/*
 * Turns the command line into Options for two programs, the game and the one that drives it. Each
 * reader builds its own parser, takes the shared switches from AddCommonOptions, adds its own and
 * hands the result to Parse. An empty return value means carry on, and a number is the exit code
 * to end with. The callbacks write into the caller's Options while Parse runs, and a complaint
 * that they throw is caught there.
 */
#include "app/Options.h"

#include <cstdio>

#include <CLI/CLI.hpp>

namespace app {
namespace {

constexpr int kUsageError = 2;
constexpr int kSmallestSide = 120, kLargestSide = 8192;

void ReadSize(const std::string& text, Options& options) {
    char rest = 0;
    // The closing %c catches leftovers: 1280x720 fills two fields and passes, 1280x720p fills
    // three and is refused.
    const bool wellFormed = std::sscanf(text.c_str(), "%5dx%5d%c", &options.width, &options.height, &rest) == 2;
    if (!wellFormed || std::min(options.width, options.height) < kSmallestSide ||
        std::max(options.width, options.height) > kLargestSide) {
        throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, each from 120 to 8192, not \"" + text + '"');
    }
}

void ReadTime(const std::string& text, Options& options) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    char rest = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &year, &month, &day, &hour, &minute, &second, &rest) ==
        6) {
        // A time that has the right shape but that TryFrom rejects leaves the option empty, and so
        // ends in the same complaint as a malformed one.
        options.now = engine::DateTime::TryFrom(year, month, day, hour, minute, second);
    }
    if (!options.now)
        throw CLI::ValidationError("--now", "expected a time such as 2026-03-02T10:00:00, not \"" + text + '"');
}

// Hands back the data folder's option because the driver goes on to make it required, while the
// game can fall back on a default.
CLI::Option* AddCommonOptions(CLI::App& line, Options& options) {
    CLI::Option* dataDir = line.add_option("--data-dir", options.dataDir, "Where the game is saved");
    line.add_option("--cloud-dir", options.cloudDir, "The folder that stands in for the cloud; installs may share one");
    line.add_option_function<std::string>(
        "--size", [&](const std::string& text) { ReadSize(text, options); }, "The window's size, as 1280x720");
    line.add_option("--dpi", options.dpi, "The screen's dots per inch; under six inches across, it is a phone")
        ->check(CLI::Range(1.0f, 2000.0f));
    line.add_option("--platform", options.platform, "The platform to report")
        ->check(CLI::IsMember({"Android", "FireOS", "iOS", "Editor"}));
    line.add_flag("--offline", options.offline, "Play with no network");
    line.add_flag("--developer", options.developer, "Show the debug panels");
    return dataDir;
}

std::optional<int> Parse(CLI::App& line, int argc, char** argv) {
    try {
        line.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& help) {
        // Success is itself a kind of ParseError, so its handler has to come first. Otherwise a
        // request for help would be printed as a complaint and end with the usage code.
        return line.exit(help);
    } catch (const CLI::ParseError& error) {
        std::fprintf(stderr, "%s: %s (see --help)\n", line.get_name().c_str(), error.what());
        return kUsageError;
    }
}

}  // namespace

std::optional<int> ReadGameOptions(int argc, char** argv, Options& options) {
    CLI::App line("Trotwell: solitaire at the races.", "trotwell");
    AddCommonOptions(line, options);
    line.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    return Parse(line, argc, argv);
}

std::optional<int> ReadDriveOptions(int argc, char** argv, Options& options) {
    CLI::App line("Plays Trotwell from commands on standard input; see docs/drive.md.", "trotwell-drive");
    AddCommonOptions(line, options)->required();
    line.add_option("--seed", options.seed, "The seed of the random source");
    line.add_option_function<std::string>(
        "--now", [&](const std::string& text) { ReadTime(text, options); },
        "Where the clock starts, as 2026-03-02T10:00:00");
    line.add_option("--zone", options.zone,
                    "The time zone that the machine names, as Europe/Berlin; the clock stays in UTC");
    line.add_option("--locale", options.locale, "The machine's locale, as de_DE.UTF-8");
    return Parse(line, argc, argv);
}

}  // namespace app
