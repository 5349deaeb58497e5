/*
 * Inspects the current screen and returns one line of text for each flaw. FindFlaws runs four
 * passes in turn: visible texts, reachable controls, banners over playable cards, and backdrops.
 * The helpers compare in window pixels, taken from the scene's tree walk or projected from
 * colliders, and allow a pixel or two for rounding. Nothing is kept between calls apart from the
 * compiled patterns.
 */
#include "gallery/Flaws.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <regex>

#include "cardtable/Card.h"
#include "cardtable/GameCore.h"
#include "drive/Driver.h"
#include "drive/TableView.h"
#include "engine/render/Graphic.h"
#include "engine/render/TreeWalk.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Collider.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "gamescreen/GameUI.h"
#include "gamescreen/StreakPanel.h"
#include "scenes/kit/Theme.h"
#include "scenes/race/RaceParts.h"
#include "toolkit/PopupOpening.h"

namespace gallery {
namespace {

// Reports the first flaw that applies, so a text yields one line at most; an empty result means
// none. The views returned point to literals and stay valid.
std::string_view FlawOf(const Text& text) {
    static const std::regex kPlaceholder(R"(\$[a-z]|</?(color|sprite|b)\b)"), kTermKey(R"(\w+_\w+)");
    // Counts are written as engine::FormatCount writes them: x3.
    static const std::regex kOtherCount(R"(×|\d ?x\b)");
    const std::string words = text.plainText();
    if (text.overflows()) return "overflows";
    if (text.fittedSize() < scenes::theme::kSmallestText) return "is too small";
    if (std::regex_search(words, kPlaceholder)) return "holds a placeholder or markup";
    // The whole text must match, unlike in the searches around it: "shop_title" is reported, "see
    // shop_title" is not.
    if (std::regex_match(words, kTermKey)) return "is a term's key";
    // Finds "3x" and "3 x" as well as the multiplication sign, while "x3" passes.
    if (std::regex_search(words, kOtherCount)) return "writes a count otherwise than x3";
    return {};
}

bool SticksOut(const Object& control) {
    // One pixel of slack, so that rounding at the window's edge is not reported.
    const engine::Rect window = engine::Rect{{0, 0}, Screen::windowSize()}.Grown(1);
    for (const engine::Placed& placed : engine::TreeWalk::Flatten(engine::TreeWalk::Purpose::HitTesting)) {
        if (placed.object != &control) continue;
        const engine::Rect bounds = placed.toPixels.Bounds(control.rect());
        return !window.Contains(bounds.min) || !window.Contains(bounds.max);
    }
    return false;
}

// A card that the player can take: face up, with nothing on it.
std::vector<engine::Rect> PlayableCards() {
    std::vector<engine::Rect> cards;
    const GameCore* race = drive::RunningRace();
    if (!race) return cards;
    for (const Card& card : race->board) {
        if (!card.isFaceUp || !card.isOnTop) continue;
        // Starts inside out, with min above max, so the first corner replaces both ends and no
        // made-up point is taken into the union.
        engine::Rect bounds{{FLT_MAX, FLT_MAX}, {-FLT_MAX, -FLT_MAX}};
        for (const Vec2 corner : card.tapArea->Get<engine::RayCollider>().WorldCorners()) {
            const Vec2 point = drive::Driver::ToWindowPoint(engine::WithZ(corner));
            bounds = bounds.Union({point, point});
        }
        cards.push_back(bounds);
    }
    return cards;
}

// The banners that drop in over the play scene: the tutorial's, and the streak's ribbon and coins.
std::vector<const Object*> Banners() {
    const GameCore* race = drive::RunningRace();
    // Outside the play scene the list is empty, which CoveredCards takes as its sign to stop.
    if (!race) return {};
    const GameUI& ui = GameUI::InScene();
    std::vector<const Object*> banners{&*ui.tutorialInfoBanner, &*ui.tutorialInfoBannerLarge};
    for (const char* part : {"ribbon", "coins"}) banners.push_back(&ui.streakPanel->object().Child(part));
    return banners;
}

// Touching is not covering.
bool CoversACard(const engine::Rect& banner, const std::vector<engine::Rect>& cards) {
    // The banner is shrunk by 2 pixels on each side: one that ends at y = 100 counts as ending at
    // 98, so a card starting at 99 is not covered.
    const engine::Rect shown = banner.Grown(-2);
    return std::ranges::any_of(cards, [&](const engine::Rect& card) { return card.Overlaps(shown); });
}

// A tutorial banner may stand anywhere across the board, from just over the tray up to the board's top. Where every
// place there would cover a card, covering one is no flaw of its own.
bool CouldStandClear(Vec2 size, const std::vector<engine::Rect>& cards) {
    using namespace scenes::race;
    // The race layout's constants are in units of a canvas 1080 high. A window of 2560 by 1440 has
    // a scale of 4/3 and so a canvas 1920 wide.
    const float scale = float(Screen::height()) / 1080, width = float(Screen::width()) / scale;
    constexpr float kMargin = 12, kStep = 6;
    const Vec2 canvas = size / scale;
    for (float bottom = kBannerBottom; bottom + canvas.y <= kBoardTop; bottom += kStep) {
        for (float left = kMargin; left + canvas.x <= width - kMargin; left += kStep) {
            // The canvas counts y upwards and the window downwards, so the banner's top left
            // corner becomes the least corner of its window rectangle.
            const Vec2 corner = Screen::ToWindowPoint(Vec2{left, bottom + canvas.y} * scale);
            if (!CoversACard({corner, corner + size}, cards)) return true;
        }
    }
    return false;
}

std::vector<std::string> CoveredCards() {
    std::vector<std::string> flaws;
    const std::vector<const Object*> banners = Banners();
    // Must come before GameUI::InScene, which is asked for in the play scene alone.
    if (banners.empty()) return flaws;
    const GameUI& ui = GameUI::InScene();
    const std::vector<engine::Rect> cards = PlayableCards();
    for (const engine::Placed& placed : engine::TreeWalk::Flatten(engine::TreeWalk::Purpose::Drawing)) {
        // The lookup comes first because an object in the walk may have no graphic; the colour is
        // read for the listed banners only. A banner faded to nothing covers nothing.
        if (std::ranges::find(banners, placed.object) == banners.end() || placed.object->graphic()->color.a <= 0)
            continue;
        const engine::Rect shown = placed.toPixels.Bounds(placed.object->rect());
        if (!CoversACard(shown, cards)) continue;
        const bool tutorial = placed.object == &*ui.tutorialInfoBanner || placed.object == &*ui.tutorialInfoBannerLarge;
        // Only tutorial banners are excused for want of room; the streak's ribbon and coins are
        // reported wherever they cover a card.
        if (tutorial && !CouldStandClear(shown.size(), cards)) continue;
        flaws.push_back(placed.object->path() + " covers a card that can be played");
    }
    return flaws;
}

// A picture over the whole window that keeps the pointer from all beneath is a popup's backdrop, and every popup dims
// alike: one shade, at the one depth or at the lighter one of the popups that a race ends with.
bool DimsOtherwise(const engine::Placed& placed) {
    const Object& object = *placed.object;
    // The cast also gives null for an object without a graphic, so one test rejects both cases.
    const auto* shade = dynamic_cast<const Image*>(object.graphic());
    if (!shade || !object.hitTarget || shade->color.a <= 0) return false;
    const engine::Rect bounds = placed.toPixels.Bounds(object.rect()).Grown(1);
    // Both extreme pixels must be covered: (0, 0) and (1919, 1079) in a window of 1920 by 1080.
    if (!bounds.Contains({0, 0}) || !bounds.Contains(Screen::windowSize() - Vec2{1, 1})) return false;
    const auto isDepth = [&](float depth) { return std::abs(shade->color.a - depth) < 0.01f; };
    // Alpha is set to 1 on both sides so that this compares the shade alone; the depth has its own
    // test with a tolerance of 0.01.
    return shade->sprite.name() != "ui/white" || shade->color.WithAlpha(1) != scenes::theme::kDim.WithAlpha(1) ||
           !(isDepth(PopupOpening::kDepth) || isDepth(PopupOpening::kLighterDepth));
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
        // The shorter side decides: a control of 200 by 40 is judged by its 40.
        if (std::min(object.size().x, object.size().y) < scenes::theme::kSmallestTarget)
            flaws.push_back(object.path() + " is too small to tap");
        // Controls in a scroll view may lie beyond the edge, since scrolling brings them in. A
        // control can be reported both here and for its size.
        if (!object.FindInParents<ScrollView>() && SticksOut(object))
            flaws.push_back(object.path() + " sticks out of the window");
    }
    std::ranges::copy(CoveredCards(), std::back_inserter(flaws));
    for (const engine::Placed& placed : engine::TreeWalk::Flatten(engine::TreeWalk::Purpose::Drawing)) {
        if (DimsOtherwise(placed)) flaws.push_back(placed.object->path() + " dims the screen unlike the popups");
    }
    return flaws;
}

}  // namespace gallery
