/*
 * Draws with SDL directly, without the engine, to give the times that the game's own are held
 * against. Both entry points open a renderer on the offscreen driver and end a frame with a
 * readback, so that rasterising is part of what a caller times. Window, renderer and textures last
 * as long as the process, and the benchmarks give each call one of its own.
 */
#include "bench/BareSdl.h"

#include <stdexcept>
#include <vector>

#include <SDL.h>

#include "bench/Measure.h"

namespace bench {
namespace {

SDL_Renderer* Open(int width, int height) {
    // Override priority wins over an environment variable that names another video driver; a plain
    // SDL_SetHint would yield to it.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Renderer* renderer = SDL_CreateRenderer(SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_OPENGL), -1, 0);
    if (!renderer) throw std::runtime_error(SDL_GetError());
    return renderer;
}

// Reading a pixel back waits for the rasteriser.
void Finish(SDL_Renderer* renderer) {
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderPresent(renderer);
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}

SDL_Texture* MakeTexture(SDL_Renderer* renderer, int width, int height, SDL_BlendMode blend) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    // The top byte of ARGB8888 is alpha, here 192 of 255, so blended cards must be mixed with what
    // lies beneath them, while the unblended backdrop simply overwrites.
    const std::vector<Uint32> pixels(std::size_t(width) * height, 0xc0508040);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
    SDL_SetTextureBlendMode(texture, blend);
    return texture;
}

}  // namespace

void ShowEmptyWindow(int width, int height) {
    SDL_Renderer* renderer = Open(width, height);
    SDL_RenderClear(renderer);
    Finish(renderer);
}

double BareFrameMilliseconds(int width, int height) {
    constexpr int kSprites = 200, kFrames = 200, kCardWidth = 122, kCardHeight = 189;
    SDL_Renderer* renderer = Open(width, height);
    SDL_Texture* backdrop = MakeTexture(renderer, width, height, SDL_BLENDMODE_NONE);
    SDL_Texture* card = MakeTexture(renderer, kCardWidth, kCardHeight, SDL_BLENDMODE_BLEND);
    Samples frames;
    for (int frame = 0; frame < kFrames; ++frame) {
        frames.Time([&] {
            SDL_RenderClear(renderer);
            SDL_RenderCopy(renderer, backdrop, nullptr, nullptr);
            for (int i = 0; i < kSprites; ++i) {
                // The cards move one pixel a frame, and the remainders keep them wholly inside the
                // window, which must be larger than a card. At 1920 wide x stays below 1798: card
                // 20 starts at 1940 % 1798 = 142.
                const SDL_Rect place{(i * 97 + frame) % (width - kCardWidth), i * 53 % (height - kCardHeight),
                                     kCardWidth, kCardHeight};
                SDL_RenderCopy(renderer, card, nullptr, &place);
            }
            Finish(renderer);
        });
    }
    return frames.Percentile(50);
}

}  // namespace bench
