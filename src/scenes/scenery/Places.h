#pragma once

#include <span>
#include <string_view>

#include "engine/base/Math.h"

namespace scenes::scenery {

using engine::Color;
using engine::Rect;
using engine::Vec2;

// A time of day.
struct Light {
    Color zenith, sky, horizon;
    Color tint;  // multiplied into all that stands on the ground
    Color cloud;
    float sunHeight = 0;  // from 0 on the horizon to 1 at the top of the picture
    float darkness = 0;   // how brightly windows and stars shine

    // The tint of what the lamps shine on.
    Color Floodlit() const { return engine::Lerp(tint, Color::Hex(0xfff0dc), 0.55f * darkness); }
};

// The colours and the lie of the land.
struct Terrain {
    Color far, near, course;
    float relief = 1;  // 0 is flat
    float sea = 0;     // 1 where open water takes the place of the far hills
    Color water = Color::Hex(0x3f9fcf);
};

Light Mix(const Light& a, const Light& b, float amount);
Terrain Mix(const Terrain& a, const Terrain& b, float amount);

namespace light {
extern const Light kDawn, kMorning, kNoon, kBlaze, kMist, kGolden, kSunset, kDusk, kNight;
}

enum class Air { Clear, Snow, Petals, Leaves, Fireflies, Aurora, Balloons };

// Where a track lies.
struct Place {
    std::string_view country;   // one of content/art/scenery/countries.py
    std::string_view landmark;  // one of content/art/landmarks/
    Light light;
    Terrain terrain;
    Air air = Air::Clear;
    bool afloat = false;  // the landmark stands in a bay
};

// In the order of their tracks.
std::span<const Place> PlacesOf(int mapPart);

}  // namespace scenes::scenery
