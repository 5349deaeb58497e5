#pragma once

#include <string>
#include <vector>

namespace drive {
class Driver;
}

namespace gallery {

// What is measurably wrong with the screen as it is now, a line for each: texts that overflow, are too small, were
// never filled in or write a count in another form than x3; controls that are too small or stick out of the window;
// banners over a card that can be played; backdrops that dim the screen unlike the popups' own.
std::vector<std::string> FindFlaws(drive::Driver& game);

}  // namespace gallery
