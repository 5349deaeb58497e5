#include "engine/render/Rasteriser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <future>
#include <thread>

#include "engine/base/Workers.h"
#include "engine/render/DrawList.h"

namespace engine {
namespace {

// Corners snap to a 256th of a pixel, as on the graphics card, so that whether a pixel is inside is decided exactly.
constexpr std::int64_t kSubpixels = 256;
// Far beyond any picture, and small enough that the edge functions cannot overflow.
constexpr std::int64_t kFarthest = std::int64_t(1) << 28;
// A band costs a thread; fewer rows are not worth one.
constexpr int kFewestRowsPerBand = 32;
constexpr unsigned kMostBands = 8;

std::int64_t FloorDivide(std::int64_t n, std::int64_t d) {
    const std::int64_t q = n / d;
    return n % d != 0 && (n < 0) != (d < 0) ? q - 1 : q;
}

// Right and bottom are outside.
struct PixelArea {
    int left = 0, top = 0, right = 0, bottom = 0;
};

struct Job {
    const DrawList::Batch* batch;
    Texels texels;
    PixelArea clip;
};

// Not negative on the triangle's side. A pixel centre exactly on an edge shared by two triangles belongs to one of
// them.
struct Edge {
    std::int64_t a, b, c;

    Edge(std::array<std::int64_t, 2> from, std::array<std::int64_t, 2> to, std::int64_t side)
        : a(-(to[1] - from[1]) * side),
          b((to[0] - from[0]) * side),
          c(((to[1] - from[1]) * from[0] - (to[0] - from[0]) * from[1]) * side) {
        if (a < 0 || (a == 0 && b <= 0)) --c;
    }

