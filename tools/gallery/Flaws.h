#pragma once

#include <string>
#include <vector>

namespace drive {
class Driver;
}

namespace gallery {

// What is measurably wrong with the screen as it is now, a line for each: texts that overflow, are too small or were
// never filled in, and controls that are too small or stick out of the window.
std::vector<std::string> FindFlaws(drive::Driver& game);

}  // namespace gallery
