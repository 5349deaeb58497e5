/*
 * Breaks shapes given in the painting's units, with y up, into coloured triangles in pixels, with
 * y down. Band, Ellipse and Line fill their inside through Mesh or Triangle and then call Feather,
 * which softens the edges with a strip that fades out; Box and Mesh leave their edges hard.
 * Sprites and replayed frames skip that path and add their own vertices to the list.
 */
#include "engine/render/Painter.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/render/DrawList.h"
#include "engine/render/TextureSource.h"

namespace engine {
namespace {

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// The unit vector to the left of a line at one of its points.
Vec2 LeftOf(std::span<const Vec2> line, std::size_t i, bool closed) {
    // The line must have at least one point, or this wraps around.
    const std::size_t last = line.size() - 1;
    // At the end of an open line the missing neighbour is the point itself. That gives a zero
    // vector, so the direction comes from the one segment there is.
    const Vec2 before = line[i > 0 ? i - 1 : closed ? last : 0];
    const Vec2 after = line[i < last ? i + 1 : closed ? 0 : last];
    const auto unit = [](Vec2 v) { return v == Vec2{} ? v : v / Distance(v, Vec2{}); };
    const Vec2 along = unit(unit(after - line[i]) + unit(line[i] - before));
    return {-along.y, along.x};
}

// Positive for an outline that runs counter-clockwise.
float TwiceTheArea(std::span<const Vec2> outline) {
    // Sums a fan of triangles from the first point; those that turn clockwise count as negative.
    float area = 0;
    for (std::size_t i = 1; i + 1 < outline.size(); ++i)
        area += Cross(outline[i] - outline[0], outline[i + 1] - outline[0]);
    return area;
}

}  // namespace

Paint Paint::Vertical(float y0, Color color0, float y1, Color color1) {
    // With y0 equal to y1 the colour is color0 throughout, which avoids a division by zero.
    return Paint(
        [=](Vec2 p) { return Lerp(color0, color1, y0 == y1 ? 0 : std::clamp((p.y - y0) / (y1 - y0), 0.0f, 1.0f)); });
}

Painter::Painter(DrawList& list, Vec2 size, float pixelsPerUnit)
    : list_(list), size_(size), pixelsPerUnit_(pixelsPerUnit) {}

Vec2 Painter::ToPixels(Vec2 point) const {
    // The texture is a whole number of pixels, and the picture must meet its edges exactly.
    const Vec2 pixels = list_.bounds().size();
    // Dividing by the size and multiplying by the pixel bounds puts y = 0 on the bottom edge and
    // the full height on pixel row 0.
    return {(point.x + offset_.x) / size_.x * pixels.x, (1 - (point.y + offset_.y) / size_.y) * pixels.y};
}

void Painter::Triangle(Vec2 a, Vec2 b, Vec2 c, const Paint& paint) {
    // The offset is added later, in ToPixels, so the visible area is shifted back by it to compare
    // with the raw points.
    if (!Rect{a, a}.Union({b, b}).Union({c, c}).Overlaps({-offset_, size_ - offset_})) return;
    const auto vertex = [&](Vec2 point) { return Vertex{ToPixels(point), Premultiplied(paint(point))}; };
    list_.Add({.clip = list_.bounds()}, std::array{vertex(a), vertex(b), vertex(c)});
}

// A strip one pixel wide that fades away from the edge, on its left (side 1) or its right (side -1).
void Painter::Feather(std::span<const Vec2> edge, bool closed, float side, const Paint& paint) {
    // Grown by two pixels, because the strip of an edge just outside the picture can still reach
    // into it.
    const Rect visible = Rect{-offset_, size_ - offset_}.Grown(2 / pixelsPerUnit_);
    // An open edge of five points has four strips; a closed one has a fifth, from the last point
    // back to the first.
    for (std::size_t i = 0; i + (closed ? 0 : 1) < edge.size(); ++i) {
        const std::size_t j = (i + 1) % edge.size();
        if (!Rect{edge[i], edge[i]}.Union({edge[j], edge[j]}).Overlaps(visible)) continue;
        const auto inner = [&](std::size_t k) { return Vertex{ToPixels(edge[k]), Premultiplied(paint(edge[k]))}; };
        const auto outer = [&](std::size_t k) {
            // The empty colour is zero in every channel, so the strip fades to nothing.
            return Vertex{ToPixels(edge[k] + LeftOf(edge, k, closed) * (side / pixelsPerUnit_)), {}};
        };
        const Vertex a = inner(i), b = inner(j), c = outer(j), d = outer(i);
        list_.Add({.clip = list_.bounds()}, std::array{a, b, c, a, c, d});
    }
}

void Painter::Box(Rect area, const Paint& paint) {
    Mesh(std::array{Vec2{area.min.x, area.max.y}, area.max}, std::array{area.min, Vec2{area.max.x, area.min.y}}, paint);
}

void Painter::Mesh(std::span<const Vec2> upper, std::span<const Vec2> lower, const Paint& paint) {
    // Points are paired by index. Those beyond the shorter side are left out, and fewer than two
    // pairs draw nothing.
    for (std::size_t i = 1; i < std::min(upper.size(), lower.size()); ++i) {
        Triangle(upper[i - 1], upper[i], lower[i], paint);
        Triangle(upper[i - 1], lower[i], lower[i - 1], paint);
    }
}

void Painter::Band(std::span<const Vec2> upper, std::span<const Vec2> lower, const Paint& paint) {
    Mesh(upper, lower, paint);
    // Going along the lower side and back along the upper one runs counter-clockwise when both go
    // left to right. The outside is then to the left of the upper side; otherwise both strips
    // change sides.
    std::vector<Vec2> outline(lower.begin(), lower.end());
    outline.insert(outline.end(), upper.rbegin(), upper.rend());
    const float outside = TwiceTheArea(outline) >= 0 ? 1 : -1;
    Feather(upper, false, outside, paint);
    Feather(lower, false, -outside, paint);
}

void Painter::Ellipse(Vec2 centre, Vec2 radii, const Paint& paint) {
    if (!Rect::Around(centre, radii * 2).Grown(2).Overlaps({-offset_, size_ - offset_})) return;
    // The corners grow with the root of the larger radius in pixels: 25 pixels give 30 and 100
    // give 60, within 10 and 128.
    const int count = std::clamp(int(6 * std::sqrt(std::max(radii.x, radii.y) * pixelsPerUnit_)), 10, 128);
    std::vector<Vec2> rim;
    for (int i = 0; i < count; ++i) {
        const float angle = 2 * kPi * float(i) / float(count);
        rim.push_back(centre + radii * Vec2{std::cos(angle), std::sin(angle)});
    }
    for (int i = 0; i < count; ++i) Triangle(centre, rim[i], rim[(i + 1) % count], paint);
    // The rim runs counter-clockwise, so its outside is on the right.
    Feather(rim, true, -1, paint);
}

void Painter::Line(std::span<const Vec2> points, float width, const Paint& paint) {
    // The two feathered edges add one pixel between them.
    const float half = std::max(width - 1 / pixelsPerUnit_, 0.01f) / 2;
    std::vector<Vec2> left, right;
    for (std::size_t i = 0; i < points.size(); ++i) {
        left.push_back(points[i] + LeftOf(points, i, false) * half);
        right.push_back(points[i] - LeftOf(points, i, false) * half);
    }
    Mesh(left, right, paint);
    Feather(left, false, 1, paint);
    Feather(right, false, -1, paint);
}

void Painter::Replay(const DrawList& frame) {
    const Vec2 from = frame.bounds().size(), to = list_.bounds().size();
    const Vec2 scale{to.x / from.x, to.y / from.y};
    // Takes each batch by value, since its vertices and clip are scaled for this picture while the
    // frame stays as it was.
    for (DrawList::Batch batch : frame.batches()) {
        for (Vertex& vertex : batch.vertices) vertex.position = vertex.position * scale;
        batch.state.clip = {batch.state.clip.min * scale, batch.state.clip.max * scale};
        list_.Add(batch.state, batch.vertices);
    }
}

void Painter::Draw(const Sprite& sprite, const Stamp& stamp) {
    if (!sprite) return;
    const float radians = stamp.angle * kPi / 180;
    const Vec2 right{std::cos(radians), std::sin(radians)}, up{-right.y, right.x};
    // Turns the painting's units into pixels and points y down, for the directions only; ToPixels
    // does the same for the position.
    const Vec2 flip = list_.bounds().size() * Vec2{1 / size_.x, -1 / size_.y};
    const Affine toPixels{
        WithZ(right * flip * stamp.scale.x), WithZ(up * flip * stamp.scale.y), {}, WithZ(ToPixels(stamp.at))};
    // Puts the pivot at the origin, which lands on stamp.at. A pivot of 0.5 on a width of 4 gives
    // -2 to 2.
    const Rect area{-sprite.size() * stamp.pivot, sprite.size() - sprite.size() * stamp.pivot};

    const auto add = [&](const TextureSource* texture, Blend blend, Color color) {
        std::vector<Vertex> quad;
        AppendQuad(quad, toPixels, area, sprite.data()->uv, Premultiplied(color));
        list_.Add({texture, blend, list_.bounds()}, quad);
    };
    const float haze = stamp.haze.a, clear = 1 - haze;
    // With a haze of 0.25 the sprite is drawn at 0.75 of its colour but full alpha, and leaves its
    // alpha as a mark.
    add(sprite.data()->texture.get(), haze > 0 ? Blend::OverMarks : Blend::Over,
        stamp.tint * Color{clear, clear, clear, 1});
    // Adds the other 0.25 in the haze's colour on the same quad. It must follow the sprite, whose
    // marks give it its shape.
    if (haze > 0) add(nullptr, Blend::AddOnMarks, stamp.haze.WithAlpha(1) * Color{haze, haze, haze, 1});
}

}  // namespace engine
