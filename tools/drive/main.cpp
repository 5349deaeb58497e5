/*
 * Drives the game from standard input, one command a line; std::endl flushes each reply, so a
 * program at the other end of a pipe can wait for it.
 */
#include <iostream>

#include "drive/Commands.h"
#include "drive/Driver.h"

int main(int argc, char** argv) try {
    app::Options options{.width = 1920, .height = 1080};
    if (const std::optional<int> exitCode = app::ReadDriveOptions(argc, argv, options)) return *exitCode;
    drive::Driver driver(options);
    for (std::string line; std::getline(std::cin, line);) std::cout << drive::RunCommand(driver, line) << std::endl;
    return 0;
} catch (const std::exception& error) {
    std::cerr << "trotwell-drive: " << error.what() << '\n';
    return 1;
}
