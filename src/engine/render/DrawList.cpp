/*
 * Gathers triangles into batches that share a texture, blend and clip, without changing what is
 * drawn over what. Reset must come first in a frame, since Add widens clips to the bounds it sets.
 * Add measures and clips each item, and BatchFor then picks an earlier batch or opens a new one.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/render/TextureSource.h"

namespace engine {

std::array<std::uint8_t, 4> Premultiplied(Color color, bool additive) {
    const auto unit = [](float value) { return std::clamp(value, 0.0f, 1.0f); };
    // Rounds to the nearest byte: 0.5 gives 256 / 2 = 128, and 1 gives 511 / 2 = 255.
    const auto byte = [](float value) { return std::uint8_t(int(value * 510 + 1) / 2); };
    const float alpha = unit(color.a);
    return {byte(unit(color.r) * alpha), byte(unit(color.g) * alpha), byte(unit(color.b) * alpha),
            byte(additive ? 0 : alpha)};
}

void AppendQuad(std::vector<Vertex>& vertices, const Affine& toPixels, Rect area, Rect uv,
                std::array<std::uint8_t, 4> color) {
    // The object's y runs up and the texture's runs down, so the top edge takes uv.min.y.
    const Vertex topLeft{toPixels({area.min.x, area.max.y}), color, uv.min};
    const Vertex topRight{toPixels(area.max), color, {uv.max.x, uv.min.y}};
    const Vertex bottomRight{toPixels({area.max.x, area.min.y}), color, uv.max};
    const Vertex bottomLeft{toPixels(area.min), color, {uv.min.x, uv.max.y}};
    for (const Vertex* corner : {&topLeft, &topRight, &bottomRight, &topLeft, &bottomRight, &bottomLeft})
        vertices.push_back(*corner);
}

// Batches past used_ keep their old content and memory; BatchFor clears each one when it is used
// again.
void DrawList::Reset(Rect bounds) {
    bounds_ = bounds;
    used_ = 0;
}

void DrawList::Add(const State& state, std::span<const Vertex> vertices) {
    if (vertices.empty()) return;
    Rect footprint{vertices[0].position, vertices[0].position};
    for (const Vertex& vertex : vertices) {
        footprint.min = {std::min(footprint.min.x, vertex.position.x), std::min(footprint.min.y, vertex.position.y)};
        footprint.max = {std::max(footprint.max.x, vertex.position.x), std::max(footprint.max.y, vertex.position.y)};
    }
    if (!footprint.Overlaps(state.clip)) return;

    // What lies wholly inside its clip needs none, and can then share a batch with anything.
    State needed = state;
    if (footprint.Intersection(state.clip) == footprint) needed.clip = bounds_;
    footprint = footprint.Intersection(state.clip);

    Batch& batch = BatchFor(needed, footprint);
    // The first index is the vertex count before the insert, so this must come before it.
    batch.items.push_back({std::uint32_t(batch.vertices.size()), std::uint32_t(vertices.size()), footprint});
    batch.vertices.insert(batch.vertices.end(), vertices.begin(), vertices.end());
    // Neighbours in a batch are often parts of one shape; joining them keeps the overlap tests short.
    if (batch.footprints.size() > 64) {
        // The joined rectangle may span gaps where nothing is drawn. That can cost a shared batch,
        // but cannot put items in the wrong order.
        batch.footprints.back() = batch.footprints.back().Union(footprint);
    } else {
        batch.footprints.push_back(footprint);
    }
}

// An earlier batch will do as long as nothing that is drawn after it lies in the way.
DrawList::Batch& DrawList::BatchFor(const State& state, Rect footprint) {
    for (std::size_t i = used_; i-- > 0;) {
        Batch& batch = batches_[i];
        // Tested before the overlap, because an item appended to this batch is still drawn after
        // everything already in it.
        if (batch.state == state) return batch;
        if (std::ranges::any_of(batch.footprints, [&](const Rect& other) { return other.Overlaps(footprint); })) break;
    }
    if (used_ == batches_.size()) batches_.emplace_back();
    Batch& batch = batches_[used_++];
    batch.state = state;
    batch.textureID = state.texture ? state.texture->id : 0;
    batch.vertices.clear();
    batch.footprints.clear();
    batch.items.clear();
    return batch;
}

// Compares batch by batch, so the same items grouped differently count as different.
bool DrawList::DrawsTheSameAs(const DrawList& other) const {
    return bounds_ == other.bounds_ &&
           std::ranges::equal(batches(), other.batches(), [](const Batch& a, const Batch& b) {
               return a.textureID == b.textureID && a.state == b.state && a.vertices == b.vertices;
           });
}

}  // namespace engine
