#include "engine/base/Heap.h"

#include <malloc.h>

namespace engine {
namespace {

// Each thread that allocates would otherwise get an arena of its own, up to eight for every core. The software
// rasteriser alone runs two threads for every core, the pages are decoded and painted on threads that come and go
// with every screen, and every arena keeps the pages that it has touched.
constexpr int kArenas = 2;
// Left to adapt, the C library soon keeps blocks the size of a texture in its heap and never gives them back.
constexpr int kOwnMappingBytes = 256 * 1024;

// Set while the program starts, before any thread has made an arena of its own.
[[maybe_unused]] const bool configured = [] {
    mallopt(M_ARENA_MAX, kArenas);
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
    return true;
}();

}  // namespace

void Heap::GiveBackFreePages() {
    malloc_trim(0);
}

}  // namespace engine
