/*
 * Loads atlas pages on workers and hands them out as premultiplied pixels. Start queues a page
 * under its full path, which depends on the screen's height, so a page begun at one density is not
 * mistaken for the other. Take removes the entry, while Share leaves it.
 */
#include "engine/render/PagePixels.h"

#include <span>

#include <SDL_image.h>

#include "engine/base/Content.h"
#include "engine/base/Workers.h"
#include "engine/scene/Camera.h"

namespace engine {
namespace {

constexpr int kHighestScreenFor1x = 1300;

std::string PathOf(const std::string& pageName) {
    return Content::Path("art/" + pageName + (Screen::height() > kHighestScreenFor1x ? "@2x.png" : "@1x.png"));
}

PagePixels Decode(const std::string& path) {
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> page(IMG_Load(path.c_str()), SDL_FreeSurface);
    if (page && page->format->format != SDL_PIXELFORMAT_RGBA32)
        page.reset(SDL_ConvertSurfaceFormat(page.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!page) return nullptr;
    // Walks the rows as one run, which relies on a pitch of exactly four bytes per pixel.
    for (SDL_Color& pixel : std::span(static_cast<SDL_Color*>(page->pixels), std::size_t(page->w) * page->h)) {
        if (pixel.a == SDL_ALPHA_OPAQUE) continue;
        // Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255 = 100.
        for (Uint8* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = Uint8((*channel * pixel.a + 127) / 255);
    }
    return PagePixels(std::move(page));
}

}  // namespace

void PageDecoder::Start(const std::string& pageName) {
    // The decoder sets itself up on first use, which must not happen on two threads at once.
    [[maybe_unused]] static const int ready = IMG_Init(IMG_INIT_PNG);
    const std::string path = PathOf(pageName);
    if (!decoding_.contains(path)) decoding_.emplace(path, Workers::Run([path] { return Decode(path); }).share());
}

PagePixels PageDecoder::Take(const std::string& pageName) {
    Start(pageName);
    // Once taken, the page is decoded again if asked for again.
    return decoding_.extract(PathOf(pageName)).mapped().get();
}

std::shared_future<PagePixels> PageDecoder::Share(const std::string& pageName) {
    Start(pageName);
    return decoding_.at(PathOf(pageName));
}

}  // namespace engine
