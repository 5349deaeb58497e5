/*
 * Finds which pixels differ between two frames' draw lists, and keeps what lies beneath a popup's
 * backdrop still. Between flattens both lists into hashed entries, walks them in step and gathers
 * the footprints of whatever finds no partner; Joined turns those into a few whole-pixel
 * rectangles. Apply looks for the topmost window-wide cover and compares it with the one from the
 * call before, so it needs the frames in order. It returns either the given list or assembled_,
 * which the next call may overwrite.
 */
#include "engine/render/Damage.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "engine/render/TextureSource.h"

namespace engine {
namespace {

// Far enough to step over a few items that came or went, such as the sparks of a burst.
constexpr std::size_t kLookAhead = 24;
// A cover stretches its texture at least this much, as a flat colour does, even from the largest page.
constexpr float kCoverStretch = 8, kLargestPage = 4096;
// Beyond this share of the window, one rectangle over all of it draws faster than many.
constexpr float kMostShareApart = 0.6f;

// Points into the list's own batches, so the list must stay alive and unchanged while its entries
// are in use.
struct Entry {
    const DrawList::Batch* batch;
    const DrawList::Item* item;
    std::uint64_t hash;
};

// Vertices are hashed as raw bytes, so 0.0 and -0.0 give different hashes although they compare
// equal. That costs a needless redraw but hides no change.
std::uint64_t Hash(const DrawList::Batch& batch, const DrawList::Item& item) {
    std::uint64_t hash = 1469598103934665603ull ^ batch.textureID;
    const auto mix = [&](const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
    };
    // The fields go in one by one: the whole State would bring in the texture pointer, which
    // DrawnAlike leaves out, and any padding bytes.
    const int blend = int(batch.state.blend);
    mix(&blend, sizeof blend);
    mix(&batch.state.clip, sizeof batch.state.clip);
    const std::span<const Vertex> vertices = batch.VerticesOf(item);
    mix(vertices.data(), vertices.size_bytes());
    return hash;
}

std::vector<Entry> Entries(const DrawList& list) {
    std::vector<Entry> entries;
    for (const DrawList::Batch& batch : list.batches()) {
        for (const DrawList::Item& item : batch.items) entries.push_back({&batch, &item, Hash(batch, item)});
    }
    return entries;
}

// The hash turns away most mismatches cheaply; the full comparison after it keeps two items with
// colliding hashes from passing as alike.
bool DrawnAlike(const Entry& a, const Entry& b) {
    return a.hash == b.hash && a.batch->textureID == b.batch->textureID &&
           a.batch->state.blend == b.batch->state.blend && a.batch->state.clip == b.batch->state.clip &&
           std::ranges::equal(a.batch->VerticesOf(*a.item), b.batch->VerticesOf(*b.item));
}

// Each side is clamped by itself, or two negative sides would multiply to a positive area.
float Area(const Rect& area) {
    return std::max(0.0f, area.width()) * std::max(0.0f, area.height());
}

// How much more a joined rectangle draws than the two apart.
float Waste(const Rect& a, const Rect& b) {
    // The overlap is added back because both areas count it. Two 10 by 10 squares side by side
    // waste 200 - 100 - 100 = 0; with a gap of 10 between them, 300 - 200 = 100.
    return Area(a.Union(b)) - Area(a) - Area(b) + Area(a.Intersection(b));
}

// Rounds outwards, so 10.2 to 12.1 becomes 10 to 13 and no partly touched pixel is missed.
Rect WholePixels(Rect area, Rect bounds) {
    const Rect whole{{std::floor(area.min.x), std::floor(area.min.y)}, {std::ceil(area.max.x), std::ceil(area.max.y)}};
    return whole.Intersection(bounds);
}

}  // namespace

std::vector<Rect> Damage::Between(const DrawList& before, const DrawList& now) {
    if (before.bounds() != now.bounds()) return {now.bounds()};
    const std::vector<Entry> old = Entries(before), fresh = Entries(now);
    std::vector<Rect> changed;
    // Items that are drawn alike are paired in order; what is left over in either list has changed.
    const auto find = [](const std::vector<Entry>& in, std::size_t from, const Entry& wanted) -> std::size_t {
        // The result counts from `from`, so 0 means the very next item, and kLookAhead means none
        // was found in reach.
        for (std::size_t i = from; i < std::min(in.size(), from + kLookAhead); ++i) {
            if (DrawnAlike(in[i], wanted)) return i - from;
        }
        return kLookAhead;
    };
    std::size_t i = 0, j = 0;
    // Whatever lies before i and j has been either paired or recorded as changed.
    while (i < old.size() && j < fresh.size()) {
        if (DrawnAlike(old[i], fresh[j])) {
            ++i, ++j;
            continue;
        }
        // How many further items each list must skip to meet the other's current one. With A B C
        // before and only C now, gone is 1: A and B are recorded, and C is paired on the next
        // round. The shorter skip wins.
        const std::size_t gone = find(old, i + 1, fresh[j]), come = find(fresh, j + 1, old[i]);
        if (gone < kLookAhead && gone <= come) {
            for (std::size_t end = i + 1 + gone; i < end; ++i) changed.push_back(old[i].item->footprint);
        } else if (come < kLookAhead) {
            for (std::size_t end = j + 1 + come; j < end; ++j) changed.push_back(fresh[j].item->footprint);
        } else {
            // Neither turns up nearby, so the item counts as changed in place: its old pixels need
            // clearing and its new ones drawing.
            changed.push_back(old[i++].item->footprint);
            changed.push_back(fresh[j++].item->footprint);
        }
    }
    for (; i < old.size(); ++i) changed.push_back(old[i].item->footprint);
    for (; j < fresh.size(); ++j) changed.push_back(fresh[j].item->footprint);
    return Joined(std::move(changed), now.bounds());
}

std::vector<Rect> Damage::Joined(std::vector<Rect> areas, Rect bounds) {
    std::vector<Rect> joined;
    for (const Rect& area : areas) {
        const Rect whole = WholePixels(area, bounds);
        if (Area(whole) <= 0) continue;
        // Into the rectangle that grows least, when that costs no more than keeping it apart.
        const auto best = std::ranges::min_element(joined, {}, [&](const Rect& into) { return Waste(into, whole); });
        // Only free joins happen here, such as one rectangle inside another or two that share a
        // whole side.
        if (best != joined.end() && Waste(*best, whole) <= 0) {
            *best = best->Union(whole);
        } else {
            joined.push_back(whole);
        }
    }
    while (joined.size() > kMostRectangles) {
        // The first pair is a valid start because more than kMostRectangles are left. Each round
        // removes one rectangle, so the loop ends.
        std::pair<std::size_t, std::size_t> cheapest{0, 1};
        for (std::size_t a = 0; a < joined.size(); ++a) {
            for (std::size_t b = a + 1; b < joined.size(); ++b) {
                if (Waste(joined[a], joined[b]) < Waste(joined[cheapest.first], joined[cheapest.second]))
                    cheapest = {a, b};
            }
        }
        joined[cheapest.first] = joined[cheapest.first].Union(joined[cheapest.second]);
        // The second index is the larger, so erasing it leaves the joined rectangle where it is.
        joined.erase(joined.begin() + std::ptrdiff_t(cheapest.second));
    }
    // Overlaps count twice in this sum, as they would be drawn twice. An empty list gives 0 and
    // stays empty: nothing changed.
    float total = 0;
    for (const Rect& area : joined) total += Area(area);
    if (total > kMostShareApart * Area(bounds)) return {bounds};
    return joined;
}

namespace {

bool Covers(const DrawList::Batch& batch, const DrawList::Item& item, Rect bounds) {
    // Every pixel's centre counts.
    if (batch.state.blend != Blend::Over || item.count != 6 ||
        item.footprint.Grown(0.5f).Intersection(bounds) != bounds)
        return false;
    Rect uv{batch.vertices[item.first].uv, batch.vertices[item.first].uv};
    for (const Vertex& vertex : batch.VerticesOf(item)) uv = uv.Union({vertex.uv, vertex.uv});
    // The page's real size is not asked; taking the largest errs towards refusing. A uv width of
    // 0.01 needs 0.01 * 4096 * 8 = 328 pixels of window, so a window 1280 wide passes, while 0.05
    // needs 1638 and fails.
    const Vec2 mostTexels = uv.size() * kLargestPage * kCoverStretch;
    return !batch.state.texture || (mostTexels.x <= bounds.width() && mostTexels.y <= bounds.height());
}

}  // namespace

std::optional<Cover> Cover::Last(const DrawList& list) {
    const std::span<const DrawList::Batch> batches = list.batches();
    const Rect bounds = list.bounds();
    std::optional<Cover> last;
    for (std::size_t b = batches.size(); b-- > 0;) {
        const DrawList::Batch& batch = batches[b];
        for (std::size_t i = batch.items.size(); i-- > 0;) {
            // The list's very first item has nothing beneath it, so it is neither returned nor
            // counted.
            if (b == 0 && i == 0) return last;
            if (!Covers(batch, batch.items[i], bounds)) continue;
            if (last) {
                ++last->beneath;
            } else {
                last = Cover{b, i};
            }
        }
    }
    return last;
}

// Copies the vertices, so that the result can be compared after the list has been refilled.
BackdropHold::Drawn BackdropHold::At(const DrawList& list, Cover cover) {
    const DrawList::Batch& batch = list.batches()[cover.batch];
    const std::span<const Vertex> vertices = batch.VerticesOf(batch.items[cover.item]);
    return {batch.state, batch.textureID, {vertices.begin(), vertices.end()}, cover.beneath};
}

const DrawList& BackdropHold::Apply(const DrawList& now, bool passing) {
    const std::optional<Cover> cover = Cover::Last(now);
    const std::optional<Drawn> drawn = cover ? std::optional(At(now, *cover)) : std::nullopt;
    // Two popups' backdrops may look alike: the one that rests is the same one only at the same depth.
    const bool resting = drawn && drawn == lastCover_;
    lastCover_ = drawn;
    // A new backdrop takes three frames to settle: the first only remembers it, the second finds
    // it resting and fills held_, and the third is the first that can be assembled.
    if (!resting) {
        heldCover_.reset();
        return now;
    }
    // Assemble comes last because it overwrites assembled_. When it fails halfway, the partial
    // list is not returned and this frame is held instead.
    if (!passing && heldCover_ && held_.bounds() == now.bounds() && At(held_, *heldCover_) == *drawn &&
        Assemble(now, *cover))
        return assembled_;
    held_ = now;
    heldCover_ = cover;
    return now;
}

// False when a texture beneath is no longer drawn, and may be gone.
bool BackdropHold::Assemble(const DrawList& now, Cover cover) {
    // The held states carry texture pointers from an earlier frame, so each is replaced by the
    // pointer that the present list has for the same id.
    std::unordered_map<std::uint64_t, const TextureSource*> textures;
    for (const DrawList::Batch& batch : now.batches()) textures.emplace(batch.textureID, batch.state.texture);
    assembled_.Reset(now.bounds());
    const std::span<const DrawList::Batch> beneath = held_.batches();
    for (std::size_t b = 0; b <= heldCover_->batch; ++b) {
        DrawList::State state = beneath[b].state;
        if (state.texture) {
            const auto found = textures.find(beneath[b].textureID);
            if (found == textures.end()) return false;
            state.texture = found->second;
        }
        // In the cover's own batch, only the items before the cover lie beneath it.
        const std::size_t end = b == heldCover_->batch ? heldCover_->item : beneath[b].items.size();
        for (std::size_t i = 0; i < end; ++i) assembled_.Add(state, beneath[b].VerticesOf(beneath[b].items[i]));
    }
    const std::span<const DrawList::Batch> above = now.batches();
    // Starts with the cover itself, so the backdrop is added once, from the present list.
    for (std::size_t b = cover.batch; b < above.size(); ++b) {
        for (std::size_t i = b == cover.batch ? cover.item : 0; i < above[b].items.size(); ++i)
            assembled_.Add(above[b].state, above[b].VerticesOf(above[b].items[i]));
    }
    return true;
}

}  // namespace engine
