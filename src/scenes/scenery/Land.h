#pragma once

#include <functional>
#include <vector>

#include "scenes/scenery/Places.h"

namespace scenes::scenery {

constexpr float kHeight = 1080;

// Eases from 0 to 1 as the value goes from `from` to `to`.
float Ramp(float from, float to, float value);

// The shape and colours of a picture, as functions of x, so that any stretch of it can be painted by itself and meet
// its neighbours. The origin is at the bottom left.
struct Land {
    static constexpr int kSlopes = 5;

    std::vector<Place> places;   // from left to right; each fades into the next
    std::vector<float> borders;  // between them
    std::vector<Vec2> bays;      // the sea comes in to surround each of these points
    float width = 0;
    float horizon = 700;
    float phase = 0;  // shifts the hills
    std::function<float(float x)> courseY, courseHalfWidth;
    float railHeight = 24;

    const Place& PlaceAt(float x) const;
    Light LightAt(float x) const;
    Terrain TerrainAt(float x) const;

    // The upper edge of one of the slopes that lie one before the other, 0 being the farthest.
    float Crest(int slope, float x) const;
    float CourseTop(float x) const { return courseY(x) + courseHalfWidth(x); }
    float CourseBottom(float x) const { return courseY(x) - courseHalfWidth(x); }
    // From 0 on the horizon to 1 at the bottom edge.
    float Nearness(float y) const;
    // How large things are that stand at this height.
    float ScaleAt(float y) const;
};

}  // namespace scenes::scenery
