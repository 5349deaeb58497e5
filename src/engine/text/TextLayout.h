#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"

namespace engine {

// A text broken into lines and fitted into a box.
struct TextLayout {
    static constexpr float kCapHeight = 0.71f;  // in ems
    static constexpr float kSpriteHeight = 1.15f;

    // A character or an inline picture.
    struct Piece {
        char32_t character = 0;
        Font font = Font::Body;
        std::optional<Color> color;
        Sprite sprite;
        float advance = 0;  // in ems
        Vec2 pen;           // in canvas units from the box's centre
    };

    TextLayout(const std::string& text, bool hasMarkup, const TextStyle& style, Vec2 box);

    TextStyle style;
    Vec2 box;

    std::vector<Piece> pieces;
    std::string plainText;
    float size = 0;
    float preferredWidth = 0;
    bool overflows = false;
};

}  // namespace engine
