#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

// The lists that the content build writes, each read on first use. They throw std::runtime_error when one is
// unreadable.
class ContentIndex {
public:
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    struct Page {
        std::string name;
        Vec2 size;
    };
    struct Placement {
        int page;
        Rect area;                 // on the page, from its top left
        std::vector<float> slice;  // left, top, right, bottom; empty for a plain sprite
    };
    struct Art {
        std::vector<Page> pages;
        ByName<Placement> sprites;
    };

    static const Art& art();
    static const ByName<float>& soundLengths();
    static const ByName<std::string>& terms();
};

}  // namespace engine
