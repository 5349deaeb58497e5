/*
 * Measures glyphs and rasterises them into texture pages on demand, caching both. Advance and
 * Kerning measure at one large size and return fractions of an em, so they serve whatever size is
 * drawn. Rasterised picks one of a few sizes, renders the glyph with SDL_ttf and has the atlas
 * pack its ink into a page. Once glyphs have spilled onto a second page, Trim drops them, to be
 * made again in a fresh atlas.
 */
#include "engine/text/Fonts.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <map>
#include <stdexcept>
#include <tuple>

#include <SDL_ttf.h>

#include "engine/base/Content.h"
#include "engine/render/TextureSource.h"

namespace engine {
namespace {

// Large, so that an error of one whole pixel is under a thousandth of an em.
constexpr int kMeasuringSize = 1024;

// Border left unwritten around the ink, which keeps sampling at a glyph's edge from touching its
// neighbour.
constexpr int kPadding = 1;
// A square page's texture takes four megabytes, and at 1280x720 a screen fills 50 to 270 of its rows.
constexpr int kFirstHeight = GlyphPage::kWidth / 4;

TTF_Font* Open(Font font) {
    constexpr std::array kFiles{"fonts/headline.font", "fonts/body.font", "fonts/script.font"};
    if (!TTF_WasInit()) TTF_Init();
    const std::string path = Content::Path(kFiles.at(std::size_t(font)));
    TTF_Font* opened = TTF_OpenFont(path.c_str(), kMeasuringSize);
    if (!opened) throw std::runtime_error("the game's content is damaged: " + path);
    // Hinting would fit outlines to each size's pixel grid, and measurements at one size would not
    // scale to others.
    TTF_SetFontHinting(opened, TTF_HINTING_NONE);
    return opened;
}

// The font, set to a size. Fonts stay open for the run.
TTF_Font* Sized(Font font, int size) {
    static std::array<std::pair<TTF_Font*, int>, 3> fonts{};
    auto& [opened, currentSize] = fonts.at(std::size_t(font));
    if (!opened) opened = Open(font);
    if (std::exchange(currentSize, size) != size) TTF_SetFontSize(opened, size);
    return opened;
}

// Few sizes, so that few glyphs are made. Small text is rasterised larger than it is drawn, which keeps it crisp
// wherever it falls between pixels.
int RasterSize(float emPixels) {
    constexpr std::array kSizes{16, 20, 25, 32, 40, 50, 64, 80, 101, 128, 161, 203, 256};
    const float wanted = emPixels * (emPixels < 56 ? 1.45f : 1);
    // 20 pixels ask for 29 and get 32; 60 get 64. The search leaves out the last entry, so
    // anything above 203 ends at 256, even 300.
    return *std::lower_bound(kSizes.begin(), kSizes.end() - 1, wanted);
}

// Fills pages with glyphs, shelf by shelf. A page that fills up is followed by one twice as high, up to a square.
class GlyphAtlas {
public:
    // An atlas that replaces a full one starts as high as that one ended, so that pages grow with what screens need.
    explicit GlyphAtlas(int firstHeight = kFirstHeight) : firstHeight_(firstHeight) {}

    // The pen is a point on the surface, with y down; the glyph's box is returned relative to it
    // in ems, with y up. With the pen at y 20 and 15 rows of ink from row 5, the bottom edge is 20
    // - 21 = -1 pixel, the padding below the line.
    Fonts::Glyph Add(const SDL_Surface& surface, Vec2 pen, float em) {
        const SDL_Rect ink = InkOf(surface);
        if (ink.w <= 0) return {};
        const SDL_Point corner = Reserve(ink.w + 2 * kPadding, ink.h + 2 * kPadding);
        GlyphPage& page = *pages_.back();
        for (int y = 0; y < ink.h; ++y) {
            for (int x = 0; x < ink.w; ++x) {
                page.coverage.at((corner.y + kPadding + y) * GlyphPage::kWidth + corner.x + kPadding + x) =
                    AlphaAt(surface, ink.x + x, ink.y + y);
            }
        }
        const Vec2 size{float(ink.w + 2 * kPadding), float(ink.h + 2 * kPadding)};
        const Vec2 onPage{float(corner.x), float(corner.y)};
        const Vec2 perPixel{1.0f / GlyphPage::kWidth, 1.0f / float(page.height)};
        const Vec2 bottomLeft{float(ink.x - kPadding) - pen.x, pen.y - float(ink.y + ink.h + kPadding)};
        page.additions.push_back({onPage, onPage + size});
        return {&page, {onPage * perPixel, (onPage + size) * perPixel}, {bottomLeft / em, (bottomLeft + size) / em}};
    }

