#pragma once

#include <memory>
#include <string>

#include "engine/render/Graphic.h"

namespace engine {

struct TextLayout;

enum class Font { Headline, Body, Script };
enum class Align { Left, Centre, Right };

struct TextStyle {
    Font font = Font::Body;
    float size = 36;    // canvas units
    float minSize = 0;  // best fit: a text too large for its rectangle shrinks as far as this; 0 keeps the size
    Color color;        // what the text's own colour starts as
    Align align = Align::Centre;
    bool wrap = false;
    float outlineWidth = 0;
    Color outlineColor{0, 0, 0, 1};

    bool operator==(const TextStyle&) const = default;
};

// Words in the object's rectangle, centred vertically. '\n' breaks a line.
class Text : public Graphic {
public:
    explicit Text(std::string text = {}, const TextStyle& style = {});
    ~Text() override;

    TextStyle style;

    const std::string& text() const { return text_; }
    void SetText(std::string text);

    std::string plainText() const;  // as the player reads it
    float preferredWidth() const;   // unwrapped, at the style's size
    float fittedSize() const;       // the size that best fit chose
    bool overflows() const;         // too large for its rectangle even so

    void Draw(const DrawContext& context) override;

protected:
    virtual bool hasMarkup() const { return false; }

private:
    const TextLayout& layout() const;

    std::string text_;
    mutable std::unique_ptr<TextLayout> layout_;
};

// A text that understands <color=#rrggbb>...</color>, <b>...</b> (the headline font) and <sprite=items/coin>.
class RichText : public Text {
public:
    using Text::Text;

protected:
    bool hasMarkup() const override { return true; }
};

}  // namespace engine
