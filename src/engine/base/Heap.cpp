#include "engine/base/Heap.h"

#include <cerrno>
#include <cstddef>
#include <cstdint>

#include <malloc.h>
#include <sys/mman.h>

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

// The C library's allocator, with big blocks advised. The address sanitizer brings an allocator of its own.
#if !defined(__SANITIZE_ADDRESS__)
namespace engine {
namespace {

// Blocks this big are mapped on their own, and the system is asked to back them with huge pages where it can: a
// texture, a decoded page or a painting is then filled at a few hundred faults fewer for every megabyte. The graphics
// driver alone fills some 20 MB of fresh memory for the title's textures.
constexpr std::size_t kHugePage = std::size_t(2) << 20;

void* Advised(void* block, std::size_t bytes) {
    const auto start = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t first = (start + kHugePage - 1) & ~(kHugePage - 1), end = (start + bytes) & ~(kHugePage - 1);
    if (block && bytes >= kHugePage && end > first)
        madvise(static_cast<char*>(block) + (first - start), end - first, MADV_HUGEPAGE);
    return block;
}

}  // namespace
}  // namespace engine

// NOLINTBEGIN(bugprone-reserved-identifier): the C library's own names for its allocator
extern "C" {
void* __libc_malloc(std::size_t bytes) noexcept;
void* __libc_calloc(std::size_t count, std::size_t bytes) noexcept;
void* __libc_realloc(void* block, std::size_t bytes) noexcept;
void* __libc_memalign(std::size_t alignment, std::size_t bytes) noexcept;

void* malloc(std::size_t bytes) noexcept {
    return engine::Advised(__libc_malloc(bytes), bytes);
}

void* calloc(std::size_t count, std::size_t bytes) noexcept {
    return engine::Advised(__libc_calloc(count, bytes), count * bytes);
}

void* realloc(void* block, std::size_t bytes) noexcept {
    return engine::Advised(__libc_realloc(block, bytes), bytes);
}

void* aligned_alloc(std::size_t alignment, std::size_t bytes) noexcept {
    return engine::Advised(__libc_memalign(alignment, bytes), bytes);
}

void* memalign(std::size_t alignment, std::size_t bytes) noexcept {
    return engine::Advised(__libc_memalign(alignment, bytes), bytes);
}

int posix_memalign(void** block, std::size_t alignment, std::size_t bytes) noexcept {
    if (alignment < sizeof(void*) || (alignment & (alignment - 1)) != 0) return EINVAL;
    void* made = engine::Advised(__libc_memalign(alignment, bytes), bytes);
    if (!made && bytes != 0) return ENOMEM;
    *block = made;
    return 0;
}
}
// NOLINTEND(bugprone-reserved-identifier)
#endif
