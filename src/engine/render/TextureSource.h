#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

// What a texture is made from. The window makes the texture when it is first drawn.
struct TextureSource : std::enable_shared_from_this<TextureSource> {
    TextureSource() = default;
    TextureSource(const TextureSource&) = delete;
    TextureSource& operator=(const TextureSource&) = delete;
    virtual ~TextureSource() = default;

    const std::uint64_t id = ++lastID;  // never used twice, unlike an address

private:
    static inline std::uint64_t lastID = 0;
};

struct AtlasPage : TextureSource {
    std::string name;
};

struct Painting : TextureSource {
    Vec2 size;
    std::function<void(Painter&)> paint;
};

// Glyphs as coverage from 0 to 255, row by row. They are only ever added.
struct GlyphPage : TextureSource {
    static constexpr int kWidth = 1024;

    explicit GlyphPage(int height) : height(height), coverage(std::size_t(kWidth) * height) {}
    Vec2 size() const { return {kWidth, float(height)}; }

    const int height;
    std::vector<std::uint8_t> coverage;
    std::vector<Rect> additions;  // in order, so that a texture can catch up
};

struct SpriteData {
    struct Border {
        float left = 0, top = 0, right = 0, bottom = 0;
    };

    std::string name;
    Vec2 size;
    std::shared_ptr<const TextureSource> texture;
    Rect uv{{0, 0}, {1, 1}};  // from the texture's top left
    Border border;            // of a nine-slice sprite
    bool opaque = false;
};

}  // namespace engine
