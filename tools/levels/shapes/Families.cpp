/*
 * Joins the lists of families into one and supplies the finishing steps their drawings share. A
 * finished figure can go to Arranged, which sets copies side by side or, for a single copy or lack
 * of room, hands it to Flanked for side piles. Choices come from the caller's dice, so adding or
 * reordering a throw changes the drawings that follow.
 */
#include "levels/shapes/Families.h"

#include <algorithm>

namespace levels {
namespace {

// Upper end of the throw in Flanked. Style 15 is drawn by the default case, so a new case must
// raise this too.
constexpr int kFlankStyles = 15;
constexpr double kNarrowestGap = 0.2, kWidestGap = 0.8;

Piece Above(const Piece& piece, double distance) {
    return piece.At(0, distance / 2) + piece.At(0, -distance / 2);
}

// Drawn for the right-hand side.
Piece Flank(Dice& dice, int style) {
    switch (style) {
        case 1: return Column(dice.Between(3, 6));
        case 2: return Column(dice.Between(3, 4), 0.55).Turned(dice.Pick({-12, 12}));
        case 3: return Peak(dice.Between(2, 3));
        case 4: return Tiers({1, 2, 1}, 0.72);
        case 5: return Tiers({1, 2, 1, 2}, 0.72);
        case 6: return Tiers({2, 1, 2}, 0.72);
        case 7: return Arc(3, 1.9, 17, dice.Pick({Relief::Woven, Relief::Plaited}));
        case 8: return Above(Column(dice.Between(2, 4), 0.3), 2.55);
        case 9: return Above(Peak(2), 2.4);
        case 10: return Above(Tiers({2, 1}), 2.4);
        case 11: return Column(dice.Between(4, 5), 0.55).Leaning(-15);
        case 12: return Tiers({1, 1, 1, 2}, 0.55);
        case 13: return Arc(5, 2, 8, Relief::Rising);
        case 14: return Row(5, 0.6, Relief::Rising).Bent(5).Turned(-90).Leaning(90);
        default: return Above(Arc(3, 2.2, 15, Relief::Plaited), 2.2);
    }
}

}  // namespace

const std::vector<Family>& AllFamilies() {
    static const std::vector<Family> families = [] {
        std::vector<Family> all;
        for (const auto& group : {StraightFamilies(), CurvedFamilies(), RaceDayFamilies(), MosaicFamilies()}) {
            all.insert(all.end(), group.begin(), group.end());
        }
        return all;
    }();
    return families;
}

Piece Flanked(Dice& dice, const Piece& figure) {
    if (dice.OneIn(4)) return figure;
    const int style = dice.Between(1, kFlankStyles);
    const Piece middle = figure.Centred(), flank = Flank(dice, style).Centred();
    const Box inner = middle.Bounds(), outer = flank.Bounds();
    const double room = kTable.right - inner.right - outer.width();
    // A flank is a frame: it must not outweigh the picture.
    if (room < kNarrowestGap + 0.02 || 2 * flank.size() > figure.size() + 2) return figure;
    // With a room of 1 the gap is 0.7 and 0.3 stays free at the table's edge; with 0.25 it is
    // raised to 0.2, which is why less room than 0.22 is refused above.
    const double gap = std::clamp(room * 0.7, kNarrowestGap, kWidestGap);
    const double y = dice.OneIn(3) ? inner.bottom - outer.bottom : 0;
    // Only the flank is mirrored. Taking off its left edge puts that edge exactly one gap from the
    // figure.
    Piece framed = middle + flank.At(inner.right + gap - outer.left, y).Mirrored();
    framed.flankStyle = style;
    return framed;
}

Piece Arranged(Dice& dice, const Piece& figure) {
    const Piece one = figure.Centred();
    const double width = one.Bounds().width();
    const int count = dice.Between(1, 4);
    const double room = kTable.width() - 0.04 - count * width;
    if (count == 1 || room < (count - 1) * 0.1) return Flanked(dice, one);
    // The check above leaves at least 0.1 per gap here.
    const double gap = std::min(room / (count - 1), dice.Pick({0.4, 0.9}));
    if (count == 2) return one.At((width + gap) / 2, 0).Mirrored();
    const double lift = dice.Pick({0.0, 0.0, 0.6, -0.6});
    if (count == 3) return one.At(0, lift) + one.At(width + gap, 0).Mirrored();
    // For a width of 2 and a gap of 0.4 the centres are at 1.2 and 3.6 and their reflections, all
    // 2.4 apart. The lift moves the inner pair only.
    return (one.At((width + gap) / 2, lift) + one.At(1.5 * (width + gap), 0)).Mirrored();
}

Piece EitherWay(Dice& dice, const Piece& piece) {
    return dice.OneIn(3) ? piece.InsideOut() : piece;
}

Piece Deepened(Dice& dice, const Piece& piece) {
    const int depth = dice.Pick({0, 0, 1, 1, 2, 3});
    // Deeper piles take smaller steps: three cards at 0.22 reach 0.66.
    return piece.Underlaid(depth, depth == 1 ? 0.3 : 0.22);
}

Relief EvenRelief(Dice& dice) {
    using enum Relief;
    return dice.Pick({Crest, Trough, Woven, Plaited, Ripple, Dimple, Swell, Hollow});
}

Relief AnyRelief(Dice& dice) {
    return dice.OneIn(4) ? dice.Pick({Relief::Rising, Relief::Falling}) : EvenRelief(dice);
}

// The lower end must itself be odd: 11 to 19 gives 11 plus twice a throw from 0 to 4.
int Odd(Dice& dice, int low, int high) {
    return low + 2 * dice.Between(0, (high - low) / 2);
}

}  // namespace levels
