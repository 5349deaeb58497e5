/*
 * Compares two ways of turning a draw list into pixels: the window, which shows it through the
 * graphics card, and the easel, which paints it on the processor. One sampler list with many kinds
 * of drawing goes through both, and the results may differ only by rounding. Further tests check
 * that the number of threads does not alter the picture, and that a painting survives an
 * unreadable page and a change of screen size while it is under way.
 */
#include <set>

#include "engine/render/DrawList.h"
#include "engine/render/Easel.h"
#include "engine/render/Graphic.h"
#include "engine/render/Painter.h"
#include "engine/render/Rasteriser.h"
#include "engine/render/TextureSource.h"
#include "engine/render/Window.h"
#include "engine/scene/Camera.h"
#include "scenes/kit/Kit.h"
#include "support/GameTest.h"

namespace {

using engine::Bitmap, engine::Blend, engine::DrawList, engine::Rect, engine::Vertex;

constexpr int kWidth = 160, kHeight = 120;
using Rgba = std::array<std::uint8_t, 4>;

// Puts a frame of its own on the screen, as it is.
class Frame : public engine::Graphic {
public:
    explicit Frame(DrawList frame) : frame_(std::move(frame)) {}

    // The batches go into the list with their own states and vertices, past any placement by the
    // scene, so the window gets the same pixel coordinates as the painter.
    void Draw(const engine::DrawContext& context) override {
        for (const DrawList::Batch& batch : frame_.batches()) context.list.Add(batch.state, batch.vertices);
    }

private:
    DrawList frame_;
};

Sprite Replaying(const DrawList& frame, Vec2 size) {
    // The closure holds its own copy of the frame, so the painting can be made after the caller's
    // list is gone.
    return Sprite::Painted(size, [frame](engine::Painter& painter) { painter.Replay(frame); });
}

// The reference belongs to the sprite's data, so the sprite must outlive it. A sprite that was not
// painted makes the cast throw std::bad_cast.
const engine::Painting& PaintingOf(const Sprite& sprite) {
    return dynamic_cast<const engine::Painting&>(*sprite.data()->texture);
}

// Rows follow each other without gaps, four bytes a pixel. The coordinates are not checked and
// must lie inside the image.
Rgba At(const Bitmap& image, int x, int y) {
    const std::uint8_t* pixel = image.bytes.data() + (std::size_t(y) * image.width + x) * 4;
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

class Render : public EngineTest {
protected:
    Render() { Screen::SetWindow(kWidth, kHeight); }

    // Something of all that paintings are made of: a gradient that fades out, a turned and tinted sprite, a haze over
    // another, an opaque box, a clipped sprite and a sliver.
    static DrawList Sampler() {
        const Sprite page = Sprite::Named("cards/back");
        DrawList list;
        list.Reset({{}, {kWidth, kHeight}});
        const Rect all = list.bounds();
        list.Add({.clip = all}, std::array{Vertex{{-10, 5}, {200, 0, 0, 255}}, Vertex{{150, 10}, {0, 90, 0, 100}},
                                           Vertex{{40, 110}, {0, 0, 0, 0}}});
        const Rect uv = page.data()->uv;
        // Adds a 40 by 60 card, placed by the transform, and returns its corners for reuse. The
        // inset trims the texture on all sides: 0.2 keeps the part from 0.2 to 0.8 in both
        // directions.
        const auto sprite = [&](const engine::Affine& toPixels, Rgba tint, Blend blend, Rect clip, float inset = 0) {
            std::vector<Vertex> quad;
            AppendQuad(quad, toPixels, {{-20, -30}, {20, 30}},
                       {Lerp(uv.min, uv.max, inset), Lerp(uv.min, uv.max, 1 - inset)}, tint);
            list.Add({page.data()->texture.get(), blend, clip}, quad);
            return quad;
        };
        // Both axes have the length 1.3, from 1.2 and 0.5, so the card is enlarged and turned but
        // not skewed.
        sprite({{1.2f, 0.5f, 0}, {-0.5f, 1.2f, 0}, {}, {60, 60, 0}}, {150, 130, 160, 160}, Blend::Over, all);
        // On the card's opaque middle: the window has no alpha of its own to keep a mark in.
        std::vector<Vertex> haze =
            sprite({{0.8f, 0, 0}, {0, -0.8f, 0}, {}, {120, 40, 0}}, {90, 90, 90, 255}, Blend::OverMarks, all, 0.2f);
        // The same corners are used again in another colour and without a texture. This batch has
        // to follow the card, as it adds its colour where the card has left its marks.
        for (Vertex& corner : haze) corner.color = {40, 60, 80, 255};
        list.Add({nullptr, Blend::AddOnMarks, all}, haze);
        list.Add({nullptr, Blend::Replace, all},
                 std::array{Vertex{{100, 80}, {10, 20, 250, 255}}, Vertex{{150, 80}, {10, 20, 250, 255}},
                            Vertex{{150, 115}, {250, 200, 10, 255}}});
        // Doubled in size the card covers 0 to 80 across and 10 to 130 down. The clip leaves 20 to
        // 80 and 30 to 80, so it cuts on three sides.
        sprite({{2, 0, 0}, {0, -2, 0}, {}, {40, 70, 0}}, {255, 255, 255, 255}, Blend::Over, {{20, 30}, {90, 80}});
        // The sliver is at most 1.5 pixels high over 150 pixels of length, which tests how both
        // painters treat partly covered pixels.
        list.Add({.clip = all}, std::array{Vertex{{5, 119}, {255, 255, 255, 255}}, Vertex{{155, 100}, {0, 0, 0, 0}},
                                           Vertex{{155, 101.5f}, {255, 255, 255, 255}}});
        return list;
    }

    // A painting of the whole screen, in canvas units.
    static constexpr Vec2 kScreenUnits{kWidth * 1080.0f / kHeight, 1080};

    engine::PageDecoder decoder;
};

TEST_F(Render, TheProcessorPaintsWhatTheGraphicsCardShows) {
    const DrawList sampler = Sampler();
    scenes::MainCamera(Scene::root());
    // The component gets its own copy of the list, so the same sampler can be replayed by the
    // easel below.
    scenes::Layer(Scene::root(), "canvas", 0).AddChild("frame").Add<Frame>(sampler);
    engine::Window window({.offscreen = true});
    Step();
    const Bitmap shown = window.Pixels();

    engine::Easel easel(decoder);
    // The canvas is 1080 units high, so 120 rows make 9 units a pixel, and the 1440 by 1080
    // painting comes out at 160 by 120, the size of the window.
    const Sprite painting = Replaying(sampler, kScreenUnits);
    const std::shared_ptr<const Bitmap> painted = easel.Take(PaintingOf(painting));
    ASSERT_EQ(painted->width, shown.width);
    ASSERT_EQ(painted->height, shown.height);

    int most = 0, apart = 0;
    std::set<std::uint32_t> colours;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const Rgba seen = At(shown, x, y), made = At(*painted, x, y);
            int difference = 0;
            // Alpha is left out of the comparison, since the window keeps none.
            for (int channel = 0; channel < 3; ++channel)
                difference = std::max(difference, std::abs(seen[channel] - made[channel]));
            most = std::max(most, difference);
            apart += difference > 1;
            colours.insert(std::uint32_t(made[0]) << 16 | made[1] << 8 | made[2]);
        }
    }
    // No channel may be off by more than 3, and at most 192 of the 19200 pixels by more than 1.
    // The count of colours guards against two blank pictures that agree.
    EXPECT_LE(most, 3);
    EXPECT_LE(apart, kWidth * kHeight / 100);
    EXPECT_GT(colours.size(), 500u) << "the sampler shows too little to compare";
}

