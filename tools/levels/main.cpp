/*
 * Command line for making, checking, measuring, drawing, editing and playing levels. AddCommands
 * ties each subcommand to one function, and CLI11 calls that function during parsing, once its
 * options are stored. The functions share one Arguments object, which therefore has to outlive the
 * parsing. A command fails by throwing, which main turns into a message on stderr and exit status
 * 1.
 */
#include <filesystem>
#include <iostream>
#include <map>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "cardtable/GameCore.h"
#include "drive/Driver.h"
#include "drive/RacePlayer.h"
#include "drive/TableView.h"
#include "levels/Editing.h"
#include "levels/Files.h"
#include "levels/Reports.h"
#include "levels/plan/Planner.h"

namespace {

using namespace levels;

// The values here stand for options that were not given. A track of 0 means none, since the parser
// accepts tracks from 1 up, and an empty file or picture likewise means none.
struct Arguments {
    std::string content = "content";
    std::string file, name, picture;
    std::vector<std::string> operations;
    int track = 0, deals = 1000, card = 0, runs = 1;
};

void Make(const Arguments& arguments) {
    const std::vector<PlannedLevel> planned = PlanLevels();
    // The keys are views that own no text, so the family names have to last until the list is
    // printed.
    std::map<std::string_view, std::string> uses;
    // The plan is indexed by slot, main levels first and then bonus ones. Files are written as the
    // loop goes, so a failure midway leaves the earlier ones replaced.
    for (Slot slot{0}; slot.index < kLevels; ++slot.index) {
        const auto& [level, family] = planned.at(slot.index);
        WriteText(PathOf(arguments.content, slot), level.Write());
        // Bonus numbers start again at 1, hence the B: index 611 is listed as 612, and index 612
        // as B1.
        uses[family] += fmt::format(" {}{}", slot.isBonus() ? "B" : "", slot.number());
    }
    for (const auto& [family, numbers] : uses) fmt::print("{:16}{}\n", family, numbers);
}

// Prints every fault before throwing, so that one run shows them all and still ends with a failing
// status.
void Complain(const Faults& faults) {
    for (const std::string& fault : faults) fmt::print("{}\n", fault);
    if (!faults.empty()) throw std::runtime_error(fmt::format("faults found: {}", faults.size()));
}

void Check(const Arguments& arguments) {
    Complain(arguments.file.empty() ? CheckLevels(ReadLevels(arguments.content))
                                    : CheckLevel(ReadLevel(arguments.file)));
}

void PrintRates(const Arguments& arguments) {
    const std::vector<LevelFile> levels = ReadLevels(arguments.content);
    const std::vector<Rates> rates = MeasureLevels(levels, arguments.deals);
    // Tracks are counted from 1 on the command line and from 0 in the code, so 35 becomes 34, the
    // first bonus track.
    std::cout << (arguments.track ? TableOfTrack(levels, rates, arguments.track - 1) : TableOfTracks(rates));
}

void DrawTrack(const Arguments& arguments) {
    WriteText(arguments.picture, SheetOfTrack(ReadLevels(arguments.content), arguments.track - 1));
}

void DrawFamily(const Arguments& arguments) {
    // The result is compared with the end from a separate call, so AllFamilies must hand out the
    // same container each time.
    const auto family = std::ranges::find(AllFamilies(), arguments.name, &Family::name);
    if (family == AllFamilies().end()) throw std::runtime_error("there is no family " + arguments.name);
    WriteText(arguments.picture, SheetOfFamily(*family));
}

// A board is often unsound between two edits, so its faults are only pointed out.
void EditCard(const Arguments& arguments) {
    LevelFile level = ReadLevel(arguments.file);
    // The operations apply in the order given, all to the same card. The file is written once
    // after them, so an operation that throws leaves it as it was.
    for (const std::string& operation : arguments.operations) Edit(level, arguments.card, operation);
    WriteText(arguments.file, level.Write());
    for (const std::string& fault : CheckLevel(level)) fmt::print("note: {}\n", fault);
}

// Keeps the test player's progress away from a real player's.
struct ScratchFolder {
    std::string path = std::filesystem::temp_directory_path() / "trotwell-levels-XXXXXX";

