/*
 * Puts a DrawList on screen through SDL, and reads frames back as bitmaps or PNG files. Both ways
 * of drawing, Render and Show, first run Prepare, which gives each textured batch an entry in
 * textures_, and then submit the batches, since Draw looks the textures up there and expects to
 * find them. Render draws everything, while Show repaints just the changed areas, either in the
 * back buffer when its age is known or in the kept_ texture, which is then copied to the window.
 * The flags keptIsStale_ and backBufferDrawnOver_ and the list recentChanges_ record which of
 * those older pictures can still be built upon. Retain drops textures that have gone unused.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <stdexcept>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/base/Heap.h"
#include "engine/base/Log.h"
#include "engine/render/Damage.h"
#include "engine/render/Easel.h"
#include "engine/render/TextureSource.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

// Red, green, blue, alpha in memory order on any machine, the same layout as Bitmap, so pixels are
// uploaded and read back without conversion.
constexpr Uint32 kFormat = SDL_PIXELFORMAT_RGBA32;

// How long Retain lets a texture go unused: the long time for atlas and glyph pages, the short one
// for paintings.
constexpr double kKeepLongSeconds = 20, kKeepShortSeconds = 1;
// Enough for the ages that double and triple buffering give.
constexpr std::size_t kChangesRemembered = 4;

// Colours are premultiplied, so the source factor is one where other code would use the source's
// alpha. Over gives source + target * (1 - source alpha). OverMarks blends colour the same way but
// leaves the source's alpha in the target, and AddOnMarks adds the source weighed by the alpha
// found there. These must stay equal to Mix in the rasteriser, which promises the same picture.
SDL_BlendMode ToSdl(Blend blend) {
    const auto compose = [](SDL_BlendFactor source, SDL_BlendFactor target, SDL_BlendFactor targetAlpha) {
        return SDL_ComposeCustomBlendMode(source, target, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE, targetAlpha,
                                          SDL_BLENDOPERATION_ADD);
    };
    constexpr SDL_BlendFactor kOne = SDL_BLENDFACTOR_ONE, kRest = SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    switch (blend) {
        case Blend::Over: return compose(kOne, kRest, kRest);
        case Blend::OverMarks: return compose(kOne, kRest, SDL_BLENDFACTOR_ZERO);
        case Blend::AddOnMarks: return compose(SDL_BLENDFACTOR_DST_ALPHA, kOne, kOne);
        case Blend::Replace: break;
    }
    return SDL_BLENDMODE_NONE;
}

// Rounds the edges and takes the size from them, so that areas which touch still touch in pixels.
// From 0.4 to 1.6 gives left 0 and width 2, where rounding the width of 1.2 by itself would give 1
// and lose a column.
SDL_Rect ToSdl(Rect area) {
    const int left = RoundToInt(area.min.x), top = RoundToInt(area.min.y);
    return {left, top, RoundToInt(area.max.x) - left, RoundToInt(area.max.y) - top};
}

}  // namespace

Renderer::Renderer(SDL_Window* window, bool vsync, PageDecoder& decoder, Easel& easel, int screenHeight)
    : renderer_(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0)),
                SDL_DestroyRenderer),
      kept_(nullptr, SDL_DestroyTexture),
      decoder_(decoder),
      easel_(easel),
      screenHeight_(screenHeight) {
    if (!renderer_) throw std::runtime_error(std::string("cannot draw with OpenGL: ") + SDL_GetError());
}

void Renderer::Render(const DrawList& list) {
    // Paintings and the choice between the 1x and 2x pages follow the screen's height.
    if (std::exchange(screenHeight_, Screen::height()) != Screen::height()) DropTextures();
    // Before Submit, as Draw looks textures up with at(), which throws for one that has no entry.
    Prepare(list);
    decoder_.DropUntaken();
    easel_.DropUntaken();
    Submit(list);
    // This picture is not entered in recentChanges_, so the next Show must not build on the back
    // buffer by its age; it treats the age as 0.
    backBufferDrawnOver_ = true;
}

// Brings the window from the picture of `before` to that of `list`. An age above 0 says how many
// frames old the back buffer's content is, and the areas changed since then are redrawn in it.
// With age 0 its content is unknown, so the frame is either drawn whole or put together in kept_
// and copied over.
void Renderer::Show(const DrawList& list, const DrawList& before, bool whole) {
    if (std::exchange(screenHeight_, Screen::height()) != Screen::height()) DropTextures();
    Prepare(list);
    decoder_.DropUntaken();
    easel_.DropUntaken();
    const Rect bounds = list.bounds();
    std::vector<Rect> changes = whole ? std::vector{bounds} : Damage::Between(before, list);
    SDL_Renderer* renderer = renderer_.get();
    SDL_RenderFlush(renderer);  // makes the context current
    if (const int age = backBufferDrawnOver_ ? 0 : backBuffer_.Age(); age > 0) {
        // The kept frame would miss what is now drawn directly into the window. Should the age
        // become unknown later, Keep makes a new one and marks it stale.
        kept_.reset();
        Redraw(list, ChangedSince(age, changes, bounds));
    } else if (changes.size() == 1 && changes.front() == bounds) {
        // Straight into the window, which spares the copy; the kept frame is drawn whole when changes shrink again.
        Submit(list);
        keptIsStale_ = true;
    } else if (Keep(bounds.size())) {
        // A stale frame lacks some earlier picture, so the changes of this frame alone would leave
        // old pixels in it. The wider area is also what goes into recentChanges_.
        if (std::exchange(keptIsStale_, false)) changes = {bounds};
        SDL_SetRenderTarget(renderer, kept_.get());
        Redraw(list, changes);
        SDL_SetRenderTarget(renderer, nullptr);
        // An earlier Submit into the window may have left the clip of its last batch, which would
        // cut the copy.
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_RenderCopy(renderer, kept_.get(), nullptr, nullptr);
    } else {
        Submit(list);
    }
    backBufferDrawnOver_ = false;
    // Added only after drawing, because ChangedSince takes this frame's changes separately and
    // expects the previous frame's at the front.
    recentChanges_.push_front(std::move(changes));
    if (recentChanges_.size() > kChangesRemembered) recentChanges_.pop_back();
}

// Everything that differs between a buffer drawn framesAgo frames ago and the new picture. With an
// age of 1 that is just the current changes; with 3 the two latest entries of recentChanges_ are
// added. If the record does not reach back far enough, the whole picture counts as changed.
std::vector<Rect> Renderer::ChangedSince(int framesAgo, const std::vector<Rect>& changes, Rect bounds) const {
    if (std::size_t(framesAgo) - 1 > recentChanges_.size()) return {bounds};
    std::vector<Rect> changed = changes;
    for (std::size_t frame = 0; frame + 1 < std::size_t(framesAgo); ++frame)
        changed.insert(changed.end(), recentChanges_[frame].begin(), recentChanges_[frame].end());
    return Damage::Joined(std::move(changed), bounds);
}

// False when no texture of that size can be drawn into.
bool Renderer::Keep(Vec2 size) {
    // The same size keeps the texture and its content. A new one holds nothing usable yet, hence
    // the stale mark below.
    if (kept_ && keptSize_ == size) return true;
    kept_.reset(SDL_CreateTexture(renderer_.get(), kFormat, SDL_TEXTUREACCESS_TARGET, int(size.x), int(size.y)));
    keptSize_ = size;
    keptIsStale_ = true;
    if (!kept_) return false;
    SDL_SetTextureBlendMode(kept_.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(kept_.get(), SDL_ScaleModeNearest);
    return true;
}

void Renderer::Present() {
    SDL_RenderPresent(renderer_.get());
}

// Reading back a single pixel makes SDL send its queued commands and wait for the graphics card to
// carry them out.
void Renderer::Finish() {
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(renderer_.get(), &corner, kFormat, &pixel, sizeof pixel);
}

// Starts all missing paintings and pages before the loop takes the first result, so that the work
// overlaps instead of running one after another. A texture that could not be made is stored as
// well, with a null pointer, so it is not tried again each frame.
void Renderer::Prepare(const DrawList& list) {
    StartMissingPaintings(list);
    DecodeMissingPages(list);
    for (const DrawList::Batch& batch : list.batches()) {
        if (!batch.state.texture) continue;
        if (!textures_.contains(batch.textureID)) textures_.emplace(batch.textureID, Make(*batch.state.texture));
        Texture& texture = textures_.at(batch.textureID);
        texture.lastUsed = Time::unscaledTime();
        // Glyphs can be added after the page's texture was made, so this is checked on each
        // Prepare and not just at creation.
        if (const auto* page = dynamic_cast<const GlyphPage*>(batch.state.texture)) CatchUp(texture, *page);
    }
}

void Renderer::Submit(const DrawList& list) {
    SDL_Renderer* renderer = renderer_.get();
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SetDrawingStraight();
    for (const DrawList::Batch& batch : list.batches()) {
        const SDL_Rect clip = ToSdl(batch.state.clip);
        Draw(batch, batch.state.clip == list.bounds() ? nullptr : &clip);
    }
}

// Repaints each area from black up, with the batches that reach into it. Areas may overlap, since
// each begins afresh and ends with the same pixels.
void Renderer::Redraw(const DrawList& list, const std::vector<Rect>& areas) {
    SDL_Renderer* renderer = renderer_.get();
    SetDrawingStraight();
    for (const Rect& area : areas) {
        const SDL_Rect whole = ToSdl(area);
        SDL_RenderSetClipRect(renderer, &whole);
        // An untextured batch leaves its blend mode set; under AddOnMarks the black would be added
        // to the old picture instead of replacing it.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderFillRect(renderer, &whole);
        for (const DrawList::Batch& batch : list.batches()) {
            // The clip is the cheap test; the footprints then tell whether anything of the batch
            // lies in this area.
            if (!batch.state.clip.Overlaps(area) ||
                std::ranges::none_of(batch.footprints, [&](const Rect& footprint) { return footprint.Overlaps(area); }))
                continue;
            const SDL_Rect clip = ToSdl(batch.state.clip.Intersection(area));
            Draw(batch, &clip);
        }
    }
}

void Renderer::Draw(const DrawList::Batch& batch, const SDL_Rect* clip) {
    SDL_Renderer* renderer = renderer_.get();
    SDL_Texture* texture = batch.state.texture ? textures_.at(batch.textureID).pointer.get() : nullptr;
    // Without its texture the batch would appear as solid coloured shapes, so it is left out.
    if (batch.state.texture && !texture) return;
    drawnWithTexture_ = drawnWithTexture_ || texture;
    texture ? SDL_SetTextureBlendMode(texture, ToSdl(batch.state.blend))
            : SDL_SetRenderDrawBlendMode(renderer, ToSdl(batch.state.blend));
    SDL_RenderSetClipRect(renderer, clip);
    // A batch must have at least one vertex, as front() is undefined on an empty vector.
    const Vertex& first = batch.vertices.front();
    // SDL reads position, colour and uv directly out of the Vertex array, stepping by
    // sizeof(Vertex). With no indices, each three vertices in a row make a triangle.
    SDL_RenderGeometryRaw(renderer, texture, &first.position.x, sizeof(Vertex),
                          reinterpret_cast<const SDL_Color*>(first.color.data()), sizeof(Vertex), &first.uv.x,
                          sizeof(Vertex), int(batch.vertices.size()), nullptr, 0, 0);
}

void Renderer::SetDrawingStraight() {
    SDL_Renderer* renderer = renderer_.get();
    // Drawing without shaders, SDL switches texturing off when it makes or fills a texture, but keeps the record that
    // it is on, and would draw the next textured batch without its texture. An untextured draw sets both straight.
    // Until the first textured one, the record is right; leaving the draw out then spares the first frame the
    // compiling of a kind of draw that it may not need.
    if (drawnWithTexture_) {
        // All three corners coincide, so no pixel is touched.
        const SDL_Vertex nowhere[3]{};
        SDL_RenderGeometry(renderer, nullptr, nowhere, 3, nullptr, 0);
    }
}

// Marks the list's textures as used now, then drops those unused for too long. A painting last
// used 1.5 seconds ago goes, while an atlas page of the same age stays.
void Renderer::Retain(const DrawList& list) {
    const double now = Time::unscaledTime();
    for (const DrawList::Batch& batch : list.batches()) {
        const auto found = textures_.find(batch.textureID);
        if (found == textures_.end()) continue;
        found->second.lastUsed = now;
        found->second.worthKeeping = !dynamic_cast<const Painting*>(batch.state.texture);
    }
    // What the first frame of a new scene does not use belonged to the old one.
    const bool sceneChanged = std::exchange(sceneLoads_, Scene::loadCount()) != Scene::loadCount();
    if (sceneChanged) earlyPages_.clear();
    std::erase_if(textures_, [&](const auto& entry) {
        const double keepSeconds = entry.second.worthKeeping ? kKeepLongSeconds : kKeepShortSeconds;
        // At a scene change the limit is 0, yet the textures of this list survive: their lastUsed
        // equals now, and 0 > 0 is false.
        return now - entry.second.lastUsed > (sceneChanged ? 0 : keepSeconds);
    });
    // The old scene's objects are gone too, and the new one has made what its first picture needed.
    if (sceneChanged) Heap::GiveBackFreePages();
}

// A glyph page starts as a bare texture that CatchUp fills. Any other kind of source makes the
// last cast throw std::bad_cast.
Renderer::Texture Renderer::Make(const TextureSource& source) {
    if (const auto* page = dynamic_cast<const AtlasPage*>(&source)) return {Load(*page)};
    if (const auto* painting = dynamic_cast<const Painting*>(&source)) return {Paint(*painting)};
    return {Create(dynamic_cast<const GlyphPage&>(source).size())};
}

Renderer::TexturePointer Renderer::Create(Vec2 size) {
    TexturePointer texture(
        SDL_CreateTexture(renderer_.get(), kFormat, SDL_TEXTUREACCESS_STATIC, int(size.x), int(size.y)),
        SDL_DestroyTexture);
    if (texture) {
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    } else {
        Log::Error(std::string("Cannot make a texture: ") + SDL_GetError());
    }
    return texture;
}

void Renderer::DecodeMissingPages(const DrawList& list) {
    for (const DrawList::Batch& batch : list.batches()) {
        const auto* page = dynamic_cast<const AtlasPage*>(batch.state.texture);
        if (page && !textures_.contains(page->id)) decoder_.Start(page->name);
    }
}

// All at once, so that the new paintings of a screen are painted side by side.
void Renderer::StartMissingPaintings(const DrawList& list) {
    for (const DrawList::Batch& batch : list.batches()) {
        const auto* painting = dynamic_cast<const Painting*>(batch.state.texture);
        if (painting && !textures_.contains(painting->id)) easel_.Start(*painting);
    }
}

Renderer::TexturePointer Renderer::Load(const AtlasPage& page) {
    // extract moves the texture out of earlyPages_, so ownership passes on and each early page
    // serves once.
    if (auto early = earlyPages_.extract(page.name)) return std::move(early.mapped());
    const PagePixels pixels = decoder_.Take(page.name);
    if (!pixels) {
        Log::Error("Unreadable atlas page: " + page.name);
        return {nullptr, SDL_DestroyTexture};
    }
    return Upload(*pixels);
}

Renderer::TexturePointer Renderer::Upload(const SDL_Surface& pixels) {
    TexturePointer texture = Create({float(pixels.w), float(pixels.h)});
    if (texture) SDL_UpdateTexture(texture.get(), nullptr, pixels.pixels, pixels.pitch);
    return texture;
}

// A page that cannot be read is left to Load, which says so on the main thread.
void Renderer::LoadEarly(const std::vector<std::pair<std::string, std::shared_future<PagePixels>>>& pages) {
    for (const auto& [name, decoding] : pages) {
        // get() waits until this page is decoded.
        if (const PagePixels pixels = decoding.get()) earlyPages_.emplace(name, Upload(*pixels));
    }
}

// An OpenGL context can be current on only one thread at a time, so the thread holding it must
// release it before another can draw or upload.
void Renderer::LetGo() {
    SDL_GL_MakeCurrent(SDL_RenderGetWindow(renderer_.get()), nullptr);
}

Renderer::TexturePointer Renderer::Paint(const Painting& painting) {
    // Held until the upload is over, so the pixels stay alive that long.
    const std::shared_ptr<const Bitmap> image = easel_.Take(painting);
    TexturePointer texture = Create({float(image->width), float(image->height)});
    if (texture) SDL_UpdateTexture(texture.get(), nullptr, image->bytes.data(), image->width * 4);
    return texture;
}

// Uploads the glyphs added since the last call as one rectangle around them all. With 5 additions
// of which 3 are uploaded, it joins those at 3 and 4 and leaves the count at 5.
void Renderer::CatchUp(Texture& texture, const GlyphPage& page) {
    if (texture.glyphsUploaded == page.additions.size() || !texture.pointer) return;
    Rect changed = page.additions.at(texture.glyphsUploaded);
    for (; texture.glyphsUploaded < page.additions.size(); ++texture.glyphsUploaded)
        changed = changed.Union(page.additions[texture.glyphsUploaded]);

    // One texel more on each side, because linear filtering at a glyph's edge also reads its
    // neighbours; the intersection keeps that within the page.
    const SDL_Rect area = ToSdl(changed.Grown(1).Intersection({{}, page.size()}));
    std::vector<std::uint32_t> pixels;
    pixels.reserve(std::size_t(area.w) * area.h);
    for (int y = area.y; y < area.y + area.h; ++y) {
        // The multiplication copies the coverage into all four bytes, 0x80 becoming 0x80808080:
        // premultiplied white, which the vertex colour then tints.
        for (int x = area.x; x < area.x + area.w; ++x)
            pixels.push_back(page.coverage[y * GlyphPage::kWidth + x] * 0x01010101u);
    }
    SDL_UpdateTexture(texture.pointer.get(), &area, pixels.data(), area.w * 4);
}

// Reads whichever render target is set, which is why ReadKept and ReadWhole switch it first.
Bitmap Renderer::Read() {
    const SDL_Rect area = ToSdl(Rect{{}, Screen::windowSize()});
    Bitmap image{area.w, area.h, std::vector<std::uint8_t>(std::size_t(area.w) * area.h * 4)};
    if (SDL_RenderReadPixels(renderer_.get(), &area, kFormat, image.bytes.data(), area.w * 4) != 0)
        throw std::runtime_error(std::string("cannot read the frame: ") + SDL_GetError());
    return image;
}

Bitmap Renderer::ReadKept() {
    // An empty bitmap tells the caller that there is no up-to-date kept frame.
    if (!kept_ || keptIsStale_) return {};
    SDL_SetRenderTarget(renderer_.get(), kept_.get());
    Bitmap image = Read();
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    return image;
}

// The whole list drawn afresh, without relying on earlier frames. It leaves the kept frame's
// content alone, but in the first case it draws over the back buffer.
Bitmap Renderer::ReadWhole(const DrawList& list) {
    SDL_Renderer* renderer = renderer_.get();
    if (!kept_ || keptIsStale_) {
        Render(list);
        return Read();
    }
    // Drawn as the kept frame is, into a texture: a texture is drawn upside down, which moves some pixels by one.
    const TexturePointer aside(
        SDL_CreateTexture(renderer, kFormat, SDL_TEXTUREACCESS_TARGET, int(keptSize_.x), int(keptSize_.y)),
        SDL_DestroyTexture);
    if (!aside) throw std::runtime_error(std::string("cannot draw aside: ") + SDL_GetError());
    Prepare(list);
    SDL_SetRenderTarget(renderer, aside.get());
    Submit(list);
    Bitmap image = Read();
    SDL_SetRenderTarget(renderer, nullptr);
    return image;
}

void Renderer::SavePng(const std::string& path) {
    const SDL_Rect area = ToSdl(Rect{{}, Screen::windowSize()});
    const Surface shot(SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 24, SDL_PIXELFORMAT_RGB24), SDL_FreeSurface);
    // Each step runs only if the one before succeeded, so any failure ends in the one throw at the
    // bottom. SDL may pad a surface's rows, hence its own pitch.
    const bool read =
        shot && SDL_RenderReadPixels(renderer_.get(), &area, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch) == 0;
    SDL_RWops* file = read ? SDL_RWFromFile(path.c_str(), "wb") : nullptr;
    // The 0 leaves the file open, so that it is closed below, where the result can be checked.
    const bool written = file && IMG_SavePNG_RW(shot.get(), file, 0) == 0;
    // A full disk may show only on closing.
    const bool closed = file && SDL_RWclose(file) == 0;
    if (!written || !closed) throw std::runtime_error("cannot save " + path + ": " + SDL_GetError());
}

}  // namespace engine
