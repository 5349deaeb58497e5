// Peaks, columns, diamonds and the other boards of straight lines.
// Dice are thrown one to a declaration, because the order of a call's arguments differs between compilers.

#include <cmath>

#include "levels/shapes/Families.h"

namespace levels {
namespace {

double TierStep(Dice& dice) {
    return dice.Pick({0.5, 0.6, 0.72, 0.85});
}

Piece Peaks(Dice& dice) {
    // The declarators of one declaration run from left to right, so rows is thrown before count.
    // Swapping them would give the same dice another figure.
    const int rows = dice.Between(3, 4), count = dice.Between(2, 4);
    const double step = dice.Pick({0.6, 0.72, 0.9}), pitch = rows + dice.Pick({-1.0, 0.0, 0.4});
    return Deepened(dice, Peak(rows, step).Repeated(count, pitch));
}

Piece Mountains(Dice& dice) {
    const int middle = dice.Between(2, 5), sides = dice.Between(2, 4);
    const double step = TierStep(dice), gap = dice.Pick({-1.0, 0.0, 0.3});
    // Equal heights give an empty piece, though by then all four throws have been made.
    if (middle == sides) return {};
    const auto standing = [&](int rows) { return Peak(rows, step).At(0, (rows - 1) * step / 2).Raised(-rows); };
    // The offset adds half of each height to the gap: middle 4, sides 2 and gap 0 put the side
    // peaks 3 from the axis. Mirrored applies to the side peak alone, because the call binds
    // tighter than the plus.
    return Deepened(dice, standing(middle) + standing(sides).At((middle + sides) / 2.0 + gap, 0).Mirrored());
}

Piece Pyramid(Dice& dice) {
    const int rows = dice.Between(4, 6);
    // The step is thrown before Flanked makes any throw of its own, since a call's arguments are
    // finished before its body starts.
    return Flanked(dice, Peak(rows, TierStep(dice)));
}

Piece Funnels(Dice& dice) {
    const int rows = dice.Between(3, 6);
    return Arranged(dice, Peak(rows, TierStep(dice)).UpsideDown());
}

Piece Teeth(Dice& dice) {
    const int rows = dice.Between(2, 4), count = rows == 2 ? 5 : 3;
    const double step = TierStep(dice), pitch = rows == 2 ? 2 : dice.Pick({2.3, 2.7, 3.05});
    const double shift = dice.Pick({0.0, 0.5, 1.0});
    const bool firstHangs = dice.OneIn(2), insideOut = dice.OneIn(2);
    Piece teeth;
    for (int i = 0; i < count; ++i) {
        // The shift is applied before the flip, so a hanging tooth moves the other way: a shift of
        // 0.5 parts the two kinds by 1.
        const Piece standing = Peak(rows, step).At(i * pitch, -shift);
        const Piece hanging = insideOut ? standing.UpsideDown().InsideOut() : standing.UpsideDown();
        // With firstHangs the even teeth hang, so three teeth go hanging, standing, hanging;
        // without it they go standing, hanging, standing.
        teeth += (i % 2 == 0) == firstHangs ? hanging : standing;
    }
    return Deepened(dice, teeth);
}

Piece Diamonds(Dice& dice) {
    const int width = dice.Between(2, 4);
    const double step = width == 4 ? 0.58 : TierStep(dice);
    // Lifting the peak by half its height brings its widest row to y = 0, the line that UpsideDown
    // flips about. Both halves therefore meet at the waist.
    const Piece top = Peak(width, step).At(0, (width - 1) * step / 2);
    const bool fromTheWaist = dice.OneIn(2);
    return Arranged(dice, top + (fromTheWaist ? top.UpsideDown() : top.UpsideDown().InsideOut().Raised(width - 1)));
}

Piece Hourglass(Dice& dice) {
    const auto counts = dice.Pick<std::vector<int>>(
        {{2, 1, 2}, {3, 2, 1, 2, 3}, {4, 3, 2, 3, 4}, {5, 4, 3, 4, 5}, {4, 3, 2, 1, 2, 3, 4}, {3, 2, 1, 2, 3, 4}});
    return Arranged(dice, Tiers(counts, dice.Pick({0.58, 0.72, 0.85})));
}

Piece Columns(Dice& dice) {
    const int count = dice.Between(5, 9), depth = dice.Between(2, 4), profile = dice.Below(4);
    // The cap keeps the outermost centres at most 9.2 apart. Nine columns get 1.15 even where 1.5
    // was picked, while seven keep 1.5, since 9.2 / 6 is about 1.53.
    const double pitch = std::min(dice.Pick({1.15, 1.5}), 9.2 / (count - 1)), step = dice.Pick({0.5, 0.65});
    const double hang = dice.Pick({-0.5, 0.0, 0.5});
    Piece half;
    for (int outer = 0; 2 * outer < count; ++outer) {
        // Extra cards by profile, counted from the outermost column inwards. For seven columns
        // they are 0 0 0 0, then 0 1 2 3, then 3 2 1 0, then 0 2 0 2. The profile is an index
        // here, so Below(4) must match the number of entries.
        const int extra[] = {0, outer, (count - 1) / 2 - outer, outer % 2 * 2};
        const int cards = depth + extra[profile];
        // A hang of 0.5 lines up the lower ends and -0.5 the upper ones, whatever the lengths. At
        // step 0.5, columns of 2 and 4 cards have their centres at 0.5 and 1, and both end with a
        // card at 0.25. An odd count puts the last column on the axis.
        half += Column(cards, step).At(((count - 1) / 2.0 - outer) * pitch, hang * cards * step);
    }
    return half.Mirrored();
}

Piece Wall(Dice& dice) {
    const int width = dice.Between(5, 10), rows = dice.Between(2, 5);
    const bool longFirst = dice.OneIn(2);
    std::vector<int> counts;
    // Rows alternate between width and one less: for width 6 they run 6, 5, 6 with longFirst and
    // 5, 6, 5 without.
    for (int row = 0; row < rows; ++row) counts.push_back(width - (row + !longFirst) % 2);
    const double step = dice.Pick({0.72, 0.9}), pitch = dice.Pick({1.0, 1.3});
    return Flanked(dice, Tiers(counts, step, pitch));
}

Piece Staircases(Dice& dice) {
    const int steps = dice.Between(4, 7), width = dice.Between(2, 3);
    const double rise = dice.Pick({0.5, 0.58, 0.72}), side = dice.Pick({1.0, -1.0}), gap = dice.Pick({0.0, 0.5, 0.8});
    Piece flight;
    for (int i = 0; i < width; ++i) flight += Line(steps, {0.5, -side * rise}).At(gap + i, 0);
    return EitherWay(dice, flight.Mirrored());
}

Piece Chevrons(Dice& dice) {
    const int count = dice.Between(2, 3), spine = dice.Pick({0, 3, 5, 7}), arm = Odd(dice, 5, 7);
    const double pitch = dice.Pick({1.55, 1.8, 2.1}), slant = dice.Pick({-0.45, 0.45, -0.62, 0.62});
    const Relief relief = dice.Pick({Relief::Crest, Relief::Trough, Relief::Rising, Relief::Ripple});
    const double rise = dice.Pick({0.58, 0.75});
    Piece chevron = Line(arm, {0, -rise}, relief);
    // The bend is at the middle card, which is why arm has to be odd. Five cards with slant 0.45
    // get x = 0.9, 0.45, 0, 0.45, 0.9.
    for (int i = 0; i < arm; ++i) chevron.cards[i].at.x = slant * std::abs(i - arm / 2);
    const Piece half = chevron.Centred().Repeated(count, pitch);
    // The half is centred, so moving it by its right bound puts its inner edge on the axis. The
    // added 0.3, or 0.8 beside a spine, is the clearance on each side.
    return Column(spine, 0.55) + half.At(half.Bounds().right + (spine ? 0.8 : 0.3), 0).Mirrored();
}

Piece Zigzag(Dice& dice) {
    const int leg = dice.Between(2, 5), legs = 2 * dice.Between(1, 4), lines = dice.Between(1, 2);
    const double rise = dice.Pick({0.3, 0.4, 0.55, 0.72, 0.85}), side = dice.Pick({1.0, -1.0});
    const double pitch = std::min(9.2 / (leg * legs), dice.Pick({0.6, 0.75}));
    const Relief relief = EvenRelief(dice);
    Piece line = Line(leg * legs + 1, {pitch, 0}, relief);
    // The height falls to zero and climbs back every 2 * leg cards: a leg of 3 gives 3, 2, 1, 0,
    // 1, 2, 3. Since legs is even, the line ends at the height where it began.
    for (int i = 0; i < line.size(); ++i) line.cards[i].at.y = side * rise * std::abs(i % (2 * leg) - leg);
    return lines == 1 ? line : line + line.At(0, 1.9 + rise);
}

Piece Ladders(Dice& dice) {
    constexpr int rungs = 3;
    const double step = dice.Pick({0.8, 0.88}), width = dice.Pick({1.4, 1.54});
    const Piece rail = Line(2 * rungs - 1, {0, -step}, dice.Pick({Relief::Rising, Relief::Woven, Relief::Plaited}));
    Piece ladder = rail.At(width / 2, 0).Mirrored();
    // The rungs lie level with the first, third and fifth cards of the rails. The 10 only has to
    // lift them clear of the rails' relief, because Stack keeps the order of overlapping cards and
    // closes the gaps between layers.
    for (int i = 0; i < rungs; ++i) ladder += Single().At(0, -2 * i * step).Raised(10);
    const double lean = dice.Pick({0.0, 0.0, 8.0, -8.0});
    return lean ? Flanked(dice, ladder.Centred().Turned(lean).At(1.6, 0).Mirrored()) : Arranged(dice, ladder);
}

Piece Crosses(Dice& dice) {
    const int arm = dice.Between(2, 4);
    const double start = dice.Pick({0.72, 0.8}), step = dice.Pick({0.3, 0.38, 0.48}), lean = dice.Pick({0.0, 35.0});
    const Piece quarter = Line(arm, {step * 0.9, step}).At(start, start + 0.05).Leaning(-lean).Raised(1);
    return Arranged(dice, EitherWay(dice, Single() + (quarter + quarter.UpsideDown()).Mirrored()));
}

Piece Herringbone(Dice& dice) {
    const int count = dice.Between(2, 3), depth = dice.Between(3, 7), growth = dice.Between(-1, 1);
    const double lean = dice.Pick({-28.0, -18.0, 18.0, 28.0}), step = dice.Pick({0.55, 0.7});
    const double pitch = count == 2 ? dice.Pick({1.8, 2.3}) : 1.6;
    Piece half;
    for (int i = 0; i < count; ++i) {
        // The smallest depth, 3, still leaves one card in the third column when growth is -1. The
        // half pitch makes the two columns beside the axis as far apart as any other neighbours.
        half += Column(depth + i * growth, step).Leaning(i % 2 ? -lean : lean).At((i + 0.5) * pitch, 0);
    }
    return half.Mirrored();
}

Piece Braids(Dice& dice) {
    const int length = dice.Between(4, 7), pairs = dice.Between(2, 3);
    const double step = dice.Pick({0.52, 0.62}), sway = dice.Pick({0.15, 0.25}), lean = dice.Pick({20.0, 30.0});
    Piece braid = Column(length, step);
    for (int i = 0; i < length; ++i) {
        braid.cards[i].at.x = i % 2 ? sway : -sway;
        braid.cards[i].angle = i % 2 ? -lean : lean;
    }
    // There are 2 * pairs braids and one gap fewer between them, so this pitch keeps the whole row
    // 0.1 narrower than the table. Stack turns down a wider figure.
    const double pitch = std::min(2.5, (kTable.width() - 0.1 - braid.Bounds().width()) / (2 * pairs - 1));
    const double stagger = dice.Pick({0.0, 0.35, -0.35, 0.7});
    Piece half;
    for (int i = 0; i < pairs; ++i) half += braid.At((i + 0.5) * pitch, -i * stagger);
    return half.Mirrored();
}

Piece Haystacks(Dice& dice) {
    const int upper = dice.Between(2, 5), fewer = dice.Between(-1, 1);
    const Piece stack =
        dice.Pick({Peak(2), Tiers({2, 1}), Tiers({1, 2, 1}, 0.45), Tiers({1, 1, 2}, 0.45), Tiers({1, 2, 1, 2}, 0.32),
                   Tiers({2, 1, 2}, 0.45), Tiers({1, 2, 2, 1}, 0.32), Peak(3, 0.45)});
    const double pitch = dice.Pick({2.05, 2.6, 3.4});
    return stack.Repeated(upper, pitch).At(0, 2.55) + stack.Repeated(upper - fewer, pitch);
}

Piece Shelves(Dice& dice) {
    const int outer = Odd(dice, 5, 13), change = 2 * dice.Between(-2, 2);
    const double pitch = dice.Pick({0.5, 0.62, 0.72});
    const Relief relief = EvenRelief(dice);
    // The last row either repeats the first or carries the change on: 7 cards and a change of 2
    // give 7, 9, 7 or 7, 9, 11. Shrinking rows can fall below 3, even below zero, hence the check
    // that follows.
    const int last = dice.OneIn(2) ? outer : outer + 2 * change;
    if (std::min(outer + change, last) < 3) return {};
    return Flanked(dice, Row(outer, pitch, relief).At(0, 1.65) + Row(outer + change, pitch, relief) +
                             Row(last, pitch, relief).At(0, -1.65));
}

Piece Bridge(Dice& dice) {
    const int deck = Odd(dice, 13, 19), piers = dice.Between(2, 4);
    const double radius = dice.Pick({7.0, 10.0, 16.0}), span = dice.Pick({7.6, 8.4}), step = dice.Pick({0.35, 0.5});
    Piece bridge = Row(deck, span / (deck - 1), EvenRelief(dice)).Bent(radius);
    const double pitch = (piers == 2 ? dice.Pick({3.6, 5.6}) : 6.6) / (piers - 1);
    const bool footed = dice.OneIn(2);
    for (int i = 0; i < piers; ++i) {
        const double x = (i - (piers - 1) / 2.0) * pitch;
        // The root less the radius is how far the arc has dropped at x, and the last term allows
        // more room where the deck slopes.
        const double top = std::sqrt(radius * radius - x * x) - radius - 1.55 - 0.5 * std::abs(x) / radius;
        // Rows are counted up from -3.55 and rounded down, so the pier stops at or below top. With
        // radius 10, x = 1.8 and step 0.5, top is about -1.80, which gives 4 rows ending at -2.05.
        const int rows = static_cast<int>((top + 3.55) / step) + 1;
        std::vector<int> counts(rows, 1);
        if (footed) counts.back() = 2;
        bridge += Tiers(counts, step).At(x, -3.55 + (rows - 1) * step / 2);
    }
    return bridge;
}

Piece Pines(Dice& dice) {
    const auto rows = dice.Pick<std::vector<int>>(
        {{1, 2, 1}, {1, 2, 3, 1}, {1, 2, 1, 2, 1}, {1, 2, 3, 2, 3, 1}, {1, 2, 1, 2, 3, 1}, {1, 2, 3, 2, 3, 4, 1}});
    const double step = dice.Pick({0.58, 0.7});
    // The last count of each list, a 1 in all six, is left out here and comes back below as the
    // single trunk card.
    const Piece crown = Tiers({rows.begin(), rows.end() - 1}, step);
    return Arranged(dice, crown + Single().At(0, crown.Bounds().bottom + 0.7 - step).Raised(-1));
}

}  // namespace

// The makers are local to this file, so a new one can be reached only through an entry here.
std::vector<Family> StraightFamilies() {
    return {
        {"peaks", Peaks},         {"mountains", Mountains},   {"pyramid", Pyramid},         {"funnels", Funnels},
        {"teeth", Teeth},         {"diamonds", Diamonds},     {"hourglass", Hourglass},     {"columns", Columns},
        {"wall", Wall},           {"staircases", Staircases}, {"chevrons", Chevrons},       {"zigzag", Zigzag},
        {"ladders", Ladders},     {"crosses", Crosses},       {"herringbone", Herringbone}, {"braids", Braids},
        {"haystacks", Haystacks}, {"shelves", Shelves},       {"bridge", Bridge, true},     {"pines", Pines},
    };
}

}  // namespace levels
