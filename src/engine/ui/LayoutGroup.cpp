/*
 * Places the active children as a centred block of lines. The lines are measured first, because
 * the block's full size is needed both to fit the object to its content and to find where the top
 * line starts; then each line is centred by its own width, and each child within its line's
 * height.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/scene/Object.h"

namespace engine {
namespace {

// A row is a grid of one line, and a column a grid with one child in each.
struct Line {
    std::vector<Object*> children;
    Vec2 size;
};

std::vector<Line> FillLines(const Object& parent, std::size_t perLine, float spacing) {
    std::vector<Line> lines;
    for (int i = 0; i < parent.childCount(); ++i) {
        Object& child = parent.ChildAt(i);
        if (!child.activeSelf()) continue;
        // Starting at minus one gap cancels the first one added: widths of 100 with a spacing of
        // 10 give 100, then 210.
        if (lines.empty() || lines.back().children.size() == perLine) lines.push_back({{}, {-spacing, 0}});
        Line& line = lines.back();
        line.children.push_back(&child);
        line.size = {line.size.x + spacing + child.size().x, std::max(line.size.y, child.size().y)};
    }
    return lines;
}

}  // namespace

void LayoutGroup::Apply() {
    const int perLine = kind == Kind::Row ? object().childCount() : kind == Kind::Column ? 1 : columns;
    const std::vector<Line> lines = FillLines(object(), perLine, spacing.x);
    Vec2 block{0, lines.empty() ? 0 : -spacing.y};
    for (const Line& line : lines) block = {std::max(block.x, line.size.x), block.y + spacing.y + line.size.y};

    // Resizing comes before rect is read below, so that the children are placed in the new size.
    if (fitsContent) {
        const Vec2 missing = block + Vec2{padding.left + padding.right, padding.top + padding.bottom} - object().size();
        object().SetSizeDelta(object().sizeDelta() + (kind == Kind::Row ? Vec2{missing.x, 0} : Vec2{0, missing.y}));
    }

    // Uneven padding shifts the block by half the difference: 20 left and 0 right move it 10 to
    // the right.
    const Vec2 centre = object().rect().centre() + Vec2{padding.left - padding.right, padding.bottom - padding.top} / 2;
    float top = centre.y + block.y / 2;
    for (const Line& line : lines) {
        float left = centre.x - line.size.x / 2;
        for (Object* child : line.children) {
            const Vec2 middle{left + child->size().x / 2, top - line.size.y / 2};
            // Corrects for a child whose rectangle is not centred on its own origin.
            child->SetLocalPosition(WithZ(middle - child->rect().centre()));
            left += child->size().x + spacing.x;
        }
        top -= line.size.y + spacing.y;
    }
}

}  // namespace engine
