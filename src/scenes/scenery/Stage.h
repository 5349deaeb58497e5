#pragma once

#include <map>
#include <random>
#include <string>

#include "engine/render/Painter.h"
#include "scenes/scenery/Land.h"

namespace scenes::scenery {

// From the back of the picture to its front.
enum class Depth { Sky, Horizon, BeyondCourse, BeforeCourse, Air };

// A sprite in its place.
struct Figure {
    Depth depth;
    engine::Sprite sprite;
    engine::Stamp stamp;
    engine::Sprite lights;  // its windows, after dark
    float glow = 0;
};

// Settles what stands where on a piece of land. The same land and seed give the same figures.
class Stage {
public:
    Stage(Land land, unsigned seed);

    const Land& land() const { return land_; }
    float Between(float low, float high);

    // The names of sprites, by the place at x. A slot is "stand", "tree1", "house2" and so on.
    std::string Local(std::string_view slot, float x) const;
    std::string Landmark(float x) const;

    // Stands a sprite on the ground, and keeps whatever is scattered later from hiding it.
    void Feature(const std::string& sprite, Vec2 foot, float scale);
    // Nothing is scattered over this.
    void KeepClear(Rect area);
    // Fills the free ground between two x with the local houses, fields, trees and animals.
    void Scatter(float left, float right);
    // Clouds, stars, far ranges, boats and whatever drifts in the air.
    void FillDistance(float left, float right);
    void Sun(float x);
    // Flags along the far rail, or lamps after dark.
    void LineCourse(float left, float right, float spacing);

    // All the figures, in the order of painting.
    std::vector<Figure> Finish();

private:
    struct Plot {
        Rect body;
        bool exclusive;  // if not, others may overlap it as long as they do not stand on the same spot
        engine::Sprite sprite;
    };

    void Stand(const std::string& sprite, Vec2 foot, float scale);
    void Float(Depth depth, std::string_view sprite, Vec2 centre, float scale, Color tint);
    bool IsFree(const Plot& plot) const;
    void TryToPlant(std::string_view slot, Vec2 foot, float size, bool exclusive);
    void RaiseRanges(float left, float right);
    void FillSky(float left, float right);
    void FillAir(float left, float right);

    Land land_;
    std::mt19937 random_;
    std::vector<Figure> figures_;
    std::multimap<float, Plot> plots_;  // by the x of their middle
    std::vector<Rect> clear_;
};

}  // namespace scenes::scenery