    ScratchFolder() {
        // mkdtemp replaces the six X's in place, so path then holds the real name. If this throws,
        // the destructor does not run, and there is no folder to remove.
        if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
    }
    // A copy would delete the folder while the original still needs it.
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        // With an error code, remove_all reports a failed removal instead of throwing, which would
        // end the program from inside a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

void TestInGame(const Arguments& arguments) {
    constexpr std::array kMedals{"no medal", "bronze", "silver", "gold"};
    const LevelFile level = ReadLevel(arguments.file);
    // Set before the driver exists, so that errors during its start are shown too. They go to
    // stderr and leave stdout to the results.
    Log::SetSink([](Log::Level severity, std::string_view line) {
        if (severity == Log::Level::Error) std::cerr << line << '\n';
    });
    // Declared before the driver, and so destroyed after it: the folder outlasts whatever the
    // driver does on closing.
    const ScratchFolder folder;
    drive::Driver driver({.dataDir = folder.path, .width = 1920, .height = 1080, .offline = true});
    for (int run = 1; run <= arguments.runs; ++run) {
        StartTestRace(driver, level);
        drive::RacePlayer player(driver);
        if (run == 1 && !arguments.picture.empty() && player.WaitForTurn()) driver.Shot(arguments.picture);
        const int medal = player.PlayToEnd();
        // The medal is an index into kMedals, 0 to 3. The race is still read here after its end,
        // for the cards left on its board.
        fmt::print("run {}: {}, {} cards left\n", run, kMedals.at(medal), drive::RunningRace()->board.size());
    }
    // Looked at only after the last run, so the results are printed even when the command then
    // fails.
    if (Log::errorCount() > 0) throw std::runtime_error("the game has logged errors");
}

void AddCommands(CLI::App& program, Arguments& arguments) {
    const auto command = [&](const char* name, void (*run)(const Arguments&), const char* help) {
        // run is copied because this parameter is gone by the time the callback fires; arguments
        // is taken by reference because parsing fills it in later.
        return program.add_subcommand(name, help)->callback([run, &arguments] { run(arguments); });
    };
    const CLI::Range tracks(1, kTracks);

    command("make", Make, "Make all levels anew from the shape families, and list where each family went");
    command("check", Check, "Hold all levels, or one file, to the rules")->add_option("file", arguments.file);

    CLI::App* rates = command("rates", PrintRates, "Print the honest player's medal rates, by track or for one track");
    rates->add_option("track", arguments.track, "35 and 36 are the bonus tracks")->check(tracks);
    rates->add_option("--deals", arguments.deals, "For each level")
        ->check(CLI::Range(1, 1000000))
        ->capture_default_str();

    CLI::App* sheet = command("sheet", DrawTrack, "Draw a track's levels as an SVG picture");
    sheet->add_option("track", arguments.track, "35 and 36 are the bonus tracks")->required()->check(tracks);
    sheet->add_option("picture", arguments.picture)->required();

    CLI::App* family = command("family", DrawFamily, "Draw all designs of a shape family as an SVG picture");
    family->add_option("name", arguments.name)->required();
    family->add_option("picture", arguments.picture)->required();

    CLI::App* edit = command("edit", EditCard, "Move, turn over or mirror one card of a level file");
    edit->add_option("file", arguments.file)->required();
    edit->add_option("card", arguments.card, "Counted from 0")->required();
    // Unknown operations are rejected while parsing, before the level file is read.
    edit->add_option("operations", arguments.operations)->required()->check(CLI::IsMember(EditOperations()));

    CLI::App* test = command("test", TestInGame, "Have the honest player play a level file in the real game");
    test->add_option("file", arguments.file)->required();
    test->add_option("--runs", arguments.runs)->check(CLI::PositiveNumber)->capture_default_str();
    test->add_option("--shot", arguments.picture, "Save a PNG picture of the first deal");
}

}  // namespace

// The handler belongs to the whole function, so main's locals are already destroyed when it runs.
// It catches what the commands throw; CLI11_PARSE deals with parse errors itself and returns their
// exit code.
int main(int argc, char** argv) try {
    Arguments arguments;
    CLI::App program("Makes, checks, measures and edits Trotwell's levels.", "trotwell-levels");
    program.add_option("--content", arguments.content, "The folder that holds levels/")->capture_default_str();
    // Subcommands inherit fallthrough when they are created, so this must come before AddCommands.
    // It lets --content stand after the subcommand's name as well as before it.
    program.require_subcommand(1)->fallthrough();
    AddCommands(program, arguments);
    CLI11_PARSE(program, argc, argv);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "trotwell-levels: " << error.what() << '\n';
    return 1;
}
