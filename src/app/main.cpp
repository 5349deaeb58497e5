/*
 * Reads the options, runs the game until its window closes, and reports an exception as exit code
 * 1.
 */
#include <cstdio>

#include "app/MainLoop.h"
#include "app/Options.h"

int main(int argc, char** argv) try {
    app::Options options;
    if (const std::optional<int> exitCode = app::ReadGameOptions(argc, argv, options)) return *exitCode;
    app::RunInWindow(options);
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "trotwell: %s\n", error.what());
    return 1;
}
