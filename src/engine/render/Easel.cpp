/*
 * Turns a painting into a bitmap in two stages. Begin runs the painting's function into a draw
 * list and gathers all that the list samples; a worker then runs Paint, which waits for those
 * sources and rasterises. The work stays in started_ under the painting's id until Take removes
 * it. List and sources are shared with the worker, so they live until it is done.
 */
#include "engine/render/Easel.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

#include "engine/base/Event.h"
#include "engine/base/Log.h"
#include "engine/base/Workers.h"
#include "engine/render/DrawList.h"
#include "engine/render/Painter.h"
#include "engine/render/TextureSource.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

float PixelsPerUnit() {
    return float(Screen::height()) / Canvas::kHeight;
}

}  // namespace

struct Easel::Result {
    Bitmap image;
    std::vector<std::string> unreadablePages;
};

// What a painting samples, gathered where it was begun.
struct Easel::Sources {
    // The name goes along with the pixels so that a page that fails to decode can be reported by
    // it.
    std::map<std::uint64_t, std::pair<std::string, std::shared_future<PagePixels>>> pages;
    // Each glyph page's coverage, copied, for the page grows on the main thread.
    std::map<std::uint64_t, std::vector<std::uint8_t>> glyphs;
    std::map<std::uint64_t, Work> paintings;
};

void Easel::Start(const Sprite& sprite) {
    // An empty sprite gives a null pointer, which the cast passes on, so nothing is begun.
    if (const auto* painting = dynamic_cast<const Painting*>(sprite ? sprite.data()->texture.get() : nullptr))
        Start(*painting);
}

Vec2 Easel::PixelsOf(const Painting& painting) {
    // Rounded up to whole pixels, as a bitmap needs: 100.2 becomes 101.
    return {std::ceil(painting.size.x * PixelsPerUnit()), std::ceil(painting.size.y * PixelsPerUnit())};
}

void Easel::Start(const Painting& painting) {
    const Vec2 pixels = PixelsOf(painting);
    const auto found = started_.find(painting.id);
    // A changed screen height gives another size, and the painting is then begun again in place of
    // the earlier work.
    if (found == started_.end() || found->second.first != pixels)
        started_.insert_or_assign(painting.id, std::pair(pixels, Begin(painting, pixels)));
}

std::shared_ptr<const Bitmap> Easel::Take(const Painting& painting) {
    Start(painting);
    // Start has made sure of an entry. Extracting it means that a second Take paints afresh.
    const std::shared_ptr<const Result> result = started_.extract(painting.id).mapped().second.get();
    for (const std::string& page : result->unreadablePages) Log::Error("Unreadable atlas page: " + page);
    // Points at the image but shares ownership of the whole result, so no pixels are copied.
    return {result, &result->image};
}

// The painting's own function runs here, on the main thread; only the rasterising leaves it.
Easel::Work Easel::Begin(const Painting& painting, Vec2 pixels) {
    auto list = std::make_shared<DrawList>();
    list->Reset({{}, pixels});
    Painter painter(*list, painting.size, PixelsPerUnit());
    Guarded([&] { painting.paint(painter); });

    auto sources = std::make_shared<Sources>();
    for (const DrawList::Batch& batch : list->batches()) {
        const TextureSource* texture = batch.state.texture;
        // Several batches may sample one page, so each source is gathered once per id.
        if (const auto* page = dynamic_cast<const AtlasPage*>(texture); page && !sources->pages.contains(page->id))
            sources->pages.emplace(page->id, std::pair(page->name, decoder_.Share(page->name)));
        const auto* glyphs = dynamic_cast<const GlyphPage*>(texture);
        if (glyphs && !sources->glyphs.contains(glyphs->id)) sources->glyphs.emplace(glyphs->id, glyphs->coverage);
        const auto* inner = dynamic_cast<const Painting*>(texture);
        // A painting within this one is begun at its own size and kept only here, not in started_.
        if (inner && !sources->paintings.contains(inner->id))
            sources->paintings.emplace(inner->id, Begin(*inner, PixelsOf(*inner)));
    }
    return Workers::Run([list, sources] { return Paint(*list, *sources); }).share();
}

std::shared_ptr<const Easel::Result> Easel::Paint(const DrawList& list, const Sources& sources) {
    auto result = std::make_shared<Result>();
    std::map<std::uint64_t, Texels> texels;
    std::vector<PagePixels> pages;  // held until the rasterising is done
    for (const auto& [id, page] : sources.pages) {
        const SDL_Surface* surface = pages.emplace_back(page.second.get()).get();
        if (!surface) {
            // An unreadable page does not stop the painting: its id gets no texels, and its name
            // travels back for Take to log.
            result->unreadablePages.push_back(page.first);
            continue;
        }
        texels[id] = {static_cast<const std::uint8_t*>(surface->pixels), surface->w, surface->h, surface->pitch};
    }
    // Glyphs are white: their coverage in every channel.
    std::vector<std::vector<std::uint32_t>> glyphTexels;
    for (const auto& [id, coverage] : sources.glyphs) {
        // The texels point into this inner vector. Its buffer stays put when the outer one grows,
        // since the inner vectors are moved.
        std::vector<std::uint32_t>& rgba = glyphTexels.emplace_back(coverage.size());
        // Copies the byte into all four channels: 0x80 becomes 0x80808080, which is white at half
        // alpha, premultiplied.
        std::ranges::transform(coverage, rgba.begin(), [](std::uint8_t texel) { return texel * 0x01010101u; });
        texels[id] = {reinterpret_cast<const std::uint8_t*>(rgba.data()), GlyphPage::kWidth,
                      int(rgba.size()) / GlyphPage::kWidth, GlyphPage::kWidth * 4};
    }
    std::vector<std::shared_ptr<const Result>> paintings;
    for (const auto& [id, work] : sources.paintings) {
        // Waits for the inner painting, and holds its result because the texels point into its
        // bytes.
        const Result& inner = *paintings.emplace_back(work.get());
        texels[id] = {inner.image.bytes.data(), inner.image.width, inner.image.height, inner.image.width * 4};
        result->unreadablePages.insert(result->unreadablePages.end(), inner.unreadablePages.begin(),
                                       inner.unreadablePages.end());
    }
    result->image = Rasterise(list, [&](std::uint64_t id) {
        const auto found = texels.find(id);
        // Empty texels stand for an id without pixels, such as that of an unreadable page.
        return found == texels.end() ? Texels{} : found->second;
    });
    return result;
}

}  // namespace engine