TEST_F(Render, HowManyThreadsShareTheRowsChangesNoPixel) {
    // Texture-free, so that the rows are all there is to it.
    DrawList list = Sampler(), shapes;
    shapes.Reset(list.bounds());
    for (const DrawList::Batch& batch : list.batches()) {
        if (!batch.state.texture) shapes.Add(batch.state, batch.vertices);
    }
    const auto none = [](std::uint64_t) { return engine::Texels{}; };
    const Bitmap alone = engine::Rasterise(list, none, 1);
    // The 120 rows divide evenly by 2 and 15 but not by 7, so uneven shares are tried too. The
    // bytes must match exactly, without the tolerance allowed between card and processor.
    for (const int threads : {2, 7, 15})
        EXPECT_EQ(engine::Rasterise(list, none, threads).bytes, alone.bytes) << threads;
    EXPECT_NE(engine::Rasterise(shapes, none, 3).bytes, Bitmap{}.bytes);
}

TEST_F(Render, APaintingLeavesOutAPageThatCannotBeReadAndFollowsTheScreen) {
    DrawList frame;
    frame.Reset({{}, {100, 100}});
    engine::AtlasPage missing;
    // The name leads to no page. Its quad covers the whole frame, so anything drawn for it would
    // show in the corner the green triangle leaves free.
    missing.name = "no_such_page";
    std::vector<Vertex> quad;
    engine::AppendQuad(quad, {}, {{0, 0}, {100, 100}}, {{0, 0}, {1, 1}}, {255, 255, 255, 255});
    frame.Add({&missing, Blend::Over, frame.bounds()}, quad);
    frame.Add({.clip = frame.bounds()}, std::array{Vertex{{0, 0}, {0, 255, 0, 255}}, Vertex{{100, 0}, {0, 255, 0, 255}},
                                                   Vertex{{0, 100}, {0, 255, 0, 255}}});
    const Sprite painting = Replaying(frame, {200, 200});

    ExpectError("Unreadable atlas page: no_such_page");
    engine::Easel easel(decoder);
    // Work begins for a screen 120 pixels high, where the painting would be 23 pixels wide. Take
    // has to notice the change and deliver the new size.
    easel.Start(painting);
    // The window has opened at another size in the meantime.
    Screen::SetWindow(kWidth * 2, kHeight * 2);
    const std::shared_ptr<const Bitmap> image = easel.Take(PaintingOf(painting));
    // 200 * 240 / 1080 is 44.4, rounded up so that no part is lost.
    ASSERT_EQ(image->width, 45);  // 200 canvas units on a screen 240 pixels high
    EXPECT_EQ(At(*image, 2, 2), (Rgba{0, 255, 0, 255}));
    // The green triangle ends where x + y reaches about 45. This point lies beyond it and shows
    // the opaque black ground.
    EXPECT_EQ(At(*image, 42, 42), (Rgba{0, 0, 0, 255}));
}

}  // namespace
