#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class DrawList;

// Pixels as premultiplied bytes in the order red, green, blue, alpha; rows top first, with nothing between them.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<std::uint8_t> bytes;
};

// A texture's texels as the rasteriser reads them: four bytes each, as in Bitmap.
struct Texels {
    const std::uint8_t* bytes = nullptr;
    int width = 0, height = 0;
    int pitch = 0;  // bytes from one row to the next

    explicit operator bool() const { return bytes != nullptr; }
};

// Draws a list on the processor into an image the size of its bounds, by the graphics card's rules: pixel centres
// inside a triangle, colours blended between its corners, linear filtering clamped at the edges, and Blend's four
// ways, all to within a step of colour. It starts from opaque black, like a frame, and shares the rows out among
// threads, as many as the machine suits unless told; the result does not depend on how many. A batch whose texels are
// empty is left out, as a texture that could not be made is on screen. The texels, asked for by texture id before the
// work begins, must stay valid until it ends.
Bitmap Rasterise(const DrawList& list, const std::function<Texels(std::uint64_t textureID)>& texelsOf, int threads = 0);

}  // namespace engine