    std::size_t pageCount() const { return pages_.size(); }
    int lastPageHeight() const { return pages_.empty() ? firstHeight_ : pages_.back()->height; }

private:
    static std::uint8_t AlphaAt(const SDL_Surface& surface, int x, int y) {
        // The pitch is in bytes and a pixel has four, its alpha in the top byte.
        return static_cast<const std::uint32_t*>(surface.pixels)[y * (surface.pitch / 4) + x] >> 24;
    }

    static SDL_Rect InkOf(const SDL_Surface& surface) {
        // Starts inside out, so a blank surface keeps right at -1 and gets a width of -surface.w,
        // which Add takes as no ink.
        int left = surface.w, top = surface.h, right = -1, bottom = -1;
        for (int y = 0; y < surface.h; ++y) {
            for (int x = 0; x < surface.w; ++x) {
                if (AlphaAt(surface, x, y) == 0) continue;
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = y;
            }
        }
        return {left, top, right - left + 1, bottom - top + 1};
    }

    SDL_Point Reserve(int width, int height) {
        if (next_.x + width > GlyphPage::kWidth) next_ = {0, next_.y + std::exchange(shelfHeight_, 0)};
        if (pages_.empty() || next_.y + height > pages_.back()->height) {
            // Doubles the last height, or takes the glyph's if that is more, then rounds up to a
            // power of two: 300 becomes 512 unless kWidth caps it.
            const int wanted = std::max(pages_.empty() ? firstHeight_ : 2 * pages_.back()->height, height);
            pages_.push_back(
                std::make_shared<GlyphPage>(std::min(int(std::bit_ceil(unsigned(wanted))), GlyphPage::kWidth)));
            next_ = {0, 0};
            shelfHeight_ = 0;
        }
        shelfHeight_ = std::max(shelfHeight_, height);
        return {std::exchange(next_.x, next_.x + width), next_.y};
    }

    std::vector<std::shared_ptr<GlyphPage>> pages_;
    int firstHeight_;
    SDL_Point next_{};
    int shelfHeight_ = 0;
};

GlyphAtlas atlas;
std::map<std::tuple<Font, int, int, char32_t>, Fonts::Glyph> glyphs;

Fonts::Glyph Rasterise(Font font, char32_t character, int size, int outline) {
    TTF_Font* sized = Sized(font, size);
    int left = 0, top = 0;
    // Metrics are read before the outline is switched on, and its width is added by hand: a left
    // of -3 with an outline of 2 puts the pen at x 5.
    TTF_GlyphMetrics32(sized, character, &left, nullptr, nullptr, &top, nullptr);
    // The surface grows for a glyph that reaches behind the pen or above the line.
    const Vec2 pen{float(std::max(-left, 0) + outline), float(std::max(top, TTF_FontAscent(sized)) + outline)};
    if (outline > 0) TTF_SetFontOutline(sized, outline);
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        TTF_RenderGlyph32_Blended(sized, character, {255, 255, 255, 255}), SDL_FreeSurface);
    // The same font is used for measuring, which wants no outline.
    if (outline > 0) TTF_SetFontOutline(sized, 0);
    return surface ? atlas.Add(*surface, pen, float(size)) : Fonts::Glyph{};
}

}  // namespace

float Fonts::Advance(Font font, char32_t character) {
    static std::map<std::pair<Font, char32_t>, int> advances;
    const auto [entry, isNew] = advances.try_emplace({font, character});
    if (isNew)
        TTF_GlyphMetrics32(Sized(font, kMeasuringSize), character, nullptr, nullptr, nullptr, nullptr, &entry->second);
    return float(entry->second) / kMeasuringSize;
}

float Fonts::Kerning(Font font, char32_t before, char32_t character) {
    static std::map<std::tuple<Font, char32_t, char32_t>, int> kernings;
    const auto [entry, isNew] = kernings.try_emplace({font, before, character});
    if (isNew) entry->second = TTF_GetFontKerningSizeGlyphs32(Sized(font, kMeasuringSize), before, character);
    return float(entry->second) / kMeasuringSize;
}

const Fonts::Glyph& Fonts::Rasterised(Font font, char32_t character, float emPixels, float outline) {
    const int size = RasterSize(emPixels);
    // The outline comes in ems and is rounded up: 0.05 at size 32 is 1.6, so 2 pixels.
    const int outlinePixels = int(std::ceil(outline * float(size)));
    const auto [entry, isNew] = glyphs.try_emplace({font, size, outlinePixels, character});
    if (isNew) entry->second = Rasterise(font, character, size, outlinePixels);
    // Map entries do not move on insertion, so the reference holds until Trim clears the map.
    return entry->second;
}

void Fonts::Trim() {
    if (atlas.pageCount() <= 1) return;
    // Glyphs refer to pages of the old atlas, so they have to go with it.
    glyphs.clear();
    atlas = GlyphAtlas(atlas.lastPageHeight());
}

}  // namespace engine
