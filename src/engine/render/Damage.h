#pragma once

#include <optional>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

// Where two draw lists give different pixels, as a few rectangles of whole pixels. Two items that are drawn alike,
// with the same state and the same vertices, give the same pixels; so does every pixel that only such items cover, in
// the same order in both lists. Every other pixel lies inside the rectangles.
class Damage {
public:
    static constexpr std::size_t kMostRectangles = 6;

    static std::vector<Rect> Between(const DrawList& before, const DrawList& now);
    // Rounds out to whole pixels inside the bounds, and joins rectangles until there are few enough, as a larger
    // one when that draws little more.
    static std::vector<Rect> Joined(std::vector<Rect> areas, Rect bounds);
};

// A window-wide cover drawn from a small texture, or from none: the backdrop under a popup. What it covers changes
// nothing that matters to the player while it stays as it is, and may be held as it was.
struct Cover {
    std::size_t batch = 0, item = 0;  // where it is drawn
    std::size_t beneath = 0;          // how many covers lie beneath it: the pause menu's under the quit warning's

    // The last one in the list, with something beneath it.
    static std::optional<Cover> Last(const DrawList& list);
};

// Holds what lies beneath a popup's backdrop as it was, for as long as the backdrop stays as it is and nothing but the
// screen's ambient motion goes on: loops, glows and snow beneath the popup may wait. Whatever passes over the screen
// once (PassingMotion), a countdown's tick or a counter that counts up, is drawn where it is, and what lies beneath
// is taken again from that frame. Lives as long as the window.
class BackdropHold {
public:
    // The list to show instead of this one: the same, or what lay beneath then with what lies above now. `passing`:
    // whether anything passed over the screen since the list before.
    const DrawList& Apply(const DrawList& now, bool passing);

private:
    struct Drawn {
        DrawList::State state;
        std::uint64_t textureID = 0;
        std::vector<Vertex> vertices;
        std::size_t coversBeneath = 0;

        bool operator==(const Drawn&) const = default;
    };

    static Drawn At(const DrawList& list, Cover cover);
    bool Assemble(const DrawList& now, Cover cover);

    std::optional<Drawn> lastCover_;
    DrawList held_;
    std::optional<Cover> heldCover_;
    DrawList assembled_;
};

}  // namespace engine
