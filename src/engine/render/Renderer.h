#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>

#include "engine/render/BackBuffer.h"
#include "engine/render/DrawList.h"
#include "engine/render/PagePixels.h"
#include "engine/render/Rasteriser.h"

struct SDL_Rect;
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

    // The whole list, for reading it back.
    void Render(const DrawList& list);
    // Shows the list, drawing again only where it differs from the one shown before, or all of it when told.
    void Show(const DrawList& list, const DrawList& before, bool whole);
    void Present();
    void Finish();
    // What was rendered last and has not been presented yet. Throws std::runtime_error when it cannot be written.
    void SavePng(const std::string& path);
    // The same as pixels.
    Bitmap Read();
    // The last frame shown, as it was kept for drawing the next one from its changes; empty when it was not kept.
    Bitmap ReadKept();
    // The list drawn whole, as the kept frame would be.
    Bitmap ReadWhole(const DrawList& list);

    // What the last frame that was shown drew again: the whole window, or where it had changed.
    const std::vector<Rect>& lastChanges() const { return recentChanges_.front(); }

    // Once a frame, drawn or not: keeps the list's textures and drops those that have gone unused.
    void Retain(const DrawList& list);
    void DropTextures() { textures_.clear(), earlyPages_.clear(), kept_.reset(); }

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
    void SetDrawingStraight();
    void Draw(const DrawList::Batch& batch, const SDL_Rect* clip);
    // Clears the areas and draws what lies in them.
    void Redraw(const DrawList& list, const std::vector<Rect>& areas);
    // What to draw again into a back buffer that holds the frame shown that many frames ago.
    std::vector<Rect> ChangedSince(int framesAgo, const std::vector<Rect>& changes, Rect bounds) const;
    bool Keep(Vec2 size);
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
    // What was shown last, when the back buffer is not known to keep it; drawn into and copied to the window.
    TexturePointer kept_;
    Vec2 keptSize_;
    BackBuffer backBuffer_;
    std::deque<std::vector<Rect>> recentChanges_;  // of the frames shown, the last first
    bool keptIsStale_ = false;                     // when a later frame was drawn straight into the window
    bool backBufferDrawnOver_ = true;              // by something else than the last frame shown
    PageDecoder& decoder_;
    Easel& easel_;
    int screenHeight_;
    int sceneLoads_ = 0;
    bool drawnWithTexture_ = false;
};

}  // namespace engine
