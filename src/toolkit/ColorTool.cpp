/*
 * Changes colours in place. The plain forms visit the whole tree and apply the ForGO form to each
 * object; alpha is written directly, while brightness and saturation go through Replace, which
 * converts to HSB, swaps one part and converts back.
 */
#include "toolkit/ColorTool.h"

#include <algorithm>

#include "engine/ui/Text.h"

namespace {

// In HSB each channel is brightness * (1 - saturation * k), where k is the hue's share in that channel.
struct Hsb {
    explicit Hsb(Color color) : brightness(std::max({color.r, color.g, color.b})), alpha(color.a) {
        const float spread = brightness - std::min({color.r, color.g, color.b});
        // Greys, black included, stop here: 1 / spread would divide by zero.
        if (spread == 0) return;
        saturation = spread / brightness;
        // The brightest channel gets 0 and the darkest 1: (0.8, 0.6, 0.4) has spread 0.4,
        // saturation 0.5 and hue (0, 0.5, 1).
        hue = Vec3{brightness - color.r, brightness - color.g, brightness - color.b} * (1 / spread);
    }

    Color ToColor() const {
        const Vec3 rgb = (Vec3{1, 1, 1} - hue * saturation) * brightness;
        return {rgb.x, rgb.y, rgb.z, alpha};
    }

    Vec3 hue{0, 1, 1};  // a grey counts as red
    float saturation = 0;
    float brightness;
    float alpha;
};

void Replace(Object& target, float Hsb::*part, float value) {
    if (!target.graphic() || target.Find<RichText>()) return;
    const auto replaceIn = [&](Color& color) {
        Hsb hsb(color);
        // Brightness 0 leaves black, whose hue and saturation are lost: raising it later gives a
        // grey.
        hsb.*part = value;
        color = hsb.ToColor();
    };
    // An outline of no width keeps its colour.
    if (auto* text = target.Find<Text>(); text && text->style.outlineWidth > 0) replaceIn(text->style.outlineColor);
    replaceIn(target.graphic()->color);
}

}  // namespace

void ColorTool::SetAlpha(Object& target, float alpha) {
    target.Visit([=](Object& each) { SetAlphaForGO(each, alpha); });
}

void ColorTool::SetAlphaForGO(Object& target, float alpha) {
    if (target.graphic()) target.graphic()->color.a = alpha;
}

void ColorTool::SetBrightness(Object& target, float brightness) {
    target.Visit([=](Object& each) { SetBrightnessForGO(each, brightness); });
}

void ColorTool::SetBrightnessForGO(Object& target, float brightness) {
    Replace(target, &Hsb::brightness, brightness);
}

void ColorTool::SetSaturation(Object& target, float saturation) {
    target.Visit([=](Object& each) { SetSaturationForGO(each, saturation); });
}

void ColorTool::SetSaturationForGO(Object& target, float saturation) {
    Replace(target, &Hsb::saturation, saturation);
}
