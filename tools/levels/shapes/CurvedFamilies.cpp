// Fans, arcs, rings and the other boards that live by their tilt.

#include <cmath>

#include "levels/shapes/Families.h"

namespace levels {
namespace {

// A closed ring of an even number of cards, with one at the top.
Piece Ring(int count, double radius, Relief relief) {
    // The step is a full turn divided by count, so 12 cards lie 30 degrees apart and the arc's
    // last place is 360 degrees from its first. An even count makes count + 1 odd, which leaves
    // one place in the middle of the arc, at the top.
    return Arc(count + 1, radius, 360.0 / count, relief);
}

// A line of cards pointing up from the origin, the outermost on top.
Piece Ray(int count, double start, double step) {
    return Line(count, {0, step}).At(0, start);
}

// As in all the shapes here, each choice takes the next throw of the dice. Adding, dropping or
// reordering a throw changes what the later ones yield, and with them the designs.
Piece Fans(Dice& dice) {
    const int count = dice.Between(4, 8), upper = dice.Between(1, 3), lower = dice.Between(2, 3);
    const double radius = dice.Pick({1.5, 2.4}), spacing = dice.Pick({0.26, 0.35, 0.45}), gap = dice.Pick({0.15, 0.5});
    // Spacing divided by radius is an angle in radians, so cards keep their distance along the arc
    // at either radius: 0.45 at radius 1.5 gives 0.3, about 17 degrees.
    const Piece side =
        Arc(count, radius, Degrees(spacing / radius), dice.Pick({Relief::Rising, Relief::Falling})).Centred();
    const Piece middle = Arc(count < 6 ? 3 : 5, 3, 12, dice.Pick({Relief::Crest, Relief::Trough})).Centred();
    // One fan is the middle alone, two are a mirrored pair without it, three are both. The side is
    // centred, so its right bound is half its width and moving it by inner plus that bound puts
    // its near edge at inner.
    const auto row = [&](int fans) {
        const double inner = fans == 2 ? gap / 2 : middle.Bounds().right + gap;
        return (fans == 2 ? Piece{} : middle) +
               (fans == 1 ? Piece{} : side.At(inner + side.Bounds().right, 0).Mirrored());
    };
    return row(upper).At(0, middle.Bounds().height() + 0.3) + row(lower);
}

Piece Peacock(Dice& dice) {
    const int feathers = dice.Between(7, 11), rows = dice.Between(2, 4);
    const double radius = dice.Pick({3.0, 3.5, 4.2}), step = dice.Pick({0.4, 0.55, 0.75}),
                 pitch = dice.Pick({1.2, 1.3});
    std::vector<int> counts;
    // Each row has one feather fewer than the last: 9 feathers in 3 rows give 9, 8, 7. The
    // smallest case, 7 in 4 rows, still ends with 4.
    for (int row = 0; row < rows; ++row) counts.push_back(feathers - row);
    // The rows span (rows - 1) * step, and the tail moves by half of that before it is bent,
    // because the bend depends on where the cards lie.
    const Piece tail = EitherWay(dice, Tiers(counts, step, pitch).At(0, (rows - 1) * step / 2).Bent(radius));
    const Piece body = dice.Pick({Column(2), Column(3, 0.4), Peak(2), Tiers({1, 2, 1}, 0.4), Peak(3, 0.4)});
    // Subtracting the body's own top puts its upper edge at -1.0, whichever body was picked.
    return Deepened(dice, tail) + body.At(0, -1.0 - body.Bounds().top);
}

Piece Rainbow(Dice& dice) {
    const int bands = dice.Between(2, 3);
    const double radius = dice.Pick({4.2, 5.0, 6.5, 8.0}), spacing = dice.Pick({0.42, 0.55, 0.68});
    const Relief relief = EvenRelief(dice);
    // An odd number less an even one stays odd, so every band has a middle card.
    const int outer = Odd(dice, 11, 19), fewer = dice.Pick({2, 4, 6});
    Piece bow;
    // The second condition ends the bow early when a band would be empty: 11 cards with 6 fewer
    // each time give 11 and 5, then stop, even if three bands were chosen.
    for (int band = 0; band < bands && outer - band * fewer > 0; ++band) {
        const double own = radius - 1.6 * band;
        // The spacing is measured 0.35 inside the band's radius. The smallest radius is 4.2 - 2 *
        // 1.6 = 1.0, so the divisor stays above zero.
        bow += Arc(outer - band * fewer, own, Degrees(spacing / (own - 0.35)), relief);
    }
    return bow;
}

Piece Hammock(Dice& dice) {
    const int width = dice.Between(5, 9), rows = dice.Between(2, 5), taper = dice.Pick({-1, 1});
    std::vector<int> counts;
    // Odd rows differ by one card, so that rows alternate: width 6 gives 6, 5, 6, 5 or 6, 7, 6, 7.
    for (int row = 0; row < rows; ++row) counts.push_back(width + taper * (row % 2));
    const double step = dice.Pick({0.4, 0.55, 0.72}), radius = dice.Pick({5.0, 7.0, 10.0});
    // The negative radius bends the net the opposite way to the peacock's tail.
    const Piece net = EitherWay(dice, Tiers(counts, step, 1.14).At(0, -(rows - 1) * step / 2).Bent(-radius));
    const Piece sleeper = dice.Pick({Piece{}, Row(3, 0.6), Row(5, 0.6, Relief::Plaited), Peak(2, 0.4), Row(3, 1.1)});
    return net + sleeper.At(0, 1.85);
}

Piece Sunrise(Dice& dice) {
    const int rays = dice.Between(5, 9), length = dice.Between(2, 6);
    // The spread is shared among the gaps between rays, one fewer than the rays: 130 degrees over
    // 6 rays leaves 26 between neighbours.
    const double spread = dice.Pick({100.0, 130.0, 156.0}) / (rays - 1), step = dice.Pick({0.28, 0.4, 0.55});
    // Rays that stand closer together must begin farther out to keep apart: at 39 degrees they
    // start about 2.1 from the centre, at 12.5 degrees about 5.3.
    const double start = 0.5 / std::tan(Radians(spread / 2)) + 0.7;
    const Piece glow = EitherWay(dice, Ray(length, start, step).InsideOut()).Fanned(rays, spread);
    const Piece sun = dice.Pick({Piece{}, Column(2, 0.4), Column(3, 0.3), Peak(2, 0.4), Row(3, 0.55)});
    // The sun's upper edge is set 1.05 below the start of the rays, whatever its height. An empty
    // sun has no edge to measure, so the glow is returned alone.
    return sun.cards.empty() ? glow : glow + sun.At(0, start - 1.05 - sun.Bounds().top);
}

Piece Rings(Dice& dice) {
    const int count = dice.Pick({10, 12, 14, 16, 18});
    const double radius = dice.Pick({1.35, 1.55, 1.75});
    const Piece ring = Ring(count, radius, EvenRelief(dice));
    // Only the ring of radius 1.75 may get a middle card; for the smaller two the dice are not
    // thrown.
    const int middle = radius > 1.6 ? dice.Between(0, 1) : 0;
    return Arranged(dice, ring + Column(middle));
}

Piece Windmills(Dice& dice) {
    const int sails = dice.Between(4, 5), length = dice.Between(3, 5);
    const double start = dice.Pick({1.45, 1.6, 1.75}), sweep = dice.Pick({9.0, 13.0, 18.0}),
                 turn = dice.Pick({0.0, 20.0, 45.0});
    const Piece sail = Arc(length, start, sweep, Relief::Rising);
    // Sails share the full turn evenly, 90 degrees apart for four and 72 for five.
    return Arranged(dice, sail.Fanned(sails, 360.0 / sails).Turned(turn) + Single().Raised(9));
}

Piece Flowers(Dice& dice) {
    const double lean = dice.Pick({30.0, 40.0}), reach = dice.Pick({0.72, 0.8}), rise = dice.Pick({0.8, 0.88});
    const Piece petal = Single().Leaning(-lean).At(reach, rise);
    // One petal becomes four, by flipping it upside down and mirroring the pair, around a single
    // card in the centre.
    Piece flower = Deepened(dice, (petal + petal.UpsideDown()).Mirrored() + Single().Raised(1));
    if (dice.OneIn(2)) flower = flower.InsideOut();
    // The stem is added after the flower may have been turned inside out, so its own stacking
    // stays the same. A pick of 0 means no stem.
    flower += Line(dice.Pick({0, 2, 3, 4}), {0, -0.28}).At(0, -2.2).Raised(-9);
    const double pitch = dice.Pick({3.2, 3.45}), lift = dice.Pick({0.0, 0.6, -0.6, 1.1, -1.1, 1.6, -1.6});

    // Three flowers in all: one in the middle, moved by lift, and a mirrored pair at pitch to
    // either side.
    return flower.At(0, lift) + flower.At(pitch, 0).Mirrored();
}

Piece Waves(Dice& dice) {
    const int count = Odd(dice, 13, 19), lines = dice.Between(1, 2);
    const double height = dice.Pick({0.35, 0.5, 0.65, -0.35, -0.5, -0.65}), crests = dice.Pick({1.0, 1.5, 2.0});

    std::vector<Point> points;
    for (int i = -12; i <= 12; ++i) {
        // The angle runs from -180 to 180 degrees times crests, so 2.0 gives two full waves over a
        // width of 8.64. Cosine is the same on both sides of 0, which keeps the board symmetrical.
        // A lone wave swings twice as high, as it shares the table with no second line.
        points.push_back({i * 0.36, height * (lines == 1 ? 2 : 1) * std::cos(Radians(i * 15 * crests))});
    }
    const Piece wave = Path(points, count, EvenRelief(dice), Facing::Across);
    return lines == 1 ? wave : wave + wave.At(0, 2.1);
}

Piece Spirals(Dice& dice) {
    const int count = dice.Between(9, 19);
    const double sweep = dice.Pick({270.0, 300.0, 330.0, 360.0}), start = dice.Pick({0.0, 90.0, 180.0, 270.0});
    const double radius = dice.Around(1.9, 0.25);
    const Facing facing = dice.Pick({Facing::Along, Facing::Across});
    std::vector<Point> points;
    // The radius shrinks by one unit for every 400 degrees turned, so a full turn that starts at
    // 1.9 ends at 1.0.
    for (int i = 0; i <= 12; ++i) points.push_back(Rotate({0, radius - sweep * i / 12 / 400}, start + sweep * i / 12));
    const Piece coil = Path(points, count, AnyRelief(dice), facing).Centred();
    const Piece stem = Column(dice.Pick({0, 5, 7}), 0.55);
    // The coil is centred, so its right bound is half its width. A stem needs a wider gap between
    // the mirrored coils than an empty middle does.
    return stem + coil.At(coil.Bounds().right + (stem.size() ? 0.55 : 0.15), 0).Mirrored();
}

Piece FigureOfEight(Dice& dice) {
    const int count = Odd(dice, 9, 17);
    const double width = dice.Pick({3.6, 3.9, 4.2, 4.35, 4.6}), height = dice.Pick({1.3, 1.45, 1.6, 1.72});
    // The loop starts and ends at x = 0.75, above and below the axis, and stays open towards the
    // centre. Mirroring adds the other loop, and a single card marks the crossing.
    const std::vector<Point> loop{{0.75, 0.8}, {width * 0.6, height},          {width * 0.92, height * 0.62},
                                  {width, 0},  {width * 0.92, -height * 0.62}, {width * 0.6, -height},
                                  {0.75, -0.8}};
    const Relief relief = EvenRelief(dice);
    const Piece half = Path(loop, count, relief, dice.Pick({Facing::Upright, Facing::Across}));
    const Piece eye = Column(dice.Between(0, 1)).At(width * 0.58, 0);
    return (half + eye).Mirrored() + Single().Raised(dice.Pick({-9, 9}));
}

Piece Butterfly(Dice& dice) {
    const int body = dice.Between(3, 7);
    const double tilt = dice.Pick({55.0, 65.0, 75.0}), step = dice.Pick({0.35, 0.5, 0.65});
    const bool tipsOnTop = !dice.OneIn(3);
    // Each call throws for its own rows, so the upper and lower wings may differ, while mirroring
    // keeps left and right alike.
    const auto wing = [&] {
        const auto rows =
            dice.Pick<std::vector<int>>({{1, 2}, {1, 2, 1}, {1, 1, 2, 2}, {1, 2, 2, 1}, {1, 2, 1, 2}, {1, 2, 1, 2, 1}});
        const Piece scales = Tiers(rows, step).UpsideDown().At(0, (rows.size() - 1) * step / 2);
        return tipsOnTop ? scales : scales.InsideOut();
    };
    const double reach = dice.Pick({1.35, 1.6}), apart = dice.Pick({0.7, 0.9, 1.05});
    const Piece upper = wing().Turned(-tilt).At(reach, apart);
    // Turning by tilt - 180 mirrors the upper wing's slant: with a tilt of 65 the two stand at -65
    // and -115, equally far from -90.
    const Piece lower = wing().Turned(tilt - 180).At(reach, -apart);
    return Column(body, 0.5) + (upper + lower).Mirrored();
}

Piece Wings(Dice& dice) {
    const int length = dice.Between(5, 7), shorter = dice.Between(1, 3);
    const double radius = dice.Pick({-7.0, -10.0, 8.0}), spacing = dice.Pick({0.48, 0.56}),
                 lift = dice.Pick({0.0, 10.0});
    const Relief relief = AnyRelief(dice);
    const auto feathers = [&](int count) { return Line(count, {spacing, 0}, relief).Bent(radius).Turned(lift); };
    Piece wing = feathers(length) + feathers(length - shorter).At(0, -1.6);
    // The test keeps the third row from being empty: 7 feathers, 3 fewer each time, give 7, 4, 1,
    // while 5 with 3 fewer has no third row.
    if (length > 2 * shorter && dice.OneIn(2)) wing += feathers(length - 2 * shorter).At(0, -3.2);
    const Piece body = dice.Pick({Column(3), Column(5), Tiers({1, 2, 1}, 0.72)});
    // The wing is centred first, so half its width past the body's edge leaves a gap of 0.15
    // between them.
    return body + wing.Centred().At(body.Bounds().right + wing.Bounds().width() / 2 + 0.15, 0).Mirrored();
}

Piece Fountain(Dice& dice) {
    const int outer = dice.Between(7, 12), inner = dice.Pick({0, 3, 4}), spout = dice.Between(4, 7);
    const double reach = dice.Pick({4.0, 4.25}), fall = dice.Pick({0.2, -0.4, -1.0});
    const Relief relief = AnyRelief(dice);
    // The jet rises from beside the spout, passes its peak at 2.3 and drops to fall at the outer
    // end, which may lie below the middle of the table.
    Piece jets = Path({{1.4, 1.3}, {2.3, 1.65}, {reach - 0.8, 1.25}, {reach, fall}}, outer, relief, Facing::Across);
    jets += Row(inner, 0.4, Relief::Rising).At(1.8, -1.35);
    return Column(spout, 0.55) + jets.Mirrored();
}

Piece Heart(Dice& dice) {
    const int count = dice.Between(8, 12);
    const double width = dice.Pick({1.0, 1.15, 1.3});
    const Relief relief = AnyRelief(dice);
    // Both ends of the curve have x = 0, so the mirrored halves meet at the notch and at the tip.
    // Stretching sideways leaves those points where they are.
    const Piece half = Path({{0, 0.95}, {0.6, 1.55}, {1.4, 1.75}, {2.2, 1.1}, {1.8, -0.15}, {0, -1.78}}, count, relief,
                            Facing::Upright);
    return Flanked(dice, half.Stretched(width, 1).Mirrored());
}

Piece Scallops(Dice& dice) {
    const int count = dice.Between(2, 3), rows = dice.Between(3, 4);
    const double radius = dice.Pick({2.6, 3.5, 5.0}), step = dice.Pick({0.55, 0.7}),
                 turn = dice.Pick({0.0, 15.0, -15.0});
    const Piece shell =
        Deepened(dice, EitherWay(dice, Peak(rows, step, 1.08).UpsideDown().At(0, (rows - 1) * step / 2).Bent(radius)))
            .Centred();
    // Turning changes the bounds, so the shell is centred again before they are used to place it.
    const Piece side = shell.Turned(turn).Centred();
    if (count == 2) return Flanked(dice, side.At(side.Bounds().right + 0.15, 0).Mirrored());
    // With three shells the outer pair is placed from the table's edge, 0.05 inside it, and only
    // the middle one moves up or down; a pair alone is placed from the centre line instead.
    return shell.At(0, dice.Pick({-1.2, 1.2})) + side.At(kTable.right - side.Bounds().right - 0.05, 0).Mirrored();
}

Piece Palms(Dice& dice) {
    const int fronds = Odd(dice, 5, 7), trunk = dice.Between(3, 6);
    // An odd number of fronds leaves one in the middle, and the spread is shared among the gaps:
    // 100 degrees over 5 fronds makes steps of 25.
    const double radius = dice.Pick({1.3, 1.7}), spread = dice.Pick({75.0, 100.0, 125.0}) / (fronds - 1);
    const Piece crown = Arc(fronds, radius, spread, dice.Pick({Relief::Crest, Relief::Trough, Relief::Ripple}));
    // The trunk's first card follows the radius, so it keeps the same distance below the top of
    // the crown for either size.
    return Arranged(dice, crown + Line(trunk, {0, -0.36}).At(0, radius - 1.65).Raised(-9));
}

Piece Leaning(Dice& dice) {
    const Piece pile =
        dice.Pick({Peak(3), Tiers({1, 2, 1}), Tiers({1, 2, 3, 2}), Tiers({2, 1, 2}), Tiers({2, 3, 2, 3})});
    const double tilt = dice.Pick({-35.0, -20.0, 20.0, 35.0});
    const Piece middle =
        dice.Pick({Column(4), Tiers({1, 2, 1, 2}), Peak(3), Tiers({1, 2, 3, 2, 1}), Tiers({2, 1, 2, 1, 2})});
    // Centring after the turn makes the right bound half the tilted pile's width, which the next
    // line relies on for its gap of 0.1.
    const Piece side = Deepened(dice, pile).Turned(tilt).Centred();
    return Deepened(dice, middle) + side.At(middle.Bounds().right + side.Bounds().right + 0.1, 0).Mirrored();
}

}  // namespace

// The names are also keys: the planner's lists for the first track and the first finals pick
// families by them. A family renamed here alone would leave its slot there without a board.
std::vector<Family> CurvedFamilies() {
    return {
        {"fans", Fans},
        {"peacock", Peacock, true},
        {"rainbow", Rainbow, true},
        {"hammock", Hammock},
        {"sunrise", Sunrise, true},
        {"rings", Rings},
        {"windmills", Windmills},
        {"flowers", Flowers},
        {"waves", Waves},
        {"spirals", Spirals},
        {"figure of eight", FigureOfEight, true},
        {"butterfly", Butterfly, true},
        {"wings", Wings, true},
        {"fountain", Fountain},
        {"heart", Heart},
        {"scallops", Scallops},
        {"palms", Palms},
        {"leaning piles", Leaning},
    };
}

}  // namespace levels
