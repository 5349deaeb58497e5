// Pictures from a day at the races.

#include "levels/shapes/Families.h"

namespace levels {
namespace {

Piece Horseshoe(Dice& dice) {
    const int count = Odd(dice, 11, 19);
    const double radius = dice.Pick({1.6, 1.75, 1.9}), sweep = dice.Pick({250.0, 275.0}),
                 width = dice.Pick({0.9, 1.0, 1.15});
    // The sweep is shared among the gaps, one fewer than the cards: 11 cards over 250 degrees
    // stand 25 apart. An odd count puts a card at the very top, and stretching moves the cards
    // without changing their lean.
    const Piece shoe = Arc(count, radius, sweep / (count - 1), EvenRelief(dice)).Stretched(width, 1);
    // The arc is open at the bottom, so turning it over puts the opening on top three times out of
    // four.
    return Arranged(dice, dice.OneIn(4) ? shoe : shoe.UpsideDown());
}

Piece Cup(Dice& dice) {
    const auto rows = dice.Pick<std::vector<int>>({{3, 2, 1, 1, 2},
                                                   {3, 2, 1, 2, 3},
                                                   {3, 3, 2, 1, 2},
                                                   {4, 3, 2, 1, 1, 2},
                                                   {4, 3, 2, 1, 2, 3},
                                                   {4, 4, 3, 1, 1, 3},
                                                   {5, 4, 3, 2, 1, 2}});
    // A cup of six rows keeps to the small step; only those of five get a choice.
    const double step = rows.size() == 5 ? dice.Pick({0.74, 0.88}) : 0.715;
    Piece cup = Tiers(rows, step);
    // The height of the top row's centres: five rows with a step of 0.74 put it at 1.48.
    const double rim = (rows.size() - 1) * step / 2, lean = dice.Pick({25.0, 40.0});
    // One handle a side, a quarter card beyond half the top row's count: 1.75 for a row of three.
    // At height -1 it lies below the whole cup, whose heights start at 0.
    cup += Single().Leaning(-lean).At(rows.front() / 2.0 + 0.25, rim - 0.15).Raised(-1).Mirrored();
    return Arranged(dice, EitherWay(dice, cup));
}

Piece StartingGate(Dice& dice) {
    const int stalls = dice.Between(3, 4), posts = dice.Between(3, 4), horse = dice.Between(1, 2), roof = dice.Below(3);
    const double pitch = dice.Pick({1.0, 1.1}), step = dice.Pick({0.6, 0.72});
    const Piece post = Line(posts, {0, -step}).At(0, -step).Raised(1);
    // Posts stand under every other card of the beam. With three stalls the beam's seven cards run
    // from -3 to 3 pitches and the posts are at -3, -1, 1 and 3, which leaves the stalls at -2, 0
    // and 2.
    Piece gate = Row(2 * stalls + 1, pitch) + post.Repeated(stalls + 1, 2 * pitch);
    // The horses hang at least 2.3 below the beam, even when short posts end higher: three posts
    // of 0.6 reach only 1.8.
    gate += Line(horse, {0, 0.35}).InsideOut().At(0, -std::max(posts * step, 2.3)).Repeated(stalls, 2 * pitch);
    // A throw of 0 leaves the roof out, 1 gives two cards, and 2 gives a row whose cards sit
    // halfway between those of the beam.
    if (roof) gate += Row(roof == 1 ? 2 : 2 * stalls, pitch).At(0, 0.6).Raised(-1);
    return Flanked(dice, gate);
}

Piece Rosette(Dice& dice) {
    const int petals = dice.Pick({10, 12, 14}), tail = dice.Between(2, 4);
    const double radius = dice.Around(1.5, 0.1), splay = dice.Pick({36.0, 42.0, 48.0, 54.0});
    // One card more than there are petals: for 12 petals, 13 cards 30 degrees apart run from -180
    // to 180, where the last falls on the first and is dropped. The number of petals must be even,
    // so that the count is odd and both of these have the same height.
    const Piece frill = Arc(petals + 1, radius, 360.0 / petals, EvenRelief(dice));
    // Drawn straight down from below the frill and then turned about the origin, so it swings out
    // to the right.
    const Piece ribbon = Line(tail, {0, -0.25}).At(0, -radius - dice.Around(0.85, 0.25)).Turned(splay);
    // The frill's heights stay between 0 and 7, so the tails lie wholly below it or wholly above
    // it, and in both cases under the middle card at 20.
    const Piece tails = dice.OneIn(2) ? ribbon.InsideOut().Raised(-9) : ribbon.Raised(10);
    return Flanked(dice, frill + Single().Raised(20) + tails.Mirrored());
}

Piece Galloper(Dice& dice) {
    const int body = dice.Pick({7, 9}), legs = dice.Between(3, 6), neck = dice.Between(2, 3), tail = dice.Between(2, 5);
    const double back = dice.Around(1.6, 0.2), stride = dice.Pick({52.0, 60.0, 68.0});
    const Point hip{back + dice.Around(0.6, 0.15), -dice.Around(0.85, 0.1)};
    const Point withers{back + dice.Around(0.45, 0.15), dice.Around(0.85, 0.1)};
    const Point dock{-back - dice.Around(0.85, 0.15), dice.Around(0.7, 0.1)};
    const Point saddle{dice.Around(-0.1, 0.1), dice.Around(1.4, 0.15)};
    // A limb starts at its joint, and points down before it is turned.
    const auto limb = [](int count, double length, double degrees, Point joint) {
        // The last card ends up at the full length from the joint, so a limb needs at least two
        // cards. Heights grow away from the joint, and the 10 keeps them above the body, which
        // reaches 4 at most.
        return Line(count, {0, -length / (count - 1)}).Turned(degrees).At(joint.x, joint.y).Raised(10);
    };
    // The pitch is chosen so that the end cards lie at the back's distance on either side, however
    // many cards there are.
    Piece horse = Row(body, 2 * back / (body - 1), dice.Pick({Relief::Trough, Relief::Trough, Relief::Ripple}));
    horse += limb(legs, 1.4, stride, hip).Mirrored();
    // Angles turn counter-clockwise from straight down, so 148 points up and to the right, and the
    // tail's -78 points left and slightly down.
    horse += limb(neck, 0.6, 148, withers);
    // Raised a second time, so that the head lies over the neck.
    horse += limb(2, 0.45, 62, {withers.x + 0.9, withers.y + 0.7}).Raised(10);
    horse += limb(tail, 1.0, -78, dock);
    horse += limb(2, 0.3, 120, saddle);
    return dice.OneIn(3) ? horse.Reflected() : horse;
}

Piece Racecourse(Dice& dice) {
    const int count = dice.Between(10, 17);
    const double length = dice.Pick({3.3, 3.8, 4.3}), width = 1.76;
    const Relief relief = AnyRelief(dice);
    const Facing facing = dice.Pick({Facing::Across, Facing::Upright});
    // Only the right half is drawn, from the middle of the top straight round to the middle of the
    // bottom one. Its first and last cards lie on the middle line and merge with their
    // reflections, so 10 cards become 18.
    std::vector<Point> half{{0, width}, {(length - width) / 2, width}};
    for (int degrees = 0; degrees <= 180; degrees += 30) {
        // Clockwise from the top about a centre at length minus width, so the far end of the bend
        // lies exactly at the length.
        const Point bend = Rotate({0, width}, -degrees);
        half.push_back({length - width + bend.x, bend.y});
    }
    half.insert(half.end(), {{(length - width) / 2, -width}, {0, -width}});
    const Piece infield =
        dice.Pick({Piece{}, Row(3, 0.6), Row(3, 1.1), Row(5, 0.6, Relief::Plaited), Row(4, 1.1), Row(7, 0.55)});
    return Path(half, count, relief, facing).Mirrored() + infield;
}

Piece Hurdles(Dice& dice) {
    const int posts = dice.Between(4, 6), bar = dice.Pick({3, 5});
    // Puts the post where the next card of the rail would be: three cards at a pitch of 0.6 reach
    // 0.6, and the post stands at 1.2.
    const double step = dice.Pick({0.55, 0.72}), width = 0.3 * (bar + 1);
    const Piece post = Line(posts, {0, -step}).At(width, 0);
    // Lifted above the posts and feet, whose heights stay below 9.
    const Piece rail = Row(bar, 0.6, dice.Pick({Relief::Woven, Relief::Crest, Relief::Trough})).Raised(9);
    const Piece foot = dice.OneIn(2) ? Row(2).At(width, -posts * step).Raised(posts) : Piece{};
    return Arranged(dice, (post + foot).Mirrored() + rail.At(0, -step * dice.Between(0, 1) - 0.1));
}

Piece Bunting(Dice& dice) {
    const int flags = dice.Between(3, 4), lines = dice.Between(1, 2);
    // A negative side bends the line about a centre above it, so it sags; this is twice as likely
    // as an arch.
    const double radius = dice.Pick({9.0, 13.0, 20.0}), step = dice.Pick({0.45, 0.6}),
                 side = dice.Pick({-1.0, -1.0, 1.0});
    const Piece flag = Deepened(dice, lines == 1 ? Tiers({3, 2, 1}, step + 0.2) : Tiers({2, 1}, step - 0.1));
    // Measured after the flag is deepened, so the cards tucked under it count towards its width.
    const double pitch = flag.Bounds().width() + dice.Pick({0.25, 0.5});
    const Piece line = flag.Repeated(flags, pitch).Bent(side * radius);
    if (lines == 1)
        return line + Row(dice.Pick({0, 5, 7}), 0.55, Relief::Trough).Bent(side * radius).At(0, -side * 2.55);
    // With one flag fewer, the upper line's flags hang over the gaps of the lower one.
    return line + flag.Repeated(flags - dice.Between(0, 1), pitch).Bent(side * radius).At(0, 2.3);
}

Piece Laurel(Dice& dice) {
    const int leaves = dice.Between(6, 10);
    const double width = dice.Pick({2.6, 3.2, 3.9}), lean = dice.Pick({0.0, 15.0});
    const Relief relief = AnyRelief(dice);
    // The right-hand branch, from the bottom up. It starts at 0.95 from the middle, which keeps
    // its lowest leaf apart from that of the reflection.
    const Piece branch =
        Path({{0.95, -1.75}, {width * 0.75, -1.2}, {width, 0.2}, {width * 0.8, 1.65}}, leaves, relief, Facing::Along);
    const Piece prize = dice.Pick(
        {Tiers({1, 2, 1}), Peak(3), Tiers({3, 2, 1}).InsideOut(), Peak(2), Tiers({2, 3, 2}), Tiers({2, 1, 2})});
    return Flanked(dice, branch.Leaning(lean).Mirrored() + prize.At(0, 0.6));
}

Piece Carrots(Dice& dice) {
    const auto rows = dice.Pick<std::vector<int>>(
        {{1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1, 1}, {2, 1, 1}, {2, 2, 1, 1}, {2, 2, 1, 1, 1}});
    const Piece root = Tiers(rows, dice.Pick({0.5, 0.62})).InsideOut();
    const Piece greens = dice.Pick({Arc(2, 1.7, 56, Relief::Rising).Upright().Stretched(0.75, 1).Bent(2.2),
                                    Arc(3, 1.9, 20, Relief::Plaited), Arc(3, 1.9, 20, Relief::Woven)});
    // Placed by the root's upper edge, so the greens fit roots of any number of rows, and raised
    // to lie over the root.
    return Arranged(dice, root + greens.Centred().At(0, root.Bounds().top + 0.3).Raised(9));
}

Piece Podium(Dice& dice) {
    const int width = dice.Between(2, 3), first = dice.Between(4, 6), lower = dice.Between(1, 2);
    const double step = dice.Pick({0.4, 0.5, 0.62}), gap = dice.Pick({0.1, 0.4});
    const bool winners = !dice.OneIn(3);
    const auto block = [&](int rows) {
        std::vector<int> counts;
        // With an odd number of rows every second one is a card short, as in 3, 2, 3, 2, 3; top
        // and bottom keep the full width. With an even number all rows are full.
        for (int row = 0; row < rows; ++row) counts.push_back(width - row % 2 * (rows % 2));
        // Lifts the block until its lowest row is centred on y = 0, so blocks of different heights
        // stand on the same ground.
        const Piece stone = Tiers(counts, step).At(0, (rows - 1) * step / 2);
        return winners ? stone + Single().At(0, (rows - 1) * step + 1.55) : stone;
    };
    return Flanked(dice, block(first) + block(first - lower).At(width + gap, 0).Mirrored());
}

Piece CrossedFlags(Dice& dice) {
    const int pole = dice.Between(2, 4);
    const Piece cloth = dice.Pick({Tiers({3, 2, 3}, 0.5), Tiers({2, 3, 2}, 0.5), Tiers({3, 2, 3, 2, 3}, 0.3),
                                   Tiers({2, 2, 2, 2}, 0.35), Tiers({3, 3, 3}, 0.4), Tiers({2, 1, 2, 1, 2}, 0.3)});
    const double tilt = dice.Pick({0.0, 10.0, 18.0}), apart = dice.Pick({0.6, 1.0});
    const Box box = cloth.Bounds();
    // Turning the heights round keeps them negative, so the staff stays under the cloth while its
    // upper cards lie over the lower ones.
    const Piece staff = Line(pole, {0, -0.55}).At(0, -0.3).Raised(-9).InsideOut();
    // Lines up the left column of the cloth with the staff at x = 0 and sets its lower edge on y =
    // 0, before both are tilted together.
    const Piece flag = (cloth.At(-box.left - kCardWidth / 2, -box.bottom) + staff).Turned(-tilt);
    // Places the tilted flag's left edge at 0.2 or 0.6, so the pair stands 0.4 or 1.2 apart.
    return Flanked(dice, flag.At(apart - flag.Bounds().left - 0.4, 0).Mirrored());
}

Piece Parasols(Dice& dice) {
    const auto rows = dice.Pick<std::vector<int>>(
        {{2, 3}, {1, 2, 3}, {3, 4}, {2, 3, 4}, {1, 2, 3, 4}, {3, 4, 5}, {2, 3, 4, 5}, {3, 4, 5, 6}});
    const int pole = dice.Between(3, 5);
    const double radius = dice.Pick({3.5, 5.5}), tilt = dice.Pick({0.0, 0.0, 12.0});
    // Half of the 0.45 step for each row after the first brings the lowest row to y = 0 before
    // bending, so it is this row that follows the given radius.
    const Piece shade = Tiers(rows, 0.45, 1.2).At(0, (rows.size() - 1) * 0.225).Bent(radius);
    // The pole joins after deepening, so no cards are tucked under it.
    const Piece parasol = Deepened(dice, shade) + Line(pole, {0, -0.35}).At(0, -1.65);
    if (!tilt) return Arranged(dice, parasol);
    const Piece tilted = parasol.Turned(-tilt).Centred();
    // Once centred, the right edge is also half the width, so the left edge lands at 0.15 and the
    // pair is 0.3 apart.
    return tilted.At(tilted.Bounds().right + 0.15, 0).Mirrored();
}

}  // namespace

std::vector<Family> RaceDayFamilies() {
    return {
        {"horseshoe", Horseshoe, true},
        {"cup", Cup, true},
        {"starting gate", StartingGate, true},
        {"rosette", Rosette, true},
        {"racecourse", Racecourse, true},
        {"hurdles", Hurdles},
        {"horse", Galloper, true},
        {"bunting", Bunting},
        {"laurel", Laurel, true},
        {"carrots", Carrots},
        {"podium", Podium},
        {"flags", CrossedFlags},
        {"parasols", Parasols},
    };
}

}  // namespace levels
