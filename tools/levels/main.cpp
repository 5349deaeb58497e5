#include <iostream>
#include <map>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "levels/Files.h"
#include "levels/Reports.h"
#include "levels/plan/Planner.h"

namespace {

using namespace levels;

struct Arguments {
    std::string content = "content";
    std::string file, name, operation;
    int track = 0, deals = 1000, card = 0, runs = 1;
};

void Make(const Arguments& arguments) {
    const std::vector<PlannedLevel> planned = PlanLevels();
    std::map<std::string_view, std::string> uses;
    for (Slot slot{0}; slot.index < kLevels; ++slot.index) {
        const auto& [level, family] = planned.at(slot.index);
        WriteText(PathOf(arguments.content, slot), level.Write());
        uses[family] += fmt::format(" {}{}", slot.isBonus() ? "B" : "", slot.number());
    }
    for (const auto& [family, numbers] : uses) fmt::print("{:16}{}\n", family, numbers);
}

void Complain(const Faults& faults) {
    for (const std::string& fault : faults) fmt::print("{}\n", fault);
    if (!faults.empty()) throw std::runtime_error(fmt::format("faults found: {}", faults.size()));
}

void Check(const Arguments& arguments) {
    Complain(arguments.file.empty() ? CheckLevels(ReadLevels(arguments.content)) : CheckLevel(ReadLevel(arguments.file)));
}

void PrintRates(const Arguments& arguments) {
    const std::vector<LevelFile> levels = ReadLevels(arguments.content);
    const std::vector<Rates> rates = MeasureLevels(levels, arguments.deals);
    std::cout << (arguments.track ? TableOfTrack(levels, rates, arguments.track - 1) : TableOfTracks(rates));
}

void DrawTrack(const Arguments& arguments) {
    WriteText(arguments.file, SheetOfTrack(ReadLevels(arguments.content), arguments.track - 1));
}

void DrawFamily(const Arguments& arguments) {
    const auto family = std::ranges::find(AllFamilies(), arguments.name, &Family::name);
    if (family == AllFamilies().end()) throw std::runtime_error("there is no family " + arguments.name);
    WriteText(arguments.file, SheetOfFamily(*family));
}

void AddCommands(CLI::App& program, Arguments& arguments) {
    const auto command = [&](const char* name, void (*run)(const Arguments&), const char* help) {
        return program.add_subcommand(name, help)->callback([run, &arguments] { run(arguments); });
    };
    const CLI::Range tracks(1, kTracks);

    command("make", Make, "Make all levels anew from the shape families, and list where each family went");
    command("check", Check, "Hold all levels, or one file, to the rules")->add_option("file", arguments.file);

    CLI::App* rates = command("rates", PrintRates, "Print the honest player's medal rates, by track or for one track");
    rates->add_option("track", arguments.track, "35 and 36 are the bonus tracks")->check(tracks);
    rates->add_option("--deals", arguments.deals, "For each level")->check(CLI::Range(1, 1000000))->capture_default_str();

    CLI::App* sheet = command("sheet", DrawTrack, "Draw a track's levels as an SVG picture");
    sheet->add_option("track", arguments.track, "35 and 36 are the bonus tracks")->required()->check(tracks);
    sheet->add_option("picture", arguments.file)->required();

    CLI::App* family = command("family", DrawFamily, "Draw all designs of a shape family as an SVG picture");
    family->add_option("name", arguments.name)->required();
    family->add_option("picture", arguments.file)->required();
}

}  // namespace

int main(int argc, char** argv) try {
    Arguments arguments;
    CLI::App program("Makes, checks, measures and edits Trotwell's levels.", "trotwell-levels");
    program.add_option("--content", arguments.content, "The folder that holds levels/")->capture_default_str();
    program.require_subcommand(1)->fallthrough();
    AddCommands(program, arguments);
    CLI11_PARSE(program, argc, argv);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "trotwell-levels: " << error.what() << '\n';
    return 1;
}
