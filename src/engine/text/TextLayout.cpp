/*
 * Turns a text into positioned pieces. Parse reads characters and tags into pieces whose advances
 * are in ems, and so do not depend on the size. The constructor then breaks them into lines,
 * lowering the size until they fit or the minimum is reached, and last gives the pieces their pens
 * in canvas units. Lines are index ranges into the pieces, so the pieces must not change in number
 * once they are broken.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <limits>

#include "engine/text/Fonts.h"

namespace engine {
namespace {

using Piece = TextLayout::Piece;

// The distance from one baseline to the next, in ems.
constexpr float kLineHeight = 1.22f;
constexpr float kSpriteMargin = 0.08f;
constexpr float kUnlimited = std::numeric_limits<float>::infinity();

// Takes one UTF-8 character off the front; a broken one reads as '?'.
char32_t TakeCharacter(std::string_view& text) {
    // The number of leading one bits is the length of the sequence: 0xC3 has two, and ASCII has
    // none, which is raised to 1. The text must not be empty.
    const auto lead = std::uint8_t(text.front());
    const auto length = std::size_t(std::max(std::countl_one(lead), 1));
    // A continuation byte at the front has a single leading one, so it shows as length 1 with the
    // high bit set.
    const bool broken = (lead >= 0x80 && length == 1) || length > 4 || length > text.size();
    // The mask keeps the payload of the lead byte. For 0xC3 0xA9 that is 3, and 3 << 6 | 0x29
    // gives 0xE9.
    char32_t character = length == 1 ? lead : lead & (0x7f >> length);
    for (std::size_t i = 1; i < length && !broken; ++i) character = character << 6 | (text[i] & 0x3f);
    // A broken sequence loses only its first byte, so reading picks up again at the very next one.
    text.remove_prefix(broken ? 1 : length);
    return broken ? '?' : character;
}

// Applies a tag to the piece that comes next; false when it is no tag of ours, and so just text.
bool ApplyTag(std::string_view tag, Font baseFont, Piece& next) {
    constexpr std::string_view kColor = "color=#", kSprite = "sprite=";
    if (tag == "b" || tag == "/b") {
        // Tags do not nest: a closing one returns to the style's font, whatever was opened before.
        next.font = tag == "b" ? Font::Headline : baseFont;
    } else if (tag == "/color") {
        next.color.reset();
    } else if (tag.starts_with(kColor)) {
        std::uint32_t rgb = 0;
        std::from_chars(tag.data() + kColor.size(), tag.data() + tag.size(), rgb, 16);
        next.color = Color::Hex(rgb);
    } else if (tag.starts_with(kSprite)) {
        next.sprite = Sprite::Named(tag.substr(kSprite.size()));
    } else {
        return false;
    }
    return true;
}

// Fills the layout's pieces and plainText. The piece called next carries the current font and
// colour from one character to the following ones.
void Parse(std::string_view text, bool hasMarkup, TextLayout& layout) {
    Piece next{.font = layout.style.font};
    while (!text.empty()) {
        // A '<' with no '>' behind it, or with an unknown tag, falls through and is read as an
        // ordinary character.
        const std::size_t tagEnd = hasMarkup && text.front() == '<' ? text.find('>') : std::string_view::npos;
        if (tagEnd != std::string_view::npos && ApplyTag(text.substr(1, tagEnd - 1), layout.style.font, next)) {
            text.remove_prefix(tagEnd + 1);
            if (!next.sprite) continue;
            const Vec2 size = next.sprite.size();
            // The exchange empties next.sprite, or the following characters would carry the
            // picture too. A square picture advances by 1.15 + 2 * 0.08 = 1.31 ems.
            layout.pieces.push_back({.sprite = std::exchange(next.sprite, {}),
                                     .advance = TextLayout::kSpriteHeight * size.x / size.y + 2 * kSpriteMargin});
            continue;
        }
        const std::string_view before = text;
        next.character = TakeCharacter(text);
        // Takes the bytes as they were in the source, so tags and pictures leave no trace in
        // plainText.
        layout.plainText += before.substr(0, before.size() - text.size());
        next.advance = next.character == '\n' ? 0 : Fonts::Advance(next.font, next.character);
        // Kerning goes into the advance of the earlier piece. Blanks, line breaks and pictures,
        // whose character is 0, take no part in it.
        if (!layout.pieces.empty() && layout.pieces.back().character > ' ' && next.character > ' ') {
            layout.pieces.back().advance += Fonts::Kerning(next.font, layout.pieces.back().character, next.character);
        }
        layout.pieces.push_back(next);
    }
}

// The pieces from begin up to but not including end.
struct Line {
    std::size_t begin, end;
    float width;  // in ems
};

// Fills lines greedily. With advances of 1 and a limit of 4, "aa bb" becomes too wide at the last
// b, so the line saved at the blank (pieces 0 to 2, width 2) is emitted and "bb" is measured anew.
// A word with no blank before it on its line is not broken, however wide.
std::vector<Line> BreakLines(const std::vector<Piece>& pieces, float widestInEms) {
    std::vector<Line> lines;
    Line line{0, 0, 0};
    std::optional<Line> upToLastBlank;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        line.end = i;
        // Saved before the blank's own advance is added, so a blank at the break does not count
        // towards the width.
        if (pieces[i].character == ' ') upToLastBlank = line;
        line.width += pieces[i].advance;
        const bool tooWide = line.width > widestInEms && upToLastBlank;
        if (pieces[i].character != '\n' && !tooWide) continue;
        lines.push_back(tooWide ? *upToLastBlank : line);
        // Goes back to the blank or line break, which the loop's increment then skips; it belongs
        // to neither line.
        i = lines.back().end;
        line = {i + 1, i + 1, 0};
        upToLastBlank.reset();
    }
    // The last line is added even when it is empty, so there is at least one line, which Widest
    // and the height calculation rely on.
    line.end = pieces.size();
    lines.push_back(line);
    return lines;
}

float Widest(const std::vector<Line>& lines) {
    return std::ranges::max(lines, {}, &Line::width).width;
}

}  // namespace

TextLayout::TextLayout(const std::string& text, bool hasMarkup, const TextStyle& style, Vec2 box)
    : style(style), box(box) {
    Parse(text, hasMarkup, *this);
    // The width at the full style size with line breaks only where the text has them.
    preferredWidth = Widest(BreakLines(pieces, kUnlimited)) * style.size;

    // A side of zero or less sets no limit. The half unit keeps rounding from counting as
    // overflow.
    const Vec2 room{box.x > 0 ? box.x + 0.5f : kUnlimited, box.y > 0 ? box.y + 0.5f : kUnlimited};
    std::vector<Line> lines;
    // Lines are broken again at each size, since a smaller size puts more ems into the box. From
    // 20 with a minimum of 18.5 it tries 20, 19 and 18.5. A minimum of zero or less means a single
    // try.
    for (size = style.size;; size = std::max(size - 1, style.minSize)) {
        lines = BreakLines(pieces, style.wrap ? room.x / size : kUnlimited);
        const float height = (float(lines.size() - 1) * kLineHeight + 1) * size;
        overflows = !pieces.empty() && (Widest(lines) * size > room.x || height > room.y);
        if (!overflows || style.minSize <= 0 || size <= style.minSize) break;
    }

    // Centres the block from the top of the first line's capitals to the last baseline. Two lines
    // at size 20 get baselines at 5.1 and -19.3, and the capitals reach up to 5.1 + 14.2 = 19.3.
    float baseline = (float(lines.size() - 1) * kLineHeight - kCapHeight) * size / 2;
    for (const Line& line : lines) {
        // Negative when the line is wider than the box; a centred line then sticks out equally on
        // both sides.
        const float slack = box.x - line.width * size;
        float x = -box.x / 2 + (style.align == Align::Left ? 0 : style.align == Align::Right ? slack : slack / 2);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            pieces[i].pen = {x, baseline};
            x += pieces[i].advance * size;
        }
        baseline -= kLineHeight * size;
    }
}

}  // namespace engine
