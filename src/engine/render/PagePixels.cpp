#include "engine/render/PagePixels.h"

#include <span>

#include <SDL_image.h>

namespace engine {
namespace {

PagePixels Decode(const std::string& path) {
    PagePixels page(IMG_Load(path.c_str()), SDL_FreeSurface);
    if (page && page->format->format != SDL_PIXELFORMAT_RGBA32)
        page.reset(SDL_ConvertSurfaceFormat(page.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!page) return page;
    for (SDL_Color& pixel : std::span(static_cast<SDL_Color*>(page->pixels), std::size_t(page->w) * page->h)) {
        if (pixel.a == SDL_ALPHA_OPAQUE) continue;
        for (Uint8* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = Uint8((*channel * pixel.a + 127) / 255);
    }
    return page;
}

}  // namespace

std::future<PagePixels> StartDecoding(const std::string& path) {
    // The decoder sets itself up on first use, which must not happen on two threads at once.
    [[maybe_unused]] static const int ready = IMG_Init(IMG_INIT_PNG);
    return std::async(std::launch::async, Decode, path);
}

}  // namespace engine
