#include <cstdio>

#include "app/Application.h"
#include "app/MainLoop.h"

int main(int argc, char** argv) try {
    app::Options options;
    if (const std::optional<int> exitCode = app::ReadGameOptions(argc, argv, options)) return *exitCode;
    app::Application application(options);
    app::RunInWindow(application);
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "trotwell: %s\n", error.what());
    return 1;
}
