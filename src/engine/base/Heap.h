#pragma once

namespace engine {

// How the C library keeps the heap. The game's threads share two arenas, and blocks from a quarter of a megabyte up
// are mapped on their own, so that a texture or a decoded page goes back to the system as soon as it is freed. Both
// hold from the start of the program, before any thread has made an arena of its own. Blocks from two megabytes up,
// the graphics driver's among them, are backed by huge pages where the system allows. For that the program defines
// malloc and its kin over the C library's, so a memory profiler that brings its own through LD_PRELOAD sees nothing.
class Heap {
public:
    // Hands the unused pages inside the heap back to the system. It takes about a millisecond, so it belongs to a
    // moment that is slow anyway, such as the first picture of a new scene, and not to the frames of a running one.
    static void GiveBackFreePages();
};

}  // namespace engine
