/*
 * Works out the light, ground, hill heights and sizes of things at any point of a landscape. Light
 * and terrain fade from place to place around the borders, and the hills are built on that blended
 * terrain, so they too sink gradually towards a coast. Nothing here changes the land.
 */
#include "scenes/scenery/Land.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace scenes::scenery {
namespace {

constexpr float kBlendReach = 480;
constexpr float kBayHalfWidth = 250, kBayReach = 740;

// Heights are measured down from the horizon, as shares of the horizon's own height.
struct Slope {
    float drop, dropBySea, swell, wavelength;
};
constexpr std::array<Slope, Land::kSlopes> kSlopeShapes{{
    {-0.005f, 0.115f, 40, 1150},
    {0.070f, 0.145f, 44, 1420},
    {0.190f, 0.230f, 54, 1700},
    {0.430f, 0.430f, 64, 1900},
    {0.760f, 0.760f, 70, 1500},
}};

template <class Part>
Part Blended(const Land& land, Part Place::*part, float x) {
    // Only the first border not yet 480 behind x counts, so sorted borders at least 960 apart give
    // a smooth result. `places` needs one entry more than `borders`.
    const std::size_t i = std::ranges::lower_bound(land.borders, x - kBlendReach) - land.borders.begin();
    if (i == land.borders.size()) return land.places.back().*part;
    const float border = land.borders[i];
    return Mix(land.places.at(i).*part, land.places.at(i + 1).*part,
               Ramp(border - kBlendReach, border + kBlendReach, x));
}

}  // namespace

float Ramp(float from, float to, float value) {
    const float t = std::clamp((value - from) / (to - from), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

const Place& Land::PlaceAt(float x) const {
    return places.at(std::ranges::lower_bound(borders, x) - borders.begin());
}

Light Land::LightAt(float x) const {
    return Blended(*this, &Place::light, x);
}

Terrain Land::TerrainAt(float x) const {
    return Blended(*this, &Place::terrain, x);
}

float Land::Crest(int slope, float x) const {
    const Slope& shape = kSlopeShapes.at(slope);
    const Terrain terrain = TerrainAt(x);
    const float turn = 2 * engine::kPi * x / shape.wavelength + phase + 2.4f * float(slope);
    // The two weights add up to 0.5, so the wave stays between 0 and 1.
    const float wave = 0.5f + 0.34f * std::sin(turn) + 0.16f * std::sin(1.73f * turn + 1);
    const float swell = shape.swell * (0.25f + 0.75f * terrain.relief) * (1 - 0.4f * terrain.sea);
    // With a horizon of 640, the farthest slope starts from about 643 inland but from 566 by the
    // sea.
    float crest = horizon * (1 - engine::Lerp(shape.drop, shape.dropBySea, terrain.sea)) + swell * wave;
    for (const Vec2 bay : bays) {
        const float inside = 1 - Ramp(kBayHalfWidth, kBayReach, std::abs(x - bay.x));
        if (inside <= 0) continue;
        // The farthest slope's shore stays at least 16 above the course; each nearer slope lies 16
        // lower.
        const float shore = std::max(bay.y - 34, CourseTop(x) + 16) - 16 * float(slope);
        crest = std::min(crest, engine::Lerp(crest, shore, inside));
    }
    return crest;
}

float Land::Nearness(float y) const {
    return std::clamp(1 - y / horizon, 0.0f, 1.0f);
}

float Land::ScaleAt(float y) const {
    return 0.26f + 1.05f * std::pow(Nearness(y), 0.75f);
}

}  // namespace scenes::scenery
