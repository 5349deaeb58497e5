/*
 * Picks one proof from the command line and runs it in a fresh temporary folder with the given
 * seed. A proof reports failure by throwing: the message, the seed and the folder's path then go
 * to stderr, the folder is kept, and the exit code is 1. After a proof that returns, the folder is
 * removed and the code is 0.
 */
#include <filesystem>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "bot/Proofs.h"
#include "engine/base/Log.h"

int main(int argc, char** argv) {
    std::uint64_t seed = 1;
    int first = 1, last = 612, count = 1000;
    bool verbose = false;
    CLI::App line("Proves the whole game by playing it through real taps.", "trotwell-bot");
    line.add_option("--seed", seed);
    line.add_flag("--verbose", verbose, "Print the game's whole log, not only its errors");
    // Subcommands copy the fallthrough setting when they are added, so it is set before them. It
    // lets --seed and --verbose stand after the subcommand's name as well.
    line.require_subcommand(1)->fallthrough();
    CLI::App* campaign = line.add_subcommand("campaign", "Win the whole game, or a stretch of the main levels");
    campaign->add_option("first", first)->check(CLI::Range(1, 612));
    campaign->add_option("last", last)->check(CLI::Range(1, 612));
    CLI::App* bonus = line.add_subcommand("bonus", "Win the bonus levels, with their trophies given");
    CLI::App* monkey = line.add_subcommand("monkey", "Give random input; the seed picks platform and profile");
    CLI::App* kills = line.add_subcommand("kills", "Kill the game at random moments");
    CLI::App* damage = line.add_subcommand("damage", "Start on damaged saves, cloud records and level files");
    // The three can share one variable because exactly one subcommand is accepted per run.
    for (CLI::App* proof : {monkey, kills, damage}) proof->add_option("count", count)->check(CLI::PositiveNumber);
    CLI11_PARSE(line, argc, argv);

    if (!verbose) {
        engine::Log::SetSink([](engine::Log::Level level, std::string_view text) {
            if (level == engine::Log::Level::Error) fmt::print(stderr, "error: {}\n", text);
        });
    }
    // mkdtemp writes the real name over the X's in place, so this string names the new directory
    // afterwards.
    std::string folder = std::filesystem::temp_directory_path() / "trotwell-bot-XXXXXX";
    try {
        if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make " + folder);
        if (*campaign) bot::PlayCampaign(folder, seed, first, last);
        if (*bonus) bot::PlayBonusLevels(folder, seed);
        if (*monkey) bot::RunMonkey(folder, seed, count);
        if (*kills) bot::RunKills(folder, seed, count);
        if (*damage) bot::RunDamage(folder, seed, count);
        std::filesystem::remove_all(folder);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "trotwell-bot --seed {}: {}\nIts data is in {}\n", seed, error.what(), folder);
        return 1;
    }
}
