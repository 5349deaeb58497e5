/*
 * Turns a piece of land into a sorted list of figures to paint. Feature puts down the large things
 * and records the ground they take; LineCourse and Scatter then ask IsFree before they add
 * anything, so features and clear areas have to be settled first. FillDistance and Sun add what
 * floats or lies far off, without asking for room. Random choices draw from one generator, so a
 * change in the order or number of draws changes what follows. Finish sorts the figures and hands
 * them over, which ends the use of the stage.
 */
#include "scenes/scenery/Stage.h"

#include <algorithm>

#include <fmt/core.h>

namespace scenes::scenery {
namespace {

using engine::Sprite;

constexpr float kFootRoom = 20;         // what each drawing leaves under its ground line
constexpr float kNeighbourhood = 1100;  // wider than any plot; no house, field or animal is repeated within it

// What is scattered, largest first. `tries` is for each 1000 units of land; most tries of the large things find no
// room.
struct Planting {
    std::string_view slot;
    // Scatter asks only whether this is 0, in which case the slot has no number. How many pictures
    // it chooses from follows from `exclusive`: two if set, three if not.
    int variants;
    float tries, size;
    // 0 is on the horizon and 1 at the bottom of the picture, so 0.16 puts a foot at 84% of the
    // horizon's height, and -0.02 slightly above it.
    float farthest, nearest;  // as Land::Nearness
    bool exclusive;
    // How many are tried in a row from one starting point. Seven tries in groups of three make up
    // to 21 trees for each 1000 units.
    int group;
};
// clang-format off
constexpr Planting kPlantings[] = {
    {"patch", 2, 3.2f, 0.82f, 0.64f, 0.82f, true, 1},
    {"house", 2, 3,  1.2f, 0.16f, 0.32f, true, 1},
    {"patch", 2, 4, 1, 0.13f, 0.36f, true, 1},
    {"prop", 2, 6, 0.92f, 0.20f, 0.82f, true, 1},
    {"house", 2, 0.8f, 0.8f, 0.01f, 0.10f, true, 1},
    {"tree", 3, 4, 0.8f, -0.02f, 0.10f, false, 4},
    {"tree", 3, 7, 1.1f, 0.12f, 0.38f, false, 3},
    {"tree", 3, 7, 0.74f, 0.70f, 0.88f, false, 2},
    {"bush", 0, 5, 0.74f, 0.16f, 0.88f, false, 2},
    {"tuft", 0, 11, 0.68f, 0.28f, 0.92f, false, 2},
};
// clang-format on

struct Drift {
    Air air;
    Color color;
    float count;  // for each 1000 units
    Vec2 scale;
    float ceiling;
};
// An air without a row here gets no specks. Balloons come from FillSky.
constexpr Drift kDrifts[] = {
    {Air::Snow, Color::Hex(0xffffff, 0.9f), 110, {0.42f, 0.42f}, kHeight},
    {Air::Petals, Color::Hex(0xffdce8, 0.9f), 30, {0.55f, 0.3f}, 900},
    {Air::Leaves, Color::Hex(0xe88434, 0.9f), 20, {0.7f, 0.32f}, 860},
    {Air::Fireflies, Color::Hex(0xfff4a0, 0.9f), 28, {0.34f, 0.34f}, 620},
};

// The part of a sprite that is mostly drawing.
Rect BodyOf(const Sprite& sprite, Vec2 foot, float scale) {
    const Vec2 size = (sprite.size() - Vec2{0, kFootRoom}) * scale;
    // A drawing of 200 by 220 at scale 1 loses the foot room and gets a body 168 wide, from 6
    // below the foot to 160 above it. The margins at the sides and top may overlap others.
    return {foot - Vec2{size.x * 0.42f, 6}, foot + Vec2{size.x * 0.42f, size.y * 0.8f}};
}

// Windows are lit or dark; half lit, they only look dirty.
float GlowAt(const Light& light) {
    return Ramp(0.45f, 0.65f, light.darkness);
}

// An empty sprite means no lights, either because it is too bright or because no "lit_" twin of
// the picture exists.
Sprite LightsOf(const std::string& name, const Light& light) {
    return GlowAt(light) > 0 && Sprite::Exists("lit_" + name) ? Sprite::Named("lit_" + name) : Sprite();
}

// Rounds to the nearest, so a short stretch may get none: 0.8 for each 1000 over 600 units is
// 0.48, hence 0.
int CountFor(float perThousand, float left, float right) {
    return engine::RoundToInt(perThousand * (right - left) / 1000);
}

}  // namespace

Stage::Stage(Land land, unsigned seed) : land_(std::move(land)), random_(seed) {}

// Drops the low 8 of 32 random bits, since a float holds 24 bits exactly. The fraction runs from 0
// to just under 1.
float Stage::Between(float low, float high) {
    // The standard's distributions differ from one library to the next; its engines do not.
    return engine::Lerp(low, high, float(random_() >> 8) / (1 << 24));
}

std::string Stage::Local(std::string_view slot, float x) const {
    return fmt::format("country_{}/{}", land_.PlaceAt(x).country, slot);
}

std::string Stage::Landmark(float x) const {
    return fmt::format("landmark_{}/picture", land_.PlaceAt(x).landmark);
}

// Adds exactly one figure, which callers then adjust through figures_.back(). It neither checks
// for room nor records a plot; that is left to the caller.
void Stage::Stand(const std::string& name, Vec2 foot, float scale) {
    const Light light = land_.LightAt(foot.x);
    const Sprite sprite = Sprite::Named(name);
    // Strongest on the horizon, at 0.34, and gone at a nearness of 0.24.
    const float haze = 0.34f * (1 - Ramp(0, 0.24f, land_.Nearness(foot.y)));

    // A higher foot is farther away. The pivot lies on the ground line inside the drawing, so the
    // foot stays in place at any scale.
    figures_.push_back({foot.y > land_.courseY(foot.x) ? Depth::BeyondCourse : Depth::BeforeCourse,
                        sprite,
                        {.at = foot,
                         .scale = {scale, scale},
                         .pivot = {0.5f, kFootRoom / sprite.size().y},
                         .tint = light.tint,
                         .haze = engine::Lerp(light.horizon, light.sky, 0.5f).WithAlpha(haze)},
                        LightsOf(name, light),
                        GlowAt(light)});
}

void Stage::Float(Depth depth, std::string_view sprite, Vec2 centre, float scale, Color tint) {
    figures_.push_back({.depth = depth,
                        .sprite = Sprite::Named(fmt::format("scenery/{}", sprite)),
                        .stamp = {.at = centre, .scale = {scale, scale}, .pivot = {0.5f, 0.5f}, .tint = tint}});
}

// Takes its ground without asking IsFree, so features are not kept apart from one another. Being
// exclusive, the plot later turns away trees that would stand in front of it.
void Stage::Feature(const std::string& sprite, Vec2 foot, float scale) {
    Stand(sprite, foot, scale);
    figures_.back().stamp.tint = land_.LightAt(foot.x).Floodlit();
    plots_.emplace(foot.x, Plot{BodyOf(figures_.back().sprite, foot, scale), true, figures_.back().sprite});
}

void Stage::KeepClear(Rect area) {
    clear_.push_back(area);
}

bool Stage::IsFree(const Plot& plot) const {
    const Rect& body = plot.body;
    // The course and the shore curve, so the body is tested at both ends and in the middle. It has
    // to lie wholly beyond the course or wholly before it, with its foot at least 10 below the
    // shore.
    for (const float x : {body.min.x, body.centre().x, body.max.x}) {
        const bool offCourse = body.min.y > land_.CourseTop(x) + 14 || body.max.y < land_.CourseBottom(x) - 16;
        const float shore = land_.Crest(land_.TerrainAt(x).sea > 0.1f ? 1 : 0, x);
        if (!offCourse || body.min.y > shore - 10) return false;
    }
    if (std::ranges::any_of(clear_, [&](const Rect& area) { return area.Overlaps(body); })) return false;

    const auto collides = [&](const auto& entry) {
        const Rect& other = entry.second.body;
        // Comes before the overlap test, because a repeated house counts as a collision even when
        // the two are far from touching.
        if (plot.exclusive && entry.second.sprite == plot.sprite) return true;
        if (!other.Overlaps(body)) return false;
        const Vec2 apart{std::abs(other.centre().x - body.centre().x), body.min.y - other.min.y};
        // A tree may overlap a house or landmark only from behind: with a body 200 high, it has to
        // start at least 180 above the other's lower edge.
        if (entry.second.exclusive) return plot.exclusive || apart.y < other.height() * 0.9f;
        // Two trees may overlap unless they nearly share a spot. With bodies 100 wide and 150
        // high, that means less than 40 apart sideways and less than 60 in height.
        return apart.x < (other.width() + body.width()) * 0.2f && std::abs(apart.y) < body.height() * 0.4f;
    };
    const float x = body.centre().x;
    // Plots are sorted by x, so this looks at the neighbours within 1100 units on either side and
    // skips the rest.
    return std::none_of(plots_.lower_bound(x - kNeighbourhood), plots_.upper_bound(x + kNeighbourhood), collides);
}

void Stage::TryToPlant(std::string_view slot, Vec2 foot, float size, bool exclusive) {
    // Near a border the two countries mingle.
    const std::string sprite = Local(slot, foot.x + Between(-120, 120));
    const float scale = size * land_.ScaleAt(foot.y) * Between(0.85f, 1.1f);
    const Plot plot{BodyOf(Sprite::Named(sprite), foot, scale), exclusive, Sprite::Named(sprite)};
    // A refused try has already used up two random numbers, so whatever blocks it also shifts the
    // draws that follow less than a success would for a prop.
    if (!IsFree(plot)) return;
    Stand(sprite, foot, scale);
    // Mirrors about half of the props. The pivot is in the middle, so the recorded body still
    // fits.
    if (slot.starts_with("prop") && Between(0, 1) < 0.5f) figures_.back().stamp.scale.x = -scale;
    plots_.emplace(foot.x, plot);
}

void Stage::Scatter(float left, float right) {
    for (const Planting& planting : kPlantings) {
        const int tries = CountFor(planting.tries, left, right);
        for (int i = 0; i < tries; ++i) {
            // Each try gets its own slice of the land, which spreads them evenly: of 8 tries over
            // 1000 units, number 3 falls between 375 and 500. With no tries the loop is skipped,
            // so nothing is divided by zero.
            Vec2 foot{engine::Lerp(left, right, (float(i) + Between(0, 1)) / float(tries)),
                      land_.horizon * (1 - Between(planting.farthest, planting.nearest))};
            for (int member = 0; member < planting.group; ++member) {
                // Exclusive things alternate between two pictures, which helps them past the ban
                // on repeats nearby. For the others the first picture comes up about half the
                // time, since both 0 and 3 lead to it.
                const int variant = planting.exclusive ? i % 2 : int(Between(0, 4)) % 3;
                const std::string number = planting.variants > 0 ? std::to_string(variant + 1) : "";
                TryToPlant(std::string(planting.slot) + number, foot, planting.size, planting.exclusive);
                // The group moves on to the right even if this member found no room. Steps shrink
                // with distance.
                foot = foot + Vec2{Between(50, 100), Between(-22, 22)} * land_.ScaleAt(foot.y);
            }
        }
    }
}

void Stage::LineCourse(float left, float right, float spacing) {
    for (float x = left; x < right; x += spacing) {
        const Vec2 foot{x, land_.CourseTop(x) + 12};
        const float scale = land_.railHeight / 32;
        const bool dark = land_.LightAt(x).darkness > 0.5f;
        // Tests a narrow strip above the foot, starting 22 beyond the course edge and so clear of
        // the 14 that IsFree demands. No plot is recorded for the flag itself.
        if (!IsFree({{foot + Vec2{-10, 10}, foot + Vec2{10, 60}}, false})) continue;
        Stand(dark ? "scenery/lamp" : "scenery/pennant", foot, scale);
        // In the Air layer, so the glow is painted over the lamp and whatever stands near it.
        if (dark) Float(Depth::Air, "glow", foot + Vec2{0, 106 * scale}, 0.6f * scale, Color::Hex(0xffd878, 0.7f));
    }
}

void Stage::Sun(float x) {
    const Light light = land_.LightAt(x);
    const Vec2 centre{x, engine::Lerp(land_.horizon, kHeight, light.sunHeight)};
    const bool moon = light.darkness > 0.6f;
    // The glow is added before the disc, and Finish keeps that order within the sky. Clouds added
    // later by FillSky pass in front of both.
    Float(Depth::Sky, "glow", centre, moon ? 2.2f : 4.6f, Color::Hex(0xfff4cc, moon ? 0.35f : 0.8f));
    // A low sun is drawn larger: 1.34 at a height of 0.26, but 0.86 at 0.74.
    Float(Depth::Sky, moon ? "moon" : "sun", centre, moon ? 0.9f : 1.6f - light.sunHeight, Color::Hex(0xfffae0));
}

void Stage::FillDistance(float left, float right) {
    FillSky(left, right);
    RaiseRanges(left, right);
    FillAir(left, right);
}

void Stage::FillSky(float left, float right) {
    const auto height = [&](float low, float high) { return engine::Lerp(land_.horizon, kHeight, Between(low, high)); };
    for (int i = CountFor(70, left, right); i > 0; --i) {
        const Vec2 at{Between(left, right), height(0.35f, 1)};
        // Stars are drawn for by day as well, and dropped when too faint to see.
        const float shine = Ramp(0.5f, 1, land_.LightAt(at.x).darkness) * Between(0.4f, 1);
        if (shine > 0.05f) Float(Depth::Sky, "speck", at, Between(0.14f, 0.3f), Color::Hex(0xfff8e0, shine));
    }
    for (float x = left + Between(0, 300); x < right; x += Between(330, 620)) {
        const Light light = land_.LightAt(x);
        // Under a low sun or in the dark, mostly the third shape, which is also painted thinner.
        const int shape =
            light.sunHeight < 0.4f || light.darkness > 0.5f ? int(Between(2.7f, 4)) : int(Between(1, 3.6f));
        const Vec2 at{x, height(0.45f, 0.9f)};
        Float(Depth::Sky, fmt::format("cloud{}", shape), at, Between(0.6f, 1.05f),
              light.cloud.WithAlpha(shape == 3 ? 0.55f : 0.92f));
    }
    for (float x = left + Between(200, 700); x < right; x += Between(500, 900)) {
        const Light light = land_.LightAt(x);
        const Vec2 at{x, height(0.5f, 0.8f)};
        // Places with balloons fill each of these gaps with one; elsewhere about two in five get
        // birds, by day only.
        if (land_.PlaceAt(x).air == Air::Balloons) {
            Float(Depth::Sky, "balloon", at, Between(0.55f, 1), light.tint);
        } else if (Between(0, 1) < 0.4f && light.darkness < 0.5f) {
            Float(Depth::Sky, "birds", at, 0.7f, Color::Hex(0x3c4c6c, 0.55f));
        }
    }
}

void Stage::RaiseRanges(float left, float right) {
    struct Row {
        float scale, haze, spacing;
    };
    // The far row comes first and so is painted behind the near one. It is smaller, hazier and
    // more closely set.
    for (const Row row : {Row{0.66f, 0.58f, 620}, Row{0.96f, 0.14f, 1150}}) {
        for (float x = left + Between(0, 0.5f) * row.spacing; x < right;) {
            const Light light = land_.LightAt(x);
            const float sea = land_.TerrainAt(x).sea;
            const float scale = row.scale * Between(0.8f, 1.1f) * (1 - 0.25f * sea);
            figures_.push_back({.depth = Depth::Horizon,
                                .sprite = Sprite::Named(Local("range", x)),
                                .stamp = {.at = {x, land_.horizon - 3},
                                          .scale = {scale * Between(1, 1.2f), scale},
                                          .tint = light.tint,
                                          .haze = engine::Lerp(light.horizon, light.sky, 0.6f).WithAlpha(row.haze)},
                                .lights = LightsOf(Local("range", x), light),
                                .glow = GlowAt(light) * (1 - row.haze)});
            // Open water a little more than doubles the gaps: at a sea of 1 the far row goes from
            // about 620 to 1302.
            x += row.spacing * Between(0.8f, 1.2f) * (1 + 1.1f * sea);
        }
    }
    for (float x = left + Between(100, 400); x < right; x += Between(300, 700)) {
        // The limit of 0.99 keeps boats out of the stretch where a coast blends into dry land.
        if (land_.TerrainAt(x).sea < 0.99f || land_.PlaceAt(x).air == Air::Snow) continue;
        const float out = Between(0, 1);
        // The farther out, the higher and smaller: the scale falls from 0.58 to 0.32.
        const Vec2 at{x, land_.horizon * (0.97f + 0.03f * out)};
        Float(Depth::Horizon, "sailboat", at, 0.58f - 0.26f * out, land_.LightAt(x).tint);
    }
}

void Stage::FillAir(float left, float right) {
    for (const Drift& drift : kDrifts) {
        for (int i = CountFor(drift.count, left, right); i > 0; --i) {
            const Vec2 at{Between(left, right), Between(100, drift.ceiling)};
            // Looks up the air at a point up to 300 to either side, so the specks thin out across
            // a border instead of stopping at a line.
            if (land_.PlaceAt(at.x + Between(-300, 300)).air != drift.air) continue;
            Float(Depth::Air, "speck", at, 1, drift.color);
            figures_.back().stamp.scale = drift.scale * Between(0.6f, 1.2f);
            figures_.back().stamp.angle = Between(-60, 60);
        }
    }
}

std::vector<Figure> Stage::Finish() {
    // Standing figures go from the highest foot to the lowest, so a tree at 500 is painted before
    // one at 300 and may be covered by it. The others share the key 0 and keep the order in which
    // they were added.
    std::ranges::stable_sort(figures_, {}, [](const Figure& figure) {
        const bool standing = figure.depth == Depth::BeyondCourse || figure.depth == Depth::BeforeCourse;
        return std::pair(figure.depth, standing ? -figure.stamp.at.y : 0);
    });
    return std::move(figures_);
}

}  // namespace scenes::scenery
