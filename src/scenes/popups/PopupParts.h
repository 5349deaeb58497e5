#pragma once

#include "scenes/kit/Kit.h"

// What the builders of popups share.
namespace scenes::popups {

// The winner's enclosure, for prizes to stand in. Its sides are cropped to the place.
Object& Stage(Object& parent, const Place& place);
// The same with one prize in its middle, in front of turning rays. Returns the prize.
Object& Showcase(Object& parent, std::string_view sprite, const Place& place);

// A button with a glyph of icons/ at its left end.
Button& GlyphButton(Object& parent, std::string name, std::string_view term, std::string_view glyph, Tone tone,
                    const Place& place);
// Gives the right half of a button to a coin and a price, and returns the price. Its parent holds both.
Text& AddFee(Button& button, std::string holderName, std::string textName);
// A trophy and how many of them, on a pill; the number's parent is the pill.
Text& TrophyPill(Object& parent, std::string holderName, std::string textName, const Place& place);

}  // namespace scenes::popups
