/*
 * Shows words through a layout that is built on first need and kept until the text, the style or
 * the rectangle's size changes. Measurements and drawing share that layout, so they agree. Draw
 * puts down the outline first, then the letters, then inline pictures, all placed from the
 * rectangle's centre.
 */
#include "engine/ui/Text.h"

#include "engine/render/DrawList.h"
#include "engine/render/TextureSource.h"
#include "engine/scene/Object.h"
#include "engine/text/Fonts.h"
#include "engine/text/TextLayout.h"
#include "engine/time/PassingMotion.h"

namespace engine {
namespace {

// Draws the glyphs, or with an outline width their fattened shapes, in the colours that the function gives.
template <class ColorOf>
void DrawGlyphs(const DrawContext& context, const TextLayout& layout, Vec2 centre, float outline, ColorOf colorOf) {
    // Neighbouring glyphs on one page share a batch. The quads gathered so far belong to the
    // former page, so they are flushed before the first quad of a new one is added.
    const GlyphPage* page = nullptr;
    for (const TextLayout::Piece& piece : layout.pieces) {
        if (piece.character <= ' ') continue;
        // Rasterised for the size in pixels, not canvas units, so that letters stay sharp when the
        // canvas is scaled.
        const Fonts::Glyph& glyph =
            Fonts::Rasterised(piece.font, piece.character, layout.size * context.pixelsPerCanvasUnit, outline);
        if (!glyph.page) continue;
        if (glyph.page != page) context.Flush(std::exchange(page, glyph.page));
        const Vec2 pen = centre + piece.pen;
        // The glyph's area is in units of the text size, measured from the pen.
        AppendQuad(context.scratch, context.toPixels,
                   {pen + glyph.area.min * layout.size, pen + glyph.area.max * layout.size}, glyph.uv,
                   Premultiplied(colorOf(piece) * context.tint));
    }
    context.Flush(page);
}

void DrawPictures(const DrawContext& context, const TextLayout& layout, Vec2 centre, float alpha) {
    for (const TextLayout::Piece& piece : layout.pieces) {
        if (!piece.sprite) continue;
        const SpriteData& sprite = *piece.sprite.data();
        // Centred on half the advance and half the height of a capital, so the picture sits level
        // with the letters.
        const Vec2 middle = centre + piece.pen + Vec2{piece.advance, TextLayout::kCapHeight} * (layout.size / 2);
        const Vec2 size = sprite.size * (TextLayout::kSpriteHeight * layout.size / sprite.size.y);
        // Pictures take the text's alpha but not its colour.
        AppendQuad(context.scratch, context.toPixels, Rect::Around(middle, size), sprite.uv,
                   Premultiplied(context.tint * Color{1, 1, 1, alpha}));
        // Each picture may come from another texture, so each is a batch of its own.
        context.Flush(sprite.texture.get());
    }
}

}  // namespace

Text::Text(std::string text, const TextStyle& style) : style(style), text_(std::move(text)) {
    // Copied once; Draw reads the object's colour, so changing the style's colour later does not
    // recolour the text.
    color = style.color;
}

// Defined here, where TextLayout is a complete type, as unique_ptr needs for deleting it.
Text::~Text() = default;

void Text::SetText(std::string text) {
    // Setting the same text again, as a label refreshed in every frame might, keeps the layout and
    // notes no motion.
    if (text == text_) return;
    text_ = std::move(text);
    PassingMotion::Note();
    layout_.reset();
}

std::string Text::plainText() const {
    return layout().plainText;
}
float Text::preferredWidth() const {
    return layout().preferredWidth;
}
float Text::fittedSize() const {
    return layout().size;
}
bool Text::overflows() const {
    return layout().overflows;
}

const TextLayout& Text::layout() const {
    const Vec2 box = object().size();
    // Style is a public field and the box belongs to the object, so changes to them are found by
    // comparison; SetText drops the layout itself. A returned reference lasts only until the next
    // rebuild.
    if (!layout_ || layout_->box != box || layout_->style != style) {
        layout_ = std::make_unique<TextLayout>(text_, hasMarkup(), style, box);
    }
    return *layout_;
}

void Text::Draw(const DrawContext& context) {
    const Rect area = object().rect();
    // The bounds are grown by one text size because outlines and overhanging glyphs may leave the
    // rectangle. A rectangle without width says nothing about where the words reach, so it is
    // never skipped.
    if (text_.empty() || (area.width() > 0 && !context.toPixels.Bounds(area.Grown(style.size)).Overlaps(context.clip)))
        return;
    if (style.outlineWidth > 0) {
        // Fading faster than the letters keeps the outline from showing through them.
        const Color outline = style.outlineColor.WithAlpha(style.outlineColor.a * color.a * color.a);
        // Passed as a share of the text size, so the outline thins along with a text that best fit
        // shrinks.
        DrawGlyphs(context, layout(), area.centre(), style.outlineWidth / style.size,
                   [&](const auto&) { return outline; });
    }
    // Markup colours replace the hue only; alpha comes from the object, so the whole text fades
    // together.
    DrawGlyphs(context, layout(), area.centre(), 0,
               [&](const auto& piece) { return piece.color.value_or(color).WithAlpha(color.a); });
    DrawPictures(context, layout(), area.centre(), color.a);
}

}  // namespace engine
