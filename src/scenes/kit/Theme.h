#pragma once

#include "engine/ui/Text.h"

// The colours, type and stacking order that every screen shares.
namespace scenes::theme {

using engine::Align, engine::Color, engine::Font, engine::TextStyle;

constexpr Color kGreen = Color::Hex(0x14523c);
constexpr Color kCream = Color::Hex(0xfbf4e2);
constexpr Color kGold = Color::Hex(0xf2b632);
constexpr Color kRed = Color::Hex(0xc8322b);
constexpr Color kBlue = Color::Hex(0x1f4f86);
constexpr Color kInk = Color::Hex(0x22303c);
constexpr Color kDim = Color::Hex(0x0d1a1f);  // behind popups

constexpr float kSmallestText = 26;
constexpr float kSmallestTarget = 88;

// Headlines and numbers: one line, which shrinks to fit.
constexpr TextStyle Headline(float size, Color color = kInk, Align align = Align::Centre) {
    return {.font = Font::Headline, .size = size, .minSize = kSmallestText, .color = color, .align = align};
}

// Sentences: wrapped, and shrunk to fit.
constexpr TextStyle Body(float size, Color color = kInk, Align align = Align::Centre) {
    return {.font = Font::Body, .size = size, .minSize = kSmallestText, .color = color, .align = align, .wrap = true};
}

// For words that stand on a picture.
constexpr TextStyle Outlined(TextStyle style, Color outline = kInk) {
    style.outlineWidth = style.size / 12;
    style.outlineColor = outline;
    return style;
}

// Canvas orders. The cards lie between kTable and kControls.
namespace order {
constexpr int kBackdrop = -20;
constexpr int kTable = -10;
constexpr int kControls = 0;
constexpr int kPopups = 20;
constexpr int kStore = 40;
constexpr int kEffects = 60;
constexpr int kFader = 80;
constexpr int kSystem = 100;  // what the platform itself would show: ads, sign-in, the payment sheet
}  // namespace order

}  // namespace scenes::theme
