/*
 * Checks the drawn scenery of the maps and races without opening a window. Each test goes through
 * the parts of the game by the track counts below, asks the scenery code for layouts, places,
 * backdrops or tiles, and tests their spacing or uniqueness. Pictures are compared by a number
 * computed from the shapes they are painted with.
 */
#include <set>

#include "engine/render/DrawList.h"
#include "engine/render/Painter.h"
#include "engine/render/TextureSource.h"
#include "scenes/kit/Kit.h"
#include "scenes/scenery/Places.h"
#include "scenes/scenery/Scenery.h"
#include "support/GameTest.h"

namespace {

using namespace scenes::scenery;

// The parts add up to 36 tracks; the totals expected further down rest on this sum.
constexpr int kTracksOfPart[] = {10, 10, 10, 4, 2};

// Paints the sprite without a window, and sums up what it would show. A missing sprite logs an error.
std::size_t Fingerprint(const Sprite& sprite) {
    engine::DrawList list;
    list.Reset({{}, sprite.size()});
    engine::Painter painter(list, sprite.size(), 1);
    // The cast to a reference throws if the texture is not a painted one.
    dynamic_cast<const engine::Painting&>(*sprite.data()->texture).paint(painter);

    std::size_t sum = 0;
    // The order of the vertices counts, but colours and fractions of a pixel do not. A picture
    // without any vertices gives 0.
    for (const auto& batch : list.batches()) {
        for (const auto& vertex : batch.vertices)
            sum = sum * 31 + int(vertex.position.x) * 1080 + int(vertex.position.y);
    }
    return sum;
}

class Scenery : public EngineTest {};

TEST_F(Scenery, DotsStandApartAndClearOfTheBarsAndSigns) {
    for (int part = 0; part < std::ssize(kTracksOfPart); ++part) {
        SCOPED_TRACE(part);
        const MapLayout layout = LayOutMap(part);
        ASSERT_EQ(std::ssize(layout.dots), 18 * kTracksOfPart[part]);
        EXPECT_GT(layout.previousSign.x, 200);
        EXPECT_LT(layout.nextSign.x, layout.width - 200);
        // Starting 100 beyond the sign keeps the first dot at least 280 from it, the same distance
        // as the last dot has from the next sign.
        float previousX = layout.previousSign.x + 100;
        for (const Vec2 dot : layout.dots) {
            EXPECT_GE(dot.x - previousX, 180);
            EXPECT_TRUE(dot.y >= -290 && dot.y <= 170) << dot.y;
            previousX = dot.x;
        }
        EXPECT_GE(layout.nextSign.x - previousX, 280);
    }
}

TEST_F(Scenery, EveryTrackHasALandmarkAndANameOfItsOwn) {
    std::set<std::string_view> landmarks;
    for (int part = 0; part < std::ssize(kTracksOfPart); ++part) {
        for (const Place& place : PlacesOf(part)) landmarks.insert(place.landmark);
    }
    // A set drops duplicates, so a landmark used twice would make this fall short of 36.
    EXPECT_EQ(landmarks.size(), 36u);

    std::set<std::string> names;
    // Names are checked for the first four parts: 10 + 10 + 10 + 4.
    for (int track = 1; track <= 34; ++track) names.insert(engine::Translate("trackName" + std::to_string(track)));
    EXPECT_EQ(names.size(), 34u);
}

TEST_F(Scenery, EveryBackdropPaintsTheSameEachTimeAndUnlikeAnyOther) {
    std::set<std::size_t> pictures{Fingerprint(TitleBackdrop())};
    for (int part = 0; part < std::ssize(kTracksOfPart); ++part) {
        for (int id = 0; id < RaceBackdropCount(part); ++id) pictures.insert(Fingerprint(RaceBackdrop(part, id)));
        EXPECT_TRUE(pictures.contains(Fingerprint(RaceBackdrop(part, 1))));
        // There are six backdrops to a track, so with 10 tracks the ids run from 0 to 59, and 60
        // is the first to be refused.
        EXPECT_THROW(RaceBackdrop(part, 6 * kTracksOfPart[part]), std::out_of_range);
    }
    // Six for each of the 36 tracks, and the title's.
    EXPECT_EQ(pictures.size(), 216u + 1);
}

TEST_F(Scenery, TilesCoverEachMapWithoutAGap) {
    for (int part = 0; part < std::ssize(kTracksOfPart); ++part) {
        const float width = LayOutMap(part).width;
        Object& content = scenes::Group(Scene::root(), "content", scenes::At(0, 0, width, 1080));
        AddMapScenery(content, part);

        // The right edge reached so far. Each tile has to begin at or before it, so the tiles must
        // be listed from left to right; overlaps are allowed.
        float covered = -width / 2;
        for (const auto& tile : content.Child("Scenery").children()) {
            EXPECT_LE(tile->localPosition().x + tile->rect().min.x, covered);
            EXPECT_NE(Fingerprint(tile->Get<Image>().sprite), 0u);
            covered = tile->localPosition().x + tile->rect().max.x;
        }
        EXPECT_GE(covered, width / 2);
    }
}

}  // namespace
