// Saves a picture of every view on every display, as OUT_DIR/<display>/<view>.png, and prints the flaws it can measure.

#include <filesystem>
#include <iostream>

#include <sys/wait.h>
#include <unistd.h>

#include "drive/Driver.h"
#include "engine/text/Strings.h"
#include "gallery/Flaws.h"
#include "gallery/Views.h"

namespace {

namespace fs = std::filesystem;

bool Photograph(const gallery::View& view, const gallery::Display& display, const fs::path& picture,
                const fs::path& dataDir) {
    bool flawless = true;
    const auto report = [&](std::string_view flaw) {
        // Flushes each line, because the child process leaves through _exit, which would drop
        // whatever is still buffered.
        std::cout << display.name << '/' << view.name << ": " << flaw << std::endl;
        flawless = false;
    };
    // Set before the game is built, so that errors logged while it starts count as flaws as well.
    Log::SetSink([&](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) report(line);
    });
    try {
        drive::Driver game(display.OptionsFor(dataDir));
        view.Open(game);
        game.Shot(picture);
        for (const std::string& flaw : gallery::FindFlaws(game)) report(flaw);
    } catch (const std::exception& error) {
        report(error.what());
    }
    return flawless;
}

// The game runs once in a process.
bool InOwnProcess(const std::function<bool()>& work) {
    const pid_t child = fork();
    if (child == 0) _exit(work() ? 0 : 1);
    int status = 1;
    // A child that crashes leaves a non-zero status, so its view counts as flawed and the loop
    // goes on to the next; a failed fork counts the same way.
    return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc < 2 || argc > 3 || argv[1][0] == '-') {
        std::cerr << "Usage: trotwell-gallery OUT_DIR [part of <display>/<view>]\n";
        return 2;
    }
    const fs::path out = argv[1];
    int taken = 0, flawed = 0;
    for (const gallery::Display& display : gallery::kDisplays) {
        for (const gallery::View& view : gallery::Views()) {
            const fs::path name = fs::path(display.name) / view.name;
            if (argc == 3 && !engine::Contains(name.string(), argv[2])) continue;
            // The slash binds tighter than +=, so the suffix lands on the joined path and `name`
            // stays as it is: out/phone/Map gives out/phone/Map.png and out/phone/Map.data.
            const fs::path picture = out / name += ".png", dataDir = out / name += ".data";
            fs::create_directories(picture.parent_path());
            // Data left by a run that was cut short would keep the game from starting as a new
            // install.
            fs::remove_all(dataDir);
            ++taken;
            if (!InOwnProcess([&] { return Photograph(view, display, picture, dataDir); })) ++flawed;
            fs::remove_all(dataDir);
        }
    }
    std::cout << taken << " views, " << flawed << " with flaws\n";
    // A filter that matches nothing is a failure too, so that a mistyped name does not pass.
    return taken > 0 && flawed == 0 ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << "trotwell-gallery: " << error.what() << '\n';
    return 1;
}
