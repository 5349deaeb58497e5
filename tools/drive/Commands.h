#pragma once

#include <string>

namespace drive {

class Driver;

// Carries out one line of the drive tool's input and returns its answer, one line of JSON. See docs/drive.md.
std::string RunCommand(Driver& driver, const std::string& line);

}  // namespace drive
