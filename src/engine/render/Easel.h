#pragma once

#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/PagePixels.h"
#include "engine/render/Rasteriser.h"
#include "engine/render/Sprite.h"

namespace engine {

class DrawList;
struct Painting;

// Paints Paintings into pixels on the processor, each on a worker of its own that waits for the pages it samples, so
// that those pages need no texture. A painting can be begun early: the first screen's backdrop while the window opens.
class Easel {
public:
    explicit Easel(PageDecoder& decoder) : decoder_(decoder) {}
    Easel(const Easel&) = delete;
    Easel& operator=(const Easel&) = delete;

    // Begins to paint it at the screen's present height, unless that has been begun.
    void Start(const Painting& painting);
    // The same for a painted sprite; any other is left alone.
    void Start(const Sprite& sprite);
    // Waits for the pixels, and logs the pages that could not be read.
    std::shared_ptr<const Bitmap> Take(const Painting& painting);
    void DropUntaken() { started_.clear(); }

    // The size in pixels that a painting has at the screen's present height.
    static Vec2 PixelsOf(const Painting& painting);

private:
    struct Result;
    struct Sources;
    using Work = std::shared_future<std::shared_ptr<const Result>>;

    Work Begin(const Painting& painting, Vec2 pixels);
    // On a worker.
    static std::shared_ptr<const Result> Paint(const DrawList& list, const Sources& sources);

    PageDecoder& decoder_;
    std::map<std::uint64_t, std::pair<Vec2, Work>> started_;  // by texture id
};

}  // namespace engine