    // Narrows [first, last] to the pixels of row y on the inside.
    void Narrow(int y, int& first, int& last) const {
        const std::int64_t row = b * (y * kSubpixels + kSubpixels / 2) + c;
        if (a > 0) {
            first = int(std::max<std::int64_t>(first, -FloorDivide(row + a * kSubpixels / 2, a * kSubpixels)));
        } else if (a < 0) {
            last = int(std::min<std::int64_t>(last, FloorDivide(-row - a * kSubpixels / 2, a * kSubpixels)));
        } else if (row < 0) {
            last = first - 1;
        }
    }
};

// Red, green, blue and alpha from 0 to 255, then the position in texels, whose centres are at whole numbers.
constexpr int kAttributes = 6;
// A row steps from pixel to pixel by adding, in 65536ths.
constexpr int kFractionBits = 16;
constexpr double kOne = 1 << kFractionBits;

// An attribute across the triangle: its value at the first corner and how it changes with x and y.
struct Plane {
    double at0, perX, perY;
};
using Planes = std::array<Plane, kAttributes>;

std::int64_t Fixed(double value) {
    // Past this a colour or a texel position is clamped all the same, and the sum of a row cannot overflow.
    constexpr double kLargest = 1e15;
    const double scaled = std::clamp(value * kOne, -kLargest, kLargest);
    return std::int64_t(scaled < 0 ? scaled - 0.5 : scaled + 0.5);
}

[[gnu::always_inline]] inline std::uint8_t ToByte(std::int64_t fixed) {
    return std::uint8_t(std::clamp<std::int64_t>((fixed + (1 << (kFractionBits - 1))) >> kFractionBits, 0, 255));
}

// a * b / 255, rounded, for bytes.
[[gnu::always_inline]] inline int Times(int a, int b) {
    const int product = a * b + 128;
    return (product + (product >> 8)) >> 8;
}

// The functions that run for every pixel are inlined into the loops over a row.
template <Blend kBlend>
[[gnu::always_inline]] inline void Mix(std::uint8_t* target, const std::array<std::uint8_t, 4>& source) {
    const int keep = 255 - source[3];
    if (kBlend == Blend::Replace || (kBlend == Blend::Over && keep == 0)) {
        for (int i = 0; i < 4; ++i) target[i] = source[i];
    } else if (kBlend == Blend::AddOnMarks) {
        for (int i = 0; i < 3; ++i) target[i] = std::uint8_t(std::min(255, Times(source[i], target[3]) + target[i]));
        target[3] = std::uint8_t(std::min(255, source[3] + target[3]));
    } else {
        for (int i = 0; i < 3; ++i) target[i] = std::uint8_t(std::min(255, source[i] + Times(target[i], keep)));
        target[3] =
            kBlend == Blend::OverMarks ? source[3] : std::uint8_t(std::min(255, source[3] + Times(target[3], keep)));
    }
}

// Linear filtering clamped at the edges, weighed in 256ths of a texel as on the graphics card.
[[gnu::always_inline]] inline std::array<std::uint8_t, 4> Sample(const Texels& texels, std::int64_t x, std::int64_t y) {
    const int across = int(x >> (kFractionBits - 8)) & 255, down = int(y >> (kFractionBits - 8)) & 255;
    const std::int64_t left = x >> kFractionBits, top = y >> kFractionBits;
    const std::int64_t x0 = std::clamp<std::int64_t>(left, 0, texels.width - 1) * 4;
    const std::int64_t x1 = std::clamp<std::int64_t>(left + 1, 0, texels.width - 1) * 4;
    const std::uint8_t* upper = texels.bytes + std::clamp<std::int64_t>(top, 0, texels.height - 1) * texels.pitch;
    const std::uint8_t* lower = texels.bytes + std::clamp<std::int64_t>(top + 1, 0, texels.height - 1) * texels.pitch;
    std::array<std::uint8_t, 4> texel;
    for (int i = 0; i < 4; ++i) {
        const int above = upper[x0 + i] * (256 - across) + upper[x1 + i] * across;
        const int below = lower[x0 + i] * (256 - across) + lower[x1 + i] * across;
        texel[i] = std::uint8_t((above * (256 - down) + below * down + 32768) >> 16);
    }
    return texel;
}

template <Blend kBlend, bool kTextured>
void FillRow(const Job& job, const Planes& planes, Vec2 corner, int y, int first, int last, Bitmap& image) {
    // From the row's first pixel, and not from where a band begins, so that bands do not change the result.
    std::array<std::int64_t, kAttributes> value, step;
    const double dx = first + 0.5 - corner.x, dy = y + 0.5 - corner.y;
    for (int i = 0; i < kAttributes; ++i) {
        value[i] = Fixed(planes[i].at0 + planes[i].perX * dx + planes[i].perY * dy);
        step[i] = Fixed(planes[i].perX);
    }
    std::uint8_t* target = image.bytes.data() + (std::ptrdiff_t(y) * image.width + first) * 4;
    for (int x = first; x <= last; ++x, target += 4) {
        std::array<std::uint8_t, 4> source;
        if constexpr (kTextured) {
            source = Sample(job.texels, value[4], value[5]);
            for (int i = 0; i < 4; ++i) source[i] = std::uint8_t(Times(source[i], ToByte(value[i])));
        } else {
            for (int i = 0; i < 4; ++i) source[i] = ToByte(value[i]);
        }
        Mix<kBlend>(target, source);
        for (int i = 0; i < (kTextured ? kAttributes : 4); ++i) value[i] += step[i];
    }
}

using RowFiller = void (*)(const Job&, const Planes&, Vec2, int, int, int, Bitmap&);

template <bool kTextured>
RowFiller FillerFor(Blend blend) {
    switch (blend) {
        case Blend::Over: return FillRow<Blend::Over, kTextured>;
        case Blend::Replace: return FillRow<Blend::Replace, kTextured>;
        case Blend::OverMarks: return FillRow<Blend::OverMarks, kTextured>;
        case Blend::AddOnMarks: break;
    }
    return FillRow<Blend::AddOnMarks, kTextured>;
}

// Bands take turns at chunks of rows, so that each gets a share of the sky and of the busy ground.
struct Band {
    int number, count;
    static constexpr int kRows = 8;

