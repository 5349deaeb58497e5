/*
 * Paints a landscape from back to front, each layer covering the lower edge of the one behind it.
 * A stretch samples the land's curves at fixed steps of x, fills the bands between them with
 * colours that depend on x, and slips the figures in between by their depth. Noise and spacing are
 * numbered from the landscape's own origin, not from the stretch's left edge, so that separately
 * painted stretches fit together.
 */
#include "scenes/scenery/Landscape.h"

#include <array>
#include <cmath>

namespace scenes::scenery {
namespace {

using engine::Lerp;
using engine::Paint;
using engine::Painter;
using Curve = std::function<float(float x)>;
using Colouring = std::function<Color(float x)>;

constexpr float kStep = 20;  // between the points of a curve
constexpr Color kShade = Color::Hex(0x22305c), kSunlight = Color::Hex(0xfff6c0), kWhite = Color::Hex(0xfffdf6);

// From 0 to 1, and always the same for the same number.
float Noise(int number) {
    // Unsigned arithmetic wraps, so negative numbers are fine too. The last shift leaves 24 bits,
    // which a float holds exactly, so the result stays below 1.
    unsigned bits = unsigned(number) * 2654435761u;
    bits = (bits ^ bits >> 15) * 2246822519u;
    return float((bits ^ bits >> 13) >> 8) / (1 << 24);
}

Curve Level(float y) {
    return [y](float) { return y; };
}

// Paints the sky, the ground and the course between two x. Every point lies on a grid that all stretches share.
class Stretch {
public:
    Stretch(const Land& land, Painter& painter, float left)
        : land_(land), painter_(painter), left_(left), right_(left + painter.size().x) {}

    void Sky();
    void Sea();
    void Slopes();
    void Stripes();
    void Course();
    void Rail(const Curve& ground, float height);
    void Figures(std::span<const Figure> figures, Depth depth);

private:
    // Calls back with the number and the x of each multiple of `spacing` in or near the stretch.
    void Every(float spacing, float reach, const std::function<void(int, float)>& visit) const;
    std::vector<Vec2> Trace(const Curve& curve) const;
    void Fill(const Curve& upper, const Curve& lower, const Colouring& top, const Colouring& bottom, bool smooth);
    void Aurora();
    Color Lit(Color color, float x) const { return color * land_.LightAt(x).tint; }
    Color Ground(float x, float nearness) const;

