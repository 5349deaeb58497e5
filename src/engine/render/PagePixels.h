#pragma once

#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct SDL_Surface;

namespace engine {

// An atlas page as premultiplied bytes in the order red, green, blue, alpha; null when its file cannot be read.
using PagePixels = std::shared_ptr<const SDL_Surface>;

// Decodes each page on a worker of its own, so that the pages of a new screen are read side by side. Pages come in the
// density that suits the screen.
class PageDecoder {
public:
    void Start(const std::string& pageName);
    // Waits for the page.
    PagePixels Take(const std::string& pageName);
    // The page to wait for on another thread. It stays here to be taken or shared again.
    std::shared_future<PagePixels> Share(const std::string& pageName);
    void DropUntaken() { decoding_.clear(); }

private:
    std::map<std::string, std::shared_future<PagePixels>> decoding_;  // by path
};

}  // namespace engine
