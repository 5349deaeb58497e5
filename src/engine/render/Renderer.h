#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/render/DrawList.h"
#include "engine/render/PagePixels.h"
#include "engine/render/Rasteriser.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class Easel;
struct AtlasPage;
struct GlyphPage;
struct Painting;

// Turns draw lists into pixels, and keeps the textures that they use for as long as they are used.
class Renderer {
public:
    // Throws std::runtime_error when the window cannot be drawn into.
    Renderer(SDL_Window* window, bool vsync, PageDecoder& decoder, Easel& easel, int screenHeight);

    void Render(const DrawList& list);
    void Present();
    void Finish();
    // What was rendered last and has not been presented yet. Throws std::runtime_error when it cannot be written.
    void SavePng(const std::string& path);
    // The same as pixels.
    Bitmap Read();

    // Once a frame, drawn or not: keeps the list's textures and drops those that have gone unused.
    void Retain(const DrawList& list);
    void DropTextures() { textures_.clear(), earlyPages_.clear(); }

    // Uploads the first screen's pages as soon as they are decoded, while the game has not yet asked for them.
    void LoadEarly(const std::vector<std::pair<std::string, std::shared_future<PagePixels>>>& pages);
    // Lets another thread draw from now on.
    void LetGo();

private:
    using TexturePointer = std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)>;

    struct Texture {
        TexturePointer pointer;
        double lastUsed = 0;
        bool worthKeeping = false;  // A page that has been on screen, not one that only served a painting.

        std::size_t glyphsUploaded = 0;
    };

    void Prepare(const DrawList& list);
    void Submit(const DrawList& list);
    Texture Make(const TextureSource& source);
    TexturePointer Create(Vec2 size);
    void DecodeMissingPages(const DrawList& list);
    void StartMissingPaintings(const DrawList& list);
    TexturePointer Load(const AtlasPage& page);
    TexturePointer Upload(const SDL_Surface& pixels);
    TexturePointer Paint(const Painting& painting);
    static void CatchUp(Texture& texture, const GlyphPage& page);

    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer_;
    std::map<std::uint64_t, Texture> textures_;
    std::map<std::string, TexturePointer> earlyPages_;  // by name, until they are first drawn
    PageDecoder& decoder_;
    Easel& easel_;
    int screenHeight_;
    int sceneLoads_ = 0;
    bool drawnWithTexture_ = false;
};

}  // namespace engine