    // Both are only referred to, so a stretch must not outlive the land or the painter it was
    // given.
    const Land& land_;
    Painter& painter_;
    float left_, right_;
};

void Stretch::Every(float spacing, float reach, const std::function<void(int, float)>& visit) const {
    // The ends are rounded outwards, so something that starts outside the stretch but reaches into
    // it is still visited, with the same number as in the neighbouring stretch.
    const int last = int(std::ceil((right_ + reach) / spacing));
    for (int i = int(std::floor((left_ - reach) / spacing)); i <= last; ++i) visit(i, float(i) * spacing);
}

std::vector<Vec2> Stretch::Trace(const Curve& curve) const {
    std::vector<Vec2> points;
    // One step of margin carries the curve past both edges. From 50 to 150, for example, the
    // points run from 20 to 180.
    Every(kStep, kStep, [&](int, float x) { points.push_back({x, curve(x)}); });
    return points;
}

void Stretch::Fill(const Curve& upper, const Curve& lower, const Colouring& top, const Colouring& bottom, bool smooth) {
    const std::vector<Vec2> above = Trace(upper), below = Trace(lower);
    // Tells the two edges apart by looking up the upper curve's point in the same column. The
    // comparison is exact: a point that isn't on the upper curve gets the bottom colour, and where
    // both curves meet the top colour wins. Both curves share their x values, so one column number
    // serves for both.
    const Paint paint([&](Vec2 point) {
        const auto column = std::size_t(engine::RoundToInt((point.x - above.front().x) / kStep));
        return point == above.at(column) ? top(point.x) : bottom(point.x);
    });
    smooth ? painter_.Band(above, below, paint) : painter_.Mesh(above, below, paint);
}

void Stretch::Sky() {
    const auto colour = [this](Color Light::*part) { return [=, this](float x) { return land_.LightAt(x).*part; }; };
    // The sky's main colour sits 45% of the way up from the horizon: at 871 for a horizon of 700.
    const Curve middle = Level(Lerp(land_.horizon, kHeight, 0.45f));
    Fill(Level(kHeight), middle, colour(&Light::zenith), colour(&Light::sky), false);
    Fill(middle, Level(land_.horizon - 4), colour(&Light::sky), colour(&Light::horizon), false);
    if (land_.PlaceAt(left_).air == Air::Aurora || land_.PlaceAt(right_).air == Air::Aurora) Aurora();
}

void Stretch::Aurora() {
    for (const float curtain : {0.0f, 1.0f}) {
        const Curve hem = [&](float x) {
            const float fold = std::sin(x / 210 + 2 * curtain) + 0.4f * std::sin(x / 83 + curtain);
            return Lerp(land_.horizon, kHeight, 0.42f + 0.22f * curtain + 0.09f * fold);
        };
        const Colouring glow = [&](float x) {
            // Judged at each x, so in a stretch that crosses a border the glow stays on the
            // aurora's side. It also needs a darkness above 0.66.
            const float night = land_.PlaceAt(x).air == Air::Aurora ? Ramp(0.66f, 1, land_.LightAt(x).darkness) : 0;
            const float rays = 0.42f + 0.14f * Noise(int(x)) + 0.2f * std::sin(x / 330 + 3 * curtain);
            return Color::Hex(curtain > 0 ? 0x78c8ff : 0x58f8b0, night * rays);
        };
        const Colouring clear = [](float) { return Color{0, 0, 0, 0}; };
        // The light fades out slowly over 150 above the hem and quickly over 16 below it.
        Fill([&](float x) { return hem(x) + 150; }, hem, clear, glow, false);
        Fill(
            hem, [&](float x) { return hem(x) - 16; }, glow, clear, false);
    }
}

void Stretch::Sea() {
    // Two below the crest, so that the farthest slope overlaps the water. Where that slope rises
    // above the horizon the shore is held there, and the sea has no height.
    const Curve shore = [this](float x) { return std::min(land_.Crest(0, x) - 2, land_.horizon); };
    const Paint water([this](Vec2 point) {
        const Light light = land_.LightAt(point.x);
        // By day the water keeps its own colour; the light's tint takes over as it gets darker.
        const Color deep = land_.TerrainAt(point.x).water * Lerp(kWhite, light.tint, light.darkness);
        return Lerp(deep, light.sky, 0.1f + 1.5f * land_.Nearness(point.y));
    });
    painter_.Mesh(Trace(Level(land_.horizon)), Trace(shore), water);
    Every(14, 60, [&](int i, float x) {
        // The product of two noises is mostly small, which crowds the glints near the horizon.
        // Those farther down are wider, and any that would fall on land are left out.
        const float out = Noise(i) * Noise(-i), y = land_.horizon * (0.99f - 0.36f * out);
        if (y > shore(x)) painter_.Ellipse({x, y}, {8 + 44 * out, 1}, land_.LightAt(x).horizon.WithAlpha(0.5f));
    });
    const Colouring surf = [this](float x) {
        return Lit(kWhite, x).WithAlpha(0.85f * Ramp(0.4f, 1, land_.TerrainAt(x).sea));
    };
    Fill([&](float x) { return shore(x) + 7 + 2 * std::sin(x / 31); }, shore, surf, surf, true);
}

Color Stretch::Ground(float x, float nearness) const {
    const Terrain terrain = land_.TerrainAt(x);
    const Light light = land_.LightAt(x);
    const Color ground = Lerp(terrain.far, terrain.near, std::min(nearness, 1.0f)) * light.tint;
    // Haze: ground at nearness 0 takes 30% of the sky's colours, and from 0.3 onwards none.
    return Lerp(ground, Lerp(light.horizon, light.sky, 0.5f), 0.3f * (1 - Ramp(0, 0.3f, nearness)));
}

void Stretch::Slopes() {
    for (int slope = 0; slope < Land::kSlopes; ++slope) {
        const float nearness = float(slope) / Land::kSlopes;
        const auto colour = [&](float x, float deeper) {
            const Color ground = Ground(x, nearness + deeper);
            if (slope > 0) return ground;
            // By the sea the farthest slope is the beach.
            const Terrain terrain = land_.TerrainAt(x);
            return Lerp(ground, Lit(Lerp(terrain.course, kWhite, 0.35f), x), terrain.sea);
        };
        const Curve crest = [&](float x) { return land_.Crest(slope, x); };
        const Curve foot = [&](float x) {
            // Reaches 2 below the next crest, so no gap shows between slopes. Where the next slope
            // rises above this one, the foot stays under this crest instead of crossing it. The
            // nearest slope runs down to the bottom edge.
            return slope + 1 < Land::kSlopes ? std::min(land_.Crest(slope + 1, x), crest(x)) - 2 : 0;
        };
        Fill(
            crest, foot, [&](float x) { return colour(x, 0); },
            [&](float x) { return Lerp(colour(x, 0.34f), Lit(kShade, x), 0.05f + 0.08f * nearness); }, true);
    }
}

void Stretch::Stripes() {
    const float middle = land_.width / 2;
    Every(150, 0, [&](int, float x) {
        const auto edge = [&](float from) {
            const Vec2 top{from, land_.courseY(from)};
            // The stripes fan out from the middle of the picture towards the viewer. With the
            // middle at 1280 and the course at 470, a stripe edge at 1430 reaches the bottom near
            // 1736. The course is painted later and covers the upper ends.
            return std::array{top, Vec2{middle + (from - middle) * (1 + top.y / 230), 0}};
        };
        painter_.Band(edge(x), edge(x + 75), kSunlight.WithAlpha(0.075f));
    });
}

void Stretch::Course() {
    // A share of 1 is the far edge of the course and -1 the near one; `more` is added in plain
    // units.
    const auto across = [this](float share, float more = 0) {
        return [=, this](float x) { return land_.courseY(x) + land_.courseHalfWidth(x) * share + more; };
    };
    const auto dirt = [this](Color towards, float amount) {
        return [=, this](float x) {
            return Lerp(land_.TerrainAt(x).course, towards, amount) * land_.LightAt(x).Floodlit();
        };
    };
    const auto shadow = [](float alpha) { return [=](float) { return kShade.WithAlpha(alpha); }; };
    constexpr Color kEarth = Color::Hex(0x70485a);

    // Each band covers part of the one before: a shadow on the grass, an earthen rim that shows 3
    // beyond the far edge and 7 below the near one, the track itself, and a paler strip along its
    // middle.
    Fill(across(-1, 1), across(-1, -22), shadow(0.28f), shadow(0), false);
    Fill(across(1, 3), across(-1, -7), dirt(kEarth, 0.3f), dirt(kEarth, 0.42f), true);
    Fill(across(1), across(-1), dirt(kEarth, 0.14f), dirt(kEarth, 0.06f), true);
    Fill(across(0.68f), across(-0.72f), dirt(kWhite, 0.02f), dirt(kWhite, 0.14f), true);
    // The marks of the harrow.
    Every(34, 140, [&](int i, float x) {
        const Curve lane = across(1.7f * Noise(i) - 0.85f);
        // A mark is at most 3 * 40 = 120 long, within the reach of 140, so one that begins left of
        // the stretch isn't cut off at its edge. Its points follow the lane, so it bends with the
        // course.
        const float length = 14 + 26 * Noise(-i);
        const auto point = [&](float along) { return Vec2{x + length * along, lane(x + length * along)}; };
        painter_.Line(std::array{point(0), point(1), point(2), point(3)}, 2.4f,
                      i % 2 ? kEarth.WithAlpha(0.11f) : Lit(kWhite, x).WithAlpha(0.25f));
    });
}

void Stretch::Rail(const Curve& ground, float height) {
    const Paint white([this](Vec2 point) { return kWhite * land_.LightAt(point.x).Floodlit(); });
    // Everything scales with the height: at 24 the rail is about 5.2 thick and its posts stand
    // 62.4 apart. The rail is drawn last, to cover the tops of the posts.
    const float thickness = height / 4.6f;
    painter_.Line(Trace([&](float x) { return ground(x) - thickness; }), thickness * 0.8f, kShade.WithAlpha(0.1f));
    Every(height * 2.6f, 10, [&](int, float x) {
        painter_.Line(std::array{Vec2{x, ground(x)}, Vec2{x, ground(x) + height}}, thickness * 0.85f,
                      Lit(Color::Hex(0xe8e8ec), x));
    });
    painter_.Line(Trace([&](float x) { return ground(x) + height - thickness * 0.4f; }), thickness,
                  kShade.WithAlpha(0.22f));
    painter_.Line(Trace([&](float x) { return ground(x) + height; }), thickness, white);
}

void Stretch::Figures(std::span<const Figure> figures, Depth depth) {
    for (const Figure& figure : figures) {
        if (figure.depth != depth) continue;
        // The scale may be negative for a mirrored figure, hence the absolute value. Half the
        // width on either side suits a sprite placed by its middle.
        const float reach = figure.sprite.size().x * std::abs(figure.stamp.scale.x) / 2 + 2;
        if (figure.stamp.at.x + reach < left_ || figure.stamp.at.x - reach > right_) continue;
        painter_.Draw(figure.sprite, figure.stamp);
        painter_.Draw(figure.lights,
                      {figure.stamp.at, figure.stamp.scale, figure.stamp.pivot, Color().WithAlpha(figure.glow)});
    }
}

}  // namespace

Landscape::Landscape(Stage&& stage) : land_(stage.land()), figures_(stage.Finish()) {}

void Landscape::Paint(Painter& painter, float left) const {
    // From here on everything is given in the landscape's own x. The offset is still set when this
    // returns.
    painter.SetOffset({-left, 0});
    Stretch stretch(land_, painter, left);
    stretch.Sky();
    stretch.Figures(figures_, Depth::Sky);
    stretch.Sea();
    stretch.Figures(figures_, Depth::Horizon);
    stretch.Slopes();
    if (mown) stretch.Stripes();
    stretch.Course();
    // These stand behind the far rail, so they must come before it; those before the course must
    // follow the near rail to hide it.
    stretch.Figures(figures_, Depth::BeyondCourse);
    stretch.Rail([this](float x) { return land_.CourseTop(x); }, land_.railHeight * 0.9f);
    stretch.Rail([this](float x) { return land_.CourseBottom(x) - 8; }, land_.railHeight);
    stretch.Figures(figures_, Depth::BeforeCourse);
    stretch.Figures(figures_, Depth::Air);
}

}  // namespace scenes::scenery
