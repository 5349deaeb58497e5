#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/Affine.h"

namespace engine {

struct TextureSource;

// Colours are premultiplied throughout, so a vertex with alpha 0 adds light.
enum class Blend {
    Over,
    Replace,    // for what is opaque, at half the cost
    OverMarks,  // as Over, and leaves the source's alpha in the target as a mark
    AddOnMarks  // adds where the mark is, and takes the mark away
};

struct Vertex {
    Vec2 position;
    std::array<std::uint8_t, 4> color;
    Vec2 uv;

    bool operator==(const Vertex&) const = default;
};

std::array<std::uint8_t, 4> Premultiplied(Color color, bool additive = false);

// One frame's triangles in pixels from the top left, gathered into as few draw calls as their overlaps allow.
class DrawList {
public:
    struct State {
        const TextureSource* texture = nullptr;
        Blend blend = Blend::Over;
        Rect clip;

        bool operator==(const State&) const = default;
    };

    // What one call of Add brought, such as a sprite or a whole text.
    struct Item {
        std::uint32_t first = 0, count = 0;  // of the batch's vertices
        Rect footprint;                      // within the clip
    };

    struct Batch {
        State state;
        std::uint64_t textureID = 0;
        std::vector<Vertex> vertices;  // three to a triangle
        std::vector<Rect> footprints;
        std::vector<Item> items;

        std::span<const Vertex> VerticesOf(const Item& item) const {
            return {vertices.data() + item.first, item.count};
        }
    };

    void Reset(Rect bounds);
    Rect bounds() const { return bounds_; }

    // Whole triangles that belong together, such as the glyphs of one text.
    void Add(const State& state, std::span<const Vertex> vertices);

    std::span<const Batch> batches() const { return {batches_.data(), used_}; }
    bool DrawsTheSameAs(const DrawList& other) const;

private:
    Batch& BatchFor(const State& state, Rect footprint);

    Rect bounds_;
    std::vector<Batch> batches_;  // kept from frame to frame for their memory
    std::size_t used_ = 0;
};

// Two triangles that show the texture's area (top left first) on a rectangle of the object's own space (y up).
void AppendQuad(std::vector<Vertex>& vertices, const Affine& toPixels, Rect area, Rect uv,
                std::array<std::uint8_t, 4> color);

// What a graphic needs to draw itself.
struct DrawContext {
    DrawList& list;
    Affine toPixels;
    Color tint;
    Rect clip;
    float pixelsPerCanvasUnit;
    std::vector<Vertex>& scratch;

    // Adds the scratch vertices to the list and empties them.
    void Flush(const TextureSource* texture, Blend blend = Blend::Over) const {
        list.Add({texture, blend, clip}, scratch);
        scratch.clear();
    }
};

}  // namespace engine
