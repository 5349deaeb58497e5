/*
 * Fills the glyph pages with letters in three fonts and four sizes, then checks where the ink lies
 * and how high the pages are. The fixture makes the glyphs and reads single coverage values, and
 * the tests go by the page and coordinates that each glyph carries. Pages belong to Fonts and are
 * shared by the glyphs on them.
 */
#include <algorithm>
#include <set>

#include "engine/render/TextureSource.h"
#include "engine/text/Fonts.h"
#include "support/GameTest.h"

namespace {

using engine::Font;
using engine::Fonts;
using engine::GlyphPage;

class GlyphPages : public EngineTest {
protected:
    // Every letter in every font, from small text to the largest that is rasterised.
    static std::vector<Fonts::Glyph> RasteriseAlphabets() {
        std::vector<Fonts::Glyph> made;
        for (const Font font : {Font::Headline, Font::Body, Font::Script}) {
            for (const float emPixels : {12.0f, 40.0f, 100.0f, 256.0f}) {
                // The range from 'A' to 'z' also takes in the six signs between 'Z' and 'a', so it
                // has 58 characters and the whole set 58 * 3 * 4 = 696 glyphs.
                for (char32_t character = 'A'; character <= 'z'; ++character)
                    made.push_back(Fonts::Rasterised(font, character, emPixels, 0));
            }
        }
        return made;
    }

    static int Coverage(const GlyphPage& page, int x, int y) { return page.coverage.at(y * GlyphPage::kWidth + x); }
};

// A glyph's texture coordinates are fractions of its own page, which may be lower than it is wide.
TEST_F(GlyphPages, EachGlyphIsInkedWhereItsCoordinatesPointAndPagesGrowTwofold) {
    std::set<const GlyphPage*> pages;
    for (const Fonts::Glyph& glyph : RasteriseAlphabets()) {
        ASSERT_TRUE(glyph.page);
        pages.insert(glyph.page);
        // The vertical fraction is of the page's own height: on a page a quarter as high as it is
        // wide, 0.5 means row kWidth / 8.
        const engine::Rect pixels{glyph.uv.min * glyph.page->size(), glyph.uv.max * glyph.page->size()};
        ASSERT_LE(pixels.max.y, float(glyph.page->height));
        int inked = 0;
        for (int y = int(pixels.min.y); y < int(pixels.max.y); ++y) {
            for (int x = int(pixels.min.x); x < int(pixels.max.x); ++x) {
                const bool onBorder = y == int(pixels.min.y) || y == int(pixels.max.y) - 1 || x == int(pixels.min.x) ||
                                      x == int(pixels.max.x) - 1;
                // The outermost pixels stay blank, so that smoothing at a glyph's edge does not
                // pick up ink from its neighbour.
                if (onBorder) {
                    EXPECT_EQ(Coverage(*glyph.page, x, y), 0);
                }
                inked += Coverage(*glyph.page, x, y) > 0;
            }
        }
        EXPECT_GT(inked, 0);
    }
    std::vector<int> heights;
    for (const GlyphPage* page : pages) heights.push_back(page->height);
    // The set is ordered by address, not by age, so the heights are sorted before the smallest are
    // compared.
    std::ranges::sort(heights);
    ASSERT_GE(heights.size(), 3);
    EXPECT_EQ(heights[0], GlyphPage::kWidth / 4);
    EXPECT_EQ(heights[1], GlyphPage::kWidth / 2);
    EXPECT_EQ(heights.back(), GlyphPage::kWidth);
}

TEST_F(GlyphPages, AfterATrimTheFirstPageIsAsHighAsTheLastOneWas) {
    RasteriseAlphabets();
    Fonts::Trim();
    // One small letter would fit on a page of kWidth / 4, the lowest height, so the full height
    // must come from what was in use before the trim.
    EXPECT_EQ(Fonts::Rasterised(Font::Body, 'a', 12, 0).page->height, GlyphPage::kWidth);
}

}  // namespace
