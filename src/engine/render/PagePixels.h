#pragma once

#include <future>
#include <memory>
#include <string>

struct SDL_Surface;

namespace engine {

// An atlas page as premultiplied bytes in the order red, green, blue, alpha; null when its file cannot be read.
using PagePixels = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

// Decodes the page on a thread of its own, so that the pages of a new screen are read side by side.
std::future<PagePixels> StartDecoding(const std::string& path);

}  // namespace engine
