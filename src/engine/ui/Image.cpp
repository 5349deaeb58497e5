/*
 * Draws a sprite as up to nine quads that share one flush. The fit gives the area that the whole
 * picture would cover, the cuts split area and texture into matching cells, and each cell is
 * clipped to the filled part of the object's rectangle, with texture coordinates interpolated for
 * what remains. A sprite without borders takes the same path, but only its middle cell has a size.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/render/DrawList.h"
#include "engine/render/TextureSource.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

// Where a nine-slice picture is cut along one axis: in the object, and in the texture.
struct Cuts {
    std::array<float, 4> at, uv;
};

Cuts Cut(float from, float to, float uvFrom, float uvTo, float spriteLength, float first, float last, float scale) {
    const float uvPerUnit = (uvTo - uvFrom) / spriteLength;
    return {{from, from + first * scale, to - last * scale, to},
            {uvFrom, uvFrom + first * uvPerUnit, uvTo - last * uvPerUnit, uvTo}};
}

// The corners shrink together when there is no room for them, and follow an axis that is not sliced.
float CornerScale(const SpriteData& sprite, Vec2 size) {
    const float across = sprite.border.left + sprite.border.right, down = sprite.border.top + sprite.border.bottom;
    // Sliced only left and right, a sprite 64 high drawn 32 high halves its corners. Sliced both
    // ways with borders of 20, a width of 30 gives 30 / 40 = 0.75 if the height has room.
    const float natural = down == 0 ? size.y / sprite.size.y : across == 0 ? size.x / sprite.size.x : 1;
    return std::min({natural, across > 0 ? size.x / across : natural, down > 0 ? size.y / down : natural});
}

}  // namespace

void Image::Draw(const DrawContext& context) {
    const Rect box = object().rect();
    if (!sprite || box.width() <= 0 || box.height() <= 0) return;
    const SpriteData& data = *sprite.data();
    const Color shown = color * context.tint;

    Rect area = box;
    if (fit != Fit::Stretch) {
        // For a box of 200 by 100 and a sprite of 100 by 100, Contain gives 100 by 100 and Cover
        // 200 by 200, cropped to the box later.
        const auto [smaller, larger] = std::minmax({box.width() / data.size.x, box.height() / data.size.y});
        area = Rect::Around(box.centre(), data.size * (fit == Fit::Contain ? smaller : larger));
    }
    const Rect window{box.min, {Lerp(box.min.x, box.max.x, std::clamp(fillAmount, 0.0f, 1.0f)), box.max.y}};

    const float corner = CornerScale(data, area.size());
    const auto& border = data.border;
    const Cuts x =
        Cut(area.min.x, area.max.x, data.uv.min.x, data.uv.max.x, data.size.x, border.left, border.right, corner);
    // The v range is passed upside down: y rises in the object while v falls.
    const Cuts y =
        Cut(area.min.y, area.max.y, data.uv.max.y, data.uv.min.y, data.size.y, border.bottom, border.top, corner);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect cell{{x.at[column], y.at[row]}, {x.at[column + 1], y.at[row + 1]}};
            // Empty cells must be skipped before the lambdas divide by their size.
            if (cell.width() <= 0 || cell.height() <= 0 || !cell.Overlaps(window)) continue;
            const Rect part = cell.Intersection(window);
            const auto u = [&](float at) {
                return Lerp(x.uv[column], x.uv[column + 1], (at - cell.min.x) / cell.width());
            };
            const auto v = [&](float at) { return Lerp(y.uv[row], y.uv[row + 1], (at - cell.min.y) / cell.height()); };
            AppendQuad(context.scratch, context.toPixels, part,
                       {{u(part.min.x), v(part.max.y)}, {u(part.max.x), v(part.min.y)}}, Premultiplied(shown));
        }
    }
    // Replace is right only when neither the texture nor the colour lets anything through.
    context.Flush(data.texture.get(), data.opaque && shown.a >= 1 ? Blend::Replace : Blend::Over);
}

}  // namespace engine
