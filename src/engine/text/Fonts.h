#pragma once

#include "engine/ui/Text.h"

namespace engine {

struct GlyphPage;

// Measures and rasterises the glyphs of the three fonts, each once.
class Fonts {
public:
    struct Glyph {
        const GlyphPage* page = nullptr;  // null for a blank
        Rect uv;
        Rect area;  // in ems from the pen, y up
    };

    // In ems, the same at every size.
    static float Advance(Font font, char32_t character);
    static float Kerning(Font font, char32_t before, char32_t character);

    // Good for a text whose em is about that many pixels. With an outline (in ems) it is the fattened shape.
    static const Glyph& Rasterised(Font font, char32_t character, float emPixels, float outline);
    // Forgets the rasterised glyphs if they fill more than one page. Not while a frame is being put together.
    static void Trim();
};

}  // namespace engine
