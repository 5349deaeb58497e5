#include "gallery/Flaws.h"

#include <algorithm>
#include <regex>

#include "drive/Driver.h"
#include "engine/render/TreeWalk.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Control.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "scenes/kit/Theme.h"

namespace gallery {
namespace {

std::string_view FlawOf(const Text& text) {
    static const std::regex kPlaceholder(R"(\$[a-z]|</?(color|sprite|b)\b)"), kTermKey(R"(\w+_\w+)");
    const std::string words = text.plainText();
    if (text.overflows()) return "overflows";
    if (text.fittedSize() < scenes::theme::kSmallestText) return "is too small";
    if (std::regex_search(words, kPlaceholder)) return "holds a placeholder or markup";
    if (std::regex_match(words, kTermKey)) return "is a term's key";
    return {};
}

bool SticksOut(const Object& control) {
    const engine::Rect window = engine::Rect{{0, 0}, Screen::windowSize()}.Grown(1);
    for (const engine::Placed& placed : engine::TreeWalk::Flatten(engine::TreeWalk::Purpose::HitTesting)) {
        if (placed.object != &control) continue;
        const engine::Rect bounds = placed.toPixels.Bounds(control.rect());
        return !window.Contains(bounds.min) || !window.Contains(bounds.max);
    }
    return false;
}

}  // namespace

std::vector<std::string> FindFlaws(drive::Driver& game) {
    std::vector<std::string> flaws;
    for (const Text& text : game.VisibleTexts()) {
        if (const std::string_view flaw = FlawOf(text); !flaw.empty())
            flaws.push_back(text.object().path() + " \"" + text.plainText() + "\" " + std::string(flaw));
    }
    for (const auto& [control, point] : engine::PointerRouter::ReachableControls()) {
        const Object& object = control->object();
        if (std::min(object.size().x, object.size().y) < scenes::theme::kSmallestTarget)
            flaws.push_back(object.path() + " is too small to tap");
        if (!object.FindInParents<ScrollView>() && SticksOut(object))
            flaws.push_back(object.path() + " sticks out of the window");
    }
    return flaws;
}

}  // namespace gallery
