// The map: one course that winds through all the places of a map part.

#include <algorithm>
#include <array>
#include <cmath>

#include "scenes/kit/Kit.h"
#include "scenes/scenery/Landscape.h"
#include "scenes/scenery/Scenery.h"

namespace scenes::scenery {
namespace {

// The positions on the map derive from these. With 18 dots set 190 apart, kFinish comes to 3230
// and kTrackLength to 3850, which leaves 620 units between the last dot of one track and the first
// dot of the next.
constexpr int kDotsPerTrack = 18;
constexpr float kDotSpacing = 190;
constexpr float kFinish = kDotSpacing * (kDotsPerTrack - 1);  // from a track's first dot to its last
constexpr float kTrackLength = kFinish + 620;
constexpr float kMargin = 720;  // before the first dot and after the last
constexpr float kSignDistance = 380;
constexpr float kCourseHalfWidth = 74;
constexpr float kBuildingLine = 480;  // where landmarks and grandstands stand
constexpr float kTileWidth = 480;
constexpr float kTileOverlap = 4;  // so that no gap opens between tiles at any scroll position

// The shape of one track, with x from its first dot. The course dips where the landmark and the grandstand need room.
struct Route {
    // These have to ascend in x and stay between the borders at -310 and 3540, because LandOf
    // joins them into one list that is searched by x.
    std::array<Vec2, 5> bends;
    float landmark, stand;
};
constexpr float kHeightBetweenTracks = 400;
constexpr Route kRoutes[] = {
    {{{{620, 272}, {1400, 470}, {1950, 400}, {2300, 430}, {2900, 320}}}, 640, 2880},
    {{{{150, 440}, {900, 276}, {1600, 455}, {2050, 480}, {2800, 300}}}, 900, 2780},
    {{{{480, 280}, {1150, 450}, {1700, 320}, {2300, 475}, {2950, 330}}}, 500, 2920},
    {{{{300, 465}, {1080, 270}, {1500, 300}, {2150, 470}, {2850, 315}}}, 1180, 2850},
    {{{{700, 270}, {1350, 440}, {1800, 485}, {2550, 300}, {2900, 320}}}, 700, 2760},
};

// Part 1 begins at route 3 and part 2 at route 1 (6 % 5), so the parts open differently. Within a
// part the routes come round again after five tracks.
const Route& RouteOf(int mapPart, int track) {
    return kRoutes[(mapPart * 3 + track) % std::ssize(kRoutes)];
}

float StartOf(int track) {
    return kMargin + kTrackLength * float(track);
}

// The middle of the 620 units between two tracks, so 310 before the first dot of `track`.
float BorderBefore(int track) {
    return StartOf(track) - (kTrackLength - kFinish) / 2;
}

Land LandOf(int mapPart) {
    const auto places = PlacesOf(mapPart);
    const int tracks = int(places.size());
    Land land{.places = {places.begin(), places.end()},
              .width = StartOf(tracks - 1) + kFinish + kMargin,
              .phase = float(mapPart)};

    // The first bend lies left of the picture and the last on its right edge, so that any x inside
    // the picture has a bend on both sides.
    std::vector<Vec2> bends{{-kMargin, kHeightBetweenTracks - 70}};
    for (int track = 0; track < tracks; ++track) {
        if (track > 0) land.borders.push_back(BorderBefore(track));
        if (places[track].afloat)
            land.bays.push_back({StartOf(track) + RouteOf(mapPart, track).landmark, kBuildingLine});
        bends.push_back({BorderBefore(track), kHeightBetweenTracks});
        for (const Vec2 bend : RouteOf(mapPart, track).bends) bends.push_back(bend + Vec2{StartOf(track), 0});
    }
    bends.push_back({land.width, kHeightBetweenTracks});

    // Holds its own copy of the bends, since it outlives this call. The search leaves out the
    // first and the last bend, so `next` can be read and has a predecessor even where x lies
    // beyond either end.
    land.courseY = [bends](float x) {
        const auto next = std::ranges::upper_bound(bends.begin() + 1, bends.end() - 1, x, {}, &Vec2::x);
        return engine::Lerp(next[-1].y, next->y, Ramp(next[-1].x, next->x, x));
    };
    land.courseHalfWidth = [](float) { return kCourseHalfWidth; };
    return land;
}

void StageTrack(Stage& stage, const Route& route, float start) {
    const auto beside = [&](float x, float back) { return Vec2{start + x, stage.land().CourseTop(start + x) + back}; };
    stage.Feature(stage.Landmark(start), {start + route.landmark, kBuildingLine}, 0.98f);
    stage.Feature(stage.Local("stand", start), {start + route.stand, kBuildingLine}, 0.95f);
    stage.Feature("scenery/starting_gate", beside(-170, 6), 0.8f);
    stage.Feature("scenery/winning_post", beside(kFinish + 140, 6), 0.9f);
    stage.Sun(start + route.landmark + 820);
}

Landscape LandscapeOf(int mapPart) {
    // The seed depends on the part alone, so a part looks the same whenever it is built. The
    // features go first because Feature takes its ground without asking, while LineCourse and
    // Scatter give way to what already stands.
    Stage stage(LandOf(mapPart), 100 + mapPart);
    const float width = stage.land().width;
    for (int track = 0; track < std::ssize(stage.land().places); ++track)
        StageTrack(stage, RouteOf(mapPart, track), StartOf(track));
    // Starts at 247 and steps by three dots, so on the first track the flags fall about halfway
    // between dots: 817 lies between 720 and 910.
    stage.LineCourse(kDotSpacing * 1.3f, width, kDotSpacing * 3);
    stage.Scatter(0, width);
    // Comes after the flags, which would otherwise find much of their ground taken by trees.
    stage.FillDistance(-200, width + 200);
    return Landscape(std::move(stage));
}

}  // namespace

MapLayout LayOutMap(int mapPart) {
    const Land land = LandOf(mapPart);
    const auto onCourse = [&](float x) { return Vec2{x, land.courseY(x) - kHeight / 2}; };
    MapLayout layout{.width = land.width,
                     .previousSign = onCourse(kMargin - kSignDistance),
                     .nextSign = onCourse(land.width - kMargin + kSignDistance)};
    for (int track = 0; track < std::ssize(land.places); ++track) {
        // Dots are stored track after track, so dot 4 of track 2 has the index 2 * 18 + 4 = 40.
        for (int dot = 0; dot < kDotsPerTrack; ++dot)
            layout.dots.push_back(onCourse(StartOf(track) + kDotSpacing * float(dot)));
    }
    return layout;
}

void AddMapScenery(Object& content, int mapPart) {
    // The painters of the tiles share one landscape, and their copies of the pointer keep it alive
    // after this function returns.
    const auto landscape = std::make_shared<const Landscape>(LandscapeOf(mapPart));
    const float width = LandOf(mapPart).width;
    const Vec2 size{kTileWidth + kTileOverlap, kHeight};
    Object& tiles = Group(content, "Scenery");
    // Ten tracks are 39320 units wide and take 82 tiles. The last begins at 38880 and reaches a
    // little past the right edge.
    for (float left = 0; left < width; left += kTileWidth) {
        Object& tile = Group(tiles, "Tile", At(anchor::kLeft, left + size.x / 2, 0, size.x, size.y));
        tile.cullMargin = 0;
        tile.Add<Image>(Sprite::Painted(size, [=](engine::Painter& painter) { landscape->Paint(painter, left); }));
    }
}

}  // namespace scenes::scenery
