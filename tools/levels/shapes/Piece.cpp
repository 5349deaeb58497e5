/*
 * Builds figures out of cards and reshapes them. Line sets cards in a row from the origin, Row
 * centres such a line, and Tiers stacks rows into the column and peak shapes; Arc and Path place
 * cards along curves. The reshaping methods return changed copies, so calls can be chained, and
 * their order matters because turning, stretching and bending work about the origin. Joining
 * pieces drops cards that land on one already there. ToBoard comes last and turns angles into
 * playable ones, and Bounds and Underlaid measure by that same board.
 */
#include "levels/shapes/Piece.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace levels {
namespace {

using Card = Piece::Card;

// For five cards the distances from the middle are 2, 1, 0, 1, 2, so Crest gives 0, 1, 2, 1, 0 and
// Woven gives 1, 0, 1, 0, 1. With an even count the middle is rounded down, as in 1, 0, 1, 2 for
// four cards, and the two ends differ.
int HeightAt(Relief relief, int index, int count) {
    const int fromMiddle = std::abs(index - (count - 1) / 2);
    // Starts at depth on the middle card, falls to 0 that many cards away and climbs again.
    const auto wave = [&](int depth) { return std::abs(fromMiddle % (2 * depth) - depth); };
    switch (relief) {
        case Relief::Rising: return index;
        case Relief::Falling: return count - 1 - index;
        case Relief::Crest: return count / 2 - fromMiddle;
        case Relief::Trough: return fromMiddle;
        case Relief::Woven: return wave(1);
        case Relief::Plaited: return 1 - wave(1);
        case Relief::Ripple: return wave(2);
        case Relief::Dimple: return 2 - wave(2);
        case Relief::Swell: return wave(3);
        case Relief::Hollow: return 3 - wave(3);
    }
    return 0;
}

// The place of one of `count` things that are spread evenly about zero.
double Spread(int index, int count) {
    // Four things get -1.5, -0.5, 0.5 and 1.5; dividing by 2.0 keeps the halves.
    return index - (count - 1) / 2.0;
}

// Works on its own copy and keeps the order of the cards, which Underlaid relies on to match cards
// with its board by index. The flank style is carried over as well.
template <typename Change>
Piece Changed(Piece piece, Change change) {
    std::ranges::for_each(piece.cards, change);
    return piece;
}

double Distance(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// A Catmull-Rom spline, as many short straight steps.
std::vector<Point> Smooth(const std::vector<Point>& points) {
    constexpr int kSteps = 64;
    const int last = static_cast<int>(points.size()) - 1;
    std::vector<Point> curve;
    for (int i = 0; i < last; ++i) {
        // The first and last stretch lack a neighbour on one side, so the end point stands in for
        // it.
        const Point a = points.at(std::max(i - 1, 0)), b = points.at(i);
        const Point c = points.at(i + 1), d = points.at(std::min(i + 2, last));
        for (int step = 0; step < kSteps; ++step) {
            const double t = static_cast<double>(step) / kSteps;
            const auto blend = [t](double p, double q, double r, double s) {
                return q + t / 2 * (r - p + t * (2 * p - 5 * q + 4 * r - s + t * (3 * (q - r) + s - p)));
            };
            curve.push_back({blend(a.x, b.x, c.x, d.x), blend(a.y, b.y, c.y, d.y)});
        }
    }
    // The steps stop just short of the end of each stretch, so the last point is added by itself.
    curve.push_back(points.back());
    return curve;
}

// A card looks the same after half a turn, so any angle can be brought near upright.
float PlayableAngle(double degrees) {
    const double folded = std::abs(std::remainder(degrees, 180));
    // Near 90 the sign comes from the angle as given. A card at 90.2 folds to -89.8, yet stays
    // counter-clockwise, and its reflection at -90.2 stays clockwise, so mirrored halves still
    // match.
    const bool clockwise = std::lround(folded) == 90 ? degrees < 0 : std::remainder(degrees, 180) < 0;
    // Limited to one degree below the steepest angle, then rounded to a whole degree.
    const long whole = std::lround(std::min(folded, kSteepestAngle - 1));
    return static_cast<float>(clockwise ? -whole : whole);
}

}  // namespace

Board Piece::ToBoard() const {
    Board board;
    for (const Card& card : cards) {
        board.push_back({.x = static_cast<float>(card.at.x),
                         .y = static_cast<float>(card.at.y),
                         .layer = card.height,
                         .angle = PlayableAngle(card.angle)});
    }
    return board;
}

Box Piece::Bounds() const {
    return BoundsOf(ToBoard());
}

Piece Piece::At(double x, double y) const {
    return Changed(*this, [&](Card& card) { card.at = {card.at.x + x, card.at.y + y}; });
}

Piece Piece::Centred() const {
    // The middle of the bounding box, not the average place of the cards.
    const Point centre = Bounds().centre();
    return At(-centre.x, -centre.y);
}

Piece Piece::Turned(double degrees) const {
    // Each card leans by the same angle as its place moves, so the figure turns as one rigid
    // whole.
    return Changed(Leaning(degrees), [&](Card& card) { card.at = Rotate(card.at, degrees); });
}

Piece Piece::Leaning(double degrees) const {
    return Changed(*this, [&](Card& card) { card.angle += degrees; });
}

Piece Piece::Upright() const {
    return Changed(*this, [](Card& card) { card.angle = 0; });
}

Piece Piece::Stretched(double x, double y) const {
    return Changed(*this, [&](Card& card) { card.at = {card.at.x * x, card.at.y * y}; });
}

Piece Piece::Bent(double radius) const {
    return Changed(*this, [&](Card& card) {
        // The distance along x becomes a distance along the circle: x = 1 at a radius of 5 is 0.2
        // radians, about 11.5 degrees clockwise. Cards at x = 0 stay where they are. The radius
        // must not be zero.
        const double turn = -Degrees(card.at.x / radius);
        const Point around = Rotate({0, radius + card.at.y}, turn);
        card = {{around.x, around.y - radius}, card.height, card.angle + turn};
    });
}

Piece Piece::Raised(int by) const {
    return Changed(*this, [&](Card& card) { card.height += by; });
}

Piece Piece::Underlaid(int depth, double step) const {
    const Board board = ToBoard();
    // Spreads the heights to make room for the new cards: with a depth of 2, heights 0, 1, 2
    // become 0, 3, 6, and a bottom card at 3 gets cards at 2 and 1.
    Piece deeper = Changed(*this, [&](Card& card) { card.height *= depth + 1; });
    for (int i = 0; i < size(); ++i) {
        // A copy, because adding cards below may move the ones in the vector.
        const Card card = deeper.cards[i];
        // Uses the playable angle, so up is the card's upper end even where the raw angle has gone
        // past a quarter turn.
        const Point up = Rotate({0, 1}, board[i].angle);
        bool isBottom = true;
        double weightAbove = 0;
        for (int other = 0; other < size(); ++other) {
            if (other == i || Overlap(board[i], board[other]) <= 0) continue;
            // A card counts as a bottom card only if every card it overlaps is strictly higher;
            // one that overlaps nothing counts too.
            isBottom &= cards[other].height > cards[i].height;
            weightAbove += (cards[other].at.x - card.at.x) * up.x + (cards[other].at.y - card.at.y) * up.y;
        }
        // Cards lying towards the upper end push the hidden ones out below; otherwise, and when
        // evenly covered, they show above.
        const double shift = weightAbove > 0.05 ? -step : step;
        for (int level = 1; isBottom && level <= depth; ++level) {
            const Point at{card.at.x + up.x * shift * level, card.at.y + up.y * shift * level};
            deeper.cards.push_back({at, card.height - level, card.angle});
        }
    }
    return deeper;
}

Piece Piece::InsideOut() const {
    // The smallest and largest height can't be taken from an empty range.
    if (cards.empty()) return {};
    const auto [lowest, highest] = std::ranges::minmax(cards, {}, &Card::height);
    const int sum = lowest.height + highest.height;
    // Keeps the range of heights: with 2 to 5 the sum is 7, so 2 and 5 change places, as do 3 and
    // 4.
    return Changed(*this, [&](Card& card) { card.height = sum - card.height; });
}

Piece Piece::UpsideDown() const {
    return Changed(Stretched(1, -1), [](Card& card) { card.angle = -card.angle; });
}

Piece Piece::Reflected() const {
    return Changed(Stretched(-1, 1), [](Card& card) { card.angle = -card.angle; });
}

Piece Piece::Mirrored() const {
    // A card on the middle line meets its own reflection and is kept once, with its own lean.
    return *this + Reflected();
}

Piece Piece::Repeated(int count, double pitch) const {
    Piece all;
    for (int i = 0; i < count; ++i) all += At(Spread(i, count) * pitch, 0);
    return all;
}

Piece Piece::Fanned(int count, double degrees) const {
    Piece all;
    // The minus sign makes the copies run from left to right, as a positive turn is
    // counter-clockwise.
    for (int i = 0; i < count; ++i) all += Turned(-Spread(i, count) * degrees);
    return all;
}

Piece& Piece::operator+=(const Piece& other) {
    constexpr double kSamePlace = 0.06;
    for (const Card& card : other.cards) {
        const auto isThere = [&](const Card& own) { return Distance(own.at, card.at) < kSamePlace; };
        // The card already there wins with its height and angle, so the order of joining matters.
        // Cards added earlier in this loop count too.
        if (std::ranges::none_of(cards, isThere)) cards.push_back(card);
    }
    return *this;
}

Piece Single() {
    return {{Card{}}};
}

Piece Row(int count, double pitch, Relief relief) {
    const Piece row = Line(count, {pitch, 0}, relief).At(Spread(0, count) * pitch, 0);
    // Cards at least a width apart don't overlap, so the relief is dropped and they share one
    // height.
    return pitch < kCardWidth ? row : Changed(row, [](Card& card) { card.height = 0; });
}

Piece Column(int count, double step) {
    return Tiers(std::vector(count, 1), step);
}

Piece Tiers(const std::vector<int>& counts, double step, double pitch) {
    const int rows = static_cast<int>(counts.size());
    Piece tiers;
    // Row 0 is the top one: three rows with a step of 0.6 lie at 0.6, 0 and -0.6 with 0, 1 and 2
    // added to their heights.
    for (int row = 0; row < rows; ++row) tiers += Row(counts[row], pitch).At(0, -Spread(row, rows) * step).Raised(row);
    return tiers;
}

Piece Peak(int rows, double step, double pitch) {
    std::vector<int> counts(rows);
    std::iota(counts.begin(), counts.end(), 1);
    return Tiers(counts, step, pitch);
}

Piece Line(int count, Point step, Relief relief) {
    Piece line;
    for (int i = 0; i < count; ++i) line.cards.push_back({{i * step.x, i * step.y}, HeightAt(relief, i, count)});
    return line;
}

Piece Arc(int count, double radius, double degrees, Relief relief) {
    Piece arc;
    for (int i = 0; i < count; ++i) {
        // Each card is set upright above the origin and then turned about it, which gives both its
        // place and its lean. In a full circle the last card falls on the first and is dropped.
        arc += Single().At(0, radius).Raised(HeightAt(relief, i, count)).Turned(-Spread(i, count) * degrees);
    }
    return arc;
}

// Needs at least two cards, as the length is divided by one less than the count, and at least two
// points.
Piece Path(const std::vector<Point>& points, int count, Relief relief, Facing facing) {
    const std::vector<Point> curve = Smooth(points);
    // The length of the curve up to each of its points, under the same index as the point.
    std::vector<double> along{0};
    for (std::size_t i = 1; i < curve.size(); ++i) along.push_back(along.back() + Distance(curve[i - 1], curve[i]));

    Piece path;
    for (int i = 0; i < count; ++i) {
        const double wanted = along.back() * i / (count - 1);
        // The search leaves out both ends, so there is a point on either side of the wanted place
        // even for the first card at 0 and for a last one that rounding pushes too far.
        const auto end = std::lower_bound(along.begin() + 1, along.end() - 1, wanted) - along.begin();
        const Point from = curve.at(end - 1), to = curve.at(end);
        const double share = (wanted - along.at(end - 1)) / (along.at(end) - along.at(end - 1));
        const double heading = Degrees(std::atan2(to.y - from.y, to.x - from.x));
        // An unturned card stands at right angles to a path running right, so Across takes the
        // heading as it is and Along turns it a quarter. Angles within two degrees of upright are
        // then set to 0.
        const double angle = facing == Facing::Across ? heading : facing == Facing::Along ? heading - 90 : 0;
        path.cards.push_back({{std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)},
                              HeightAt(relief, i, count),
                              std::abs(std::remainder(angle, 180)) < 2 ? 0 : angle});
    }
    return path;
}

}  // namespace levels
