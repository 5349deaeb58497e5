// The pictures behind the races and the title: each a view of one place.

#include <array>
#include <cmath>
#include <stdexcept>

#include "scenes/scenery/Landscape.h"
#include "scenes/scenery/Scenery.h"

namespace scenes::scenery {
namespace {

using engine::Paint;
using engine::Painter;
using engine::Sprite;

constexpr Vec2 kSize{2560, kHeight};
constexpr float kMiddle = kSize.x / 2;
constexpr Rect kBoard{{kMiddle - 560, 0}, {kMiddle + 560, kHeight}};

// Something that a view is built around: the landmark, a slot of the country's, or a sprite by its full name.
struct Subject {
    std::string_view what;
    Vec2 foot;  // x from the middle
    float scale;
};

// The course's height is level + tilt * t + bow * t * t + wind * sin(4 t), where t runs from -1 to 1 across the
// picture.
struct Sweep {
    float level, tilt, bow, wind, halfWidth;
};

struct View {
    float horizon;
    Sweep course;
    const Light* hour;  // leans the place's own light towards this
    float lean;
    bool mown;
    float sunX;
    std::vector<Subject> subjects;  // the landmark first
};

// A day at the races, from the early gallops to the last finish.
// clang-format off
const std::array<View, 6> kViews{{
    {640, {470, 0, 0, 0, 34}, &light::kNoon, 0, true, 760,
     {{"landmark", {-690, 530}, 0.8f}, {"stand", {760, 528}, 0.9f}, {"bush", {-830, 230}, 1.3f}, {"prop1", {830, 270}, 1.1f}}},
    {720, {560, 0, -330, 0, 40}, &light::kDawn, 0.7f, true, -700,
     {{"landmark", {720, 570}, 0.72f}, {"scenery/starting_gate", {-760, 500}, 0.9f}, {"house1", {-1060, 560}, 0.9f}}},
    {520, {340, 50, 0, 0, 44}, &light::kMorning, 0.5f, false, 740,
     {{"landmark", {-680, 400}, 1}, {"tree1", {850, 200}, 1.6f}, {"house2", {720, 470}, 0.8f}, {"tree2", {1090, 150}, 1.5f}}},
    {810, {470, -60, 0, 90, 40}, &light::kBlaze, 0.45f, false, -820,
     {{"landmark", {770, 600}, 0.6f}, {"stand", {-790, 640}, 0.6f}, {"patch1", {-800, 270}, 1}, {"patch2", {850, 210}, 0.95f}}},
    {610, {300, 0, 200, 0, 52}, &light::kGolden, 0.8f, false, 640,
     {{"landmark", {-730, 505}, 0.86f}, {"house1", {800, 480}, 1.15f}, {"tree3", {1010, 520}, 1.1f}, {"prop2", {-840, 190}, 1.25f}}},
    {580, {350, -30, 0, 0, 62}, &light::kSunset, 0.85f, true, -560,
     {{"landmark", {740, 480}, 0.84f}, {"stand", {-800, 456}, 1.1f}, {"scenery/winning_post", {850, 210}, 1.25f}}},
}};

const View kTitleView{610, {310, 0, 50, 0, 104}, &light::kMorning, 0.5f, true, 820,
     {{"landmark", {-640, 478}, 0.95f}, {"stand", {660, 474}, 1.12f}, {"scenery/winning_post", {330, 424}, 0.95f},
      {"house2", {1110, 500}, 1}, {"tree1", {-1130, 490}, 1.3f}, {"bush", {-860, 70}, 1.6f}, {"bush", {900, 60}, 1.7f},
      {"tuft", {-620, 70}, 1.5f}, {"tuft", {660, 100}, 1.4f}}};
// clang-format on

Vec2 FootOf(const Subject& subject, float side) {
    return {kMiddle + side * subject.foot.x, subject.foot.y};
}

Land LandOf(Place place, const View& view, float side, int seed) {
    // Night stays night, whatever the hour of the view.
    place.light = Mix(place.light, *view.hour, view.lean * (1 - 0.8f * place.light.darkness));
    const Sweep sweep = view.course;
    const auto courseY = [=](float x) {
        const float t = side * (x - kMiddle) / kMiddle;
        return sweep.level + sweep.tilt * t + sweep.bow * t * t + sweep.wind * std::sin(4 * t);
    };
    std::vector<Vec2> bays;
    if (place.afloat) bays.push_back(FootOf(view.subjects.front(), side));
    return {.places = {place},
            .bays = bays,
            .width = kSize.x,
            .horizon = view.horizon,
            .phase = float(seed),
            .courseY = courseY,
            .courseHalfWidth = [=](float x) { return sweep.halfWidth * (1 + (sweep.level - courseY(x)) / 400); },
            .railHeight = 14 + sweep.halfWidth / 5};
}

// `side` is -1 to have the view's left and right change places.
Landscape ViewOf(const Place& place, const View& view, float side, int seed) {
    Stage stage(LandOf(place, view, side, seed), seed);
    for (const Subject& subject : view.subjects) {
        const std::string_view what = subject.what;
        const std::string sprite = what == "landmark"             ? stage.Landmark(0)
                                   : what.starts_with("scenery/") ? std::string(what)
                                                                  : stage.Local(what, 0);
        const Vec2 foot = FootOf(subject, side);
        const bool flooded = foot.y > stage.land().Crest(0, foot.x);
        if (!flooded || what == "landmark") stage.Feature(sprite, foot, subject.scale);
    }
    stage.KeepClear({kBoard.min, {kBoard.max.x, view.horizon * 0.88f}});
    stage.Sun(kMiddle + side * view.sunX);
    stage.LineCourse(90, kSize.x, 340);
    stage.Scatter(0, kSize.x);
    stage.FillDistance(-100, kSize.x + 100);

    Landscape landscape(std::move(stage));
    landscape.mown = view.mown;
    return landscape;
}

// Draws what lies behind the board towards the tone of the sky or the ground around it. Pale ground is darkened, so
// that white cards stand out on snow as on turf.
void Veil(Painter& painter, const Land& land) {
    const Light light = land.LightAt(kMiddle);
    const Color ground = engine::Lerp(land.TerrainAt(kMiddle).near * light.tint, Color::Hex(0x24508c),
                                      0.2f + 0.4f * Ramp(0.6f, 0.9f, land.TerrainAt(kMiddle).near.b));
    const std::array<std::pair<float, Color>, 5> tones{{{0, ground},
                                                        {land.horizon - 120, ground},
                                                        {land.horizon + 60, light.sky},
                                                        {engine::Lerp(land.horizon, kHeight, 0.45f), light.sky},
                                                        {kHeight, light.zenith}}};
    constexpr float kColumn = 100, kReach = 900;
    for (std::size_t row = 1; row < tones.size(); ++row) {
        const auto [bottom, top] = std::pair(tones[row - 1], tones[row]);
        const Paint tone = Paint::Vertical(bottom.first, bottom.second, top.first, top.second);
        const Paint veil(
            [&](Vec2 p) { return tone(p).WithAlpha(0.33f * (1 - Ramp(400, kReach, std::abs(p.x - kMiddle)))); });
        for (float x = kMiddle - kReach; x < kMiddle + kReach; x += kColumn)
            painter.Box({{x, bottom.first}, {x + kColumn, top.first}}, veil);
    }
}

}  // namespace

int RaceBackdropCount(int mapPart) {
    return int(PlacesOf(mapPart).size() * kViews.size());
}

Sprite RaceBackdrop(int mapPart, int backgroundID) {
    if (backgroundID < 0 || backgroundID >= RaceBackdropCount(mapPart))
        throw std::out_of_range("No backdrop " + std::to_string(backgroundID) + " on map part " +
                                std::to_string(mapPart));
    return Sprite::Painted(kSize, [=](Painter& painter) {
        const std::size_t track = backgroundID / kViews.size();
        const Place& place = PlacesOf(mapPart)[track];
        const Landscape landscape =
            ViewOf(place, kViews.at(backgroundID % kViews.size()), track % 2 ? -1 : 1, 100 * mapPart + backgroundID);
        landscape.Paint(painter, 0);
        Veil(painter, landscape.land());
    });
}

// Always the same one, so that the window can paint it while it opens.
Sprite TitleBackdrop() {
    static const Sprite backdrop = Sprite::Painted(kSize, [](Painter& painter) {
        Place home = PlacesOf(0).front();
        home.air = Air::Balloons;
        ViewOf(home, kTitleView, 1, 7).Paint(painter, 0);
    });
    return backdrop;
}

}  // namespace scenes::scenery
