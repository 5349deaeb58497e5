#pragma once

#include <array>
#include <span>
#include <string_view>

#include "app/Options.h"

namespace drive {
class Driver;
}

namespace gallery {

class Tour;

// One screen, popup or tutorial step, and the way to it from a new install.
struct View {
    std::string_view name;
    void (*reach)(Tour& tour);

    // Brings a game that has not started yet to this view, and lets it come to rest.
    void Open(drive::Driver& game) const;
};

std::span<const View> Views();

struct Display {
    std::string_view name;
    int width, height;
    float dpi = 96;

    app::Options OptionsFor(std::string dataDir) const {
        return {.dataDir = std::move(dataDir), .width = width, .height = height, .dpi = dpi};
    }
};

constexpr std::array<Display, 4> kDisplays{
    {{"1920x1080", 1920, 1080}, {"1024x768", 1024, 768}, {"2560x1080", 2560, 1080}, {"phone", 2340, 1080, 480}}};

}  // namespace gallery