    // The first row of this band at or after y.
    int FirstRowFrom(int y) const {
        const int chunk = y / kRows, mine = chunk + ((number - chunk % count) % count + count) % count;
        return mine == chunk ? y : mine * kRows;
    }
    // The row after y, which is this band's.
    int NextRow(int y) const { return (y + 1) % kRows != 0 ? y + 1 : y + 1 + (count - 1) * kRows; }
};

void DrawTriangle(const Job& job, const Vertex* corners, const PixelArea& area, Band band, Bitmap& image) {
    // Rows and columns whose pixel centres the triangle's bounds hold.
    float low = corners[0].position.y, high = low, leftmost = corners[0].position.x, rightmost = leftmost;
    for (int i = 1; i < 3; ++i) {
        low = std::min(low, corners[i].position.y), high = std::max(high, corners[i].position.y);
        leftmost = std::min(leftmost, corners[i].position.x), rightmost = std::max(rightmost, corners[i].position.x);
    }
    // A row too many does no harm: the edges decide.
    const int top = std::max(area.top, int(std::floor(std::max(low, -1.0f) - 0.5f)));
    const int bottom = std::min(area.bottom - 1, int(std::floor(std::min(high, float(area.bottom)) - 0.5f)) + 1);
    const int left = std::max(area.left, int(std::floor(std::max(leftmost, -1.0f) - 0.5f)));
    const int right = std::min(area.right - 1, int(std::floor(std::min(rightmost, float(area.right)) - 0.5f)) + 1);
    const int firstRow = band.FirstRowFrom(top);
    if (firstRow > bottom || left > right) return;

    std::array<std::array<std::int64_t, 2>, 3> snapped;
    std::array<Vec2, 3> at;
    for (int i = 0; i < 3; ++i) {
        for (int axis = 0; axis < 2; ++axis) {
            const float coordinate = axis == 0 ? corners[i].position.x : corners[i].position.y;
            snapped[i][axis] =
                std::clamp<std::int64_t>(std::llround(double(coordinate) * kSubpixels), -kFarthest, kFarthest);
        }
        at[i] = {float(double(snapped[i][0]) / kSubpixels), float(double(snapped[i][1]) / kSubpixels)};
    }
    const std::int64_t twiceTheArea = (snapped[1][0] - snapped[0][0]) * (snapped[2][1] - snapped[0][1]) -
                                      (snapped[2][0] - snapped[0][0]) * (snapped[1][1] - snapped[0][1]);
    if (twiceTheArea == 0) return;
    const std::int64_t side = twiceTheArea > 0 ? 1 : -1;
    const std::array<Edge, 3> edges{Edge(snapped[0], snapped[1], side), Edge(snapped[1], snapped[2], side),
                                    Edge(snapped[2], snapped[0], side)};

    const Vec2 d1 = at[1] - at[0], d2 = at[2] - at[0];
    const double det = double(d1.x) * d2.y - double(d2.x) * d1.y;
    if (det == 0) return;
    const Vec2 texelsPerUv{float(job.texels.width), float(job.texels.height)};
    Planes planes;
    for (int i = 0; i < kAttributes; ++i) {
        const auto value = [&](const Vertex& corner) {
            if (i < 4) return double(corner.color[i]);
            return i == 4 ? double(corner.uv.x) * texelsPerUv.x - 0.5 : double(corner.uv.y) * texelsPerUv.y - 0.5;
        };
        const double v0 = value(corners[0]), v1 = value(corners[1]) - v0, v2 = value(corners[2]) - v0;
        planes[i] = {v0, (v1 * d2.y - v2 * d1.y) / det, (double(d1.x) * v2 - double(d2.x) * v1) / det};
    }

    const RowFiller fill =
        job.batch->state.texture ? FillerFor<true>(job.batch->state.blend) : FillerFor<false>(job.batch->state.blend);
    for (int y = firstRow; y <= bottom; y = band.NextRow(y)) {
        int first = left, last = right;
        for (const Edge& edge : edges) edge.Narrow(y, first, last);
        if (first <= last) fill(job, planes, at[0], y, first, last, image);
    }
}

void DrawBand(const std::vector<Job>& jobs, Band band, Bitmap& image) {
    for (const Job& job : jobs) {
        if (job.clip.top >= job.clip.bottom || job.clip.left >= job.clip.right) continue;
        const std::vector<Vertex>& vertices = job.batch->vertices;
        for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) DrawTriangle(job, &vertices[i], job.clip, band, image);
    }
}

}  // namespace

Bitmap Rasterise(const DrawList& list, const std::function<Texels(std::uint64_t textureID)>& texelsOf, int threads) {
    const Rect bounds = list.bounds();
    Bitmap image{RoundToInt(bounds.width()), RoundToInt(bounds.height())};
    image.bytes.resize(std::size_t(image.width) * image.height * 4);
    for (std::size_t i = 3; i < image.bytes.size(); i += 4) image.bytes[i] = 255;

    std::vector<Job> jobs;
    for (const DrawList::Batch& batch : list.batches()) {
        Job job{&batch, {}, {0, 0, image.width, image.height}};
        if (batch.state.texture && !(job.texels = texelsOf(batch.textureID))) continue;
        if (batch.state.clip != bounds) {
            const Rect clip = batch.state.clip;
            job.clip = {std::max(0, RoundToInt(clip.min.x)), std::max(0, RoundToInt(clip.min.y)),
                        std::min(image.width, RoundToInt(clip.max.x)), std::min(image.height, RoundToInt(clip.max.y))};
        }
        jobs.push_back(job);
    }

    const int suitable = std::clamp(int(std::min(std::thread::hardware_concurrency(), kMostBands)), 1,
                                    std::max(1, image.height / kFewestRowsPerBand));
    const int bands = threads > 0 ? threads : suitable;
    std::vector<std::future<void>> others;
    for (int band = 1; band < bands; ++band)
        others.push_back(Workers::Run([&jobs, band, bands, &image] { DrawBand(jobs, {band, bands}, image); }));
    DrawBand(jobs, {0, bands}, image);
    for (std::future<void>& band : others) band.get();
    return image;
}

}  // namespace engine
