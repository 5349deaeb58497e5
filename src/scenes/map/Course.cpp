// The scrolling strip of a map part.

#include <fmt/core.h>

#include "cardtable/LevelLayouts.h"
#include "engine/ui/Animator.h"
#include "engine/ui/ScrollView.h"
#include "map/LevelDot.h"
#include "map/LevelDotButton.h"
#include "map/LevelSelection.h"
#include "scenes/map/MapScene.h"
#include "scenes/map/MarkerHorse.h"
#include "scenes/map/PlayerBadge.h"
#include "scenes/scenery/Scenery.h"

namespace scenes::map {
namespace {

using namespace theme;

// Counted from 1, so AddArrows finds this level's dot at index 6. Part 0 must therefore have at
// least seven dots, or dots.at() throws there.
constexpr int kFirstCollectibleLevel = 7;
// Height of a bubble's centre above the centre of its dot. The arrows that point at a bubble are
// placed from the same value, so they follow when it changes.
constexpr float kBubbleY = 108;
constexpr Vec2 kArrowSize{84, 107};

// Anchors to the left edge, so x is the distance from the start of the strip however wide the
// content is. Signposts, dots, arrows and marker are all placed through it, which lets them use
// the layout's points unchanged.
Place OnCourse(Vec2 point, Vec2 size = {}) {
    return At(anchor::kLeft, point.x, point.y, size.x, size.y);
}

// Gives back the object it was handed, so that a part can be built, switched off and stored in a
// field in one expression.
Object& Hidden(Object& object) {
    object.SetActive(false);
    return object;
}

// Every dot gets both the basic and the final set, whichever kind it is. Only the two bonus
// sprites depend on isFinal, because there is a single field for each of them.
void SetDotSprites(LevelDot& dot, bool isFinal) {
    dot.dotBasic1_Sprite = Sprite::Named("map/dot_done");
    dot.dotBasic2_Sprite = Sprite::Named("map/dot_open");
    dot.dotFinal1_Sprite = Sprite::Named("map/final_done");
    dot.dotFinal2_Sprite = Sprite::Named("map/final_open");
    dot.dotBasic_Locked1_Sprite = dot.dotBasic_Locked2_Sprite = Sprite::Named("map/dot_locked");
    dot.dotFinal_Locked1_Sprite = dot.dotFinal_Locked2_Sprite = Sprite::Named("map/final_locked");
    dot.dotBonus_Sprite = Sprite::Named(isFinal ? "map/final_bonus" : "map/dot_bonus");
    // Copies from the locked sprites, so it has to come after the two lines that set them.
    dot.dotBonusLocked_Sprite = isFinal ? dot.dotFinal_Locked1_Sprite : dot.dotBasic_Locked1_Sprite;
    dot.bubbleSpriteCoins = Sprite::Named("items/coin");
    dot.bubbleSpriteHorseshoe = Sprite::Named("items/horseshoe_gold");
    dot.bubbleSpriteSprint = Sprite::Named("items/sprint");
    dot.bubbleSpriteTrophy = Sprite::Named("items/trophy");
}

// Needs dot.dotBasic, so AddDot calls it after the faces are made. The spread moves the stars away
// from the centre but leaves their size at 48: with 1.12 the first star goes from (-44, -44) to
// (-49.28, -49.28) and the middle one from (0, -55) to (0, -61.6).
void AddStars(LevelDot& dot, float spread) {
    const auto addStar = [&](const char* name, float x, float y) -> Object& {
        const Place place = At(x * spread, y * spread, 48, 48);
        // The empty star hangs under dotBasic and is seen only together with that face. The full
        // star hangs on the dot itself, hidden, at the same spot, so switching it on covers the
        // empty one.
        Picture(dot.dotBasic, "emptyStar", "items/star_empty", place);
        return Hidden(Picture(dot.object(), name, "items/star", place).object());
    };
    dot.star1 = addStar("star1", -44, -44);
    dot.star2 = addStar("star2", 0, -55);
    dot.star3 = addStar("star3", 44, -44);
}

// The holder must stay the direct parent of the bubble and rest at height 0. MarkerHorse reaches
// it through bubble->parent() and moves it between 0 and 122, which lifts the bubble and the
// tutorial arrow together, whether or not they are visible.
void AddBubble(LevelDot& dot) {
    Object& holder = Group(dot.object(), "bubbleHolder", At(0, 0));
    Button& bubble = PictureButton(holder, "bubble", "map/pin", At(0, kBubbleY));
    bubble.onClick.Add(&dot, &LevelDot::ModuleButtonPressed);
    dot.bubble = Hidden(bubble.object());
    dot.bubbleIconHolder = Picture(dot.bubble, "bubbleIconHolder", "items/trophy", At(0, 11, 66, 66)).object();
    TextStyle reward = Outlined(Headline(34, kCream));
    reward.outlineWidth = 4;
    dot.trophyText = Label(dot.bubble, "trophyText", "", reward, At(30, -14, 60, 46));
    dot.tutorialArrowChallenge = Hidden(Pointer(holder, "tutorialArrowChallenge", At(-98, kBubbleY + 10, 70, 89), 90));
}

// Makes one dot with all the looks it can take. Faces, wings and icons start hidden and the number
// starts empty; which of them appear is decided later through the fields filled in here.
LevelDot& AddDot(Object& track, int number, bool isBonus, Vec2 point) {
    // Numbers count from 1, so a remainder of zero marks the last dot of a track. It gets a wider
    // shape, and its stars are spread to match.
    const bool isFinal = number % LevelSelection::levelsPerTrack == 0;
    const Vec2 size = isFinal ? Vec2{160, 140} : Vec2{128, 112};
    Object& object = Group(track, "LevelDot" + std::to_string(number), OnCourse(point, size));
    object.SetTag(std::string(LevelDot::kTag));
    // Wings, stars and bubble reach beyond the dot's own rectangle: the bubble's centre is 108 up,
    // while half the height of a basic dot is 56. The margin keeps them drawn while that rectangle
    // is already out of view.
    object.cullMargin = 160;
    object.Add<LevelDotButton>();
    auto& dot = object.Add<LevelDot>();
    dot.ID = number;
    dot.isBonusLevel = isBonus;
    SetDotSprites(dot, isFinal);

    // The wings grow with the dot: about 207 wide on a basic one (128 * 1.62) and about 259 on a
    // final one.
    dot.wingHolder = Hidden(Picture(object, "wingHolder", "map/wings", At(0, 26, size.x * 1.62f)).object());
    // Both faces are made with the basic pictures, even on a final dot. The pictures for a final
    // dot are in the sprite fields that SetDotSprites has filled.
    dot.dotLocked = Hidden(Panel(object, "dotLocked", "map/dot_locked", Fill()).object());
    dot.dotBasic = Hidden(Panel(object, "dotBasic", "map/dot_open", Fill()).object());
    // A locked bonus level shows its price in trophies.
    if (isBonus) Picture(dot.dotLocked, "trophy", "items/trophy", At(0, 52, 64, 64));

    // From 100 on, a third digit has to fit into the same width of 96, so the type is smaller.
    dot.levelText = Label(object, "levelText", "", Headline(number < 100 ? 46 : 40), At(0, 0, 96, 62));
    dot.levelTextLockedPosY = 5;
    dot.levelTextUnlockedPosY = 7;
    dot.levelTextLockedColor = Color::Hex(0x3c4a58);
    dot.levelTextUnlockedColor = kCream;

    AddStars(dot, isFinal ? 1.12f : 1);
    dot.finalIcon = Hidden(Picture(object, "finalIcon", "items/achievement", At(112, -14, 88, 88)).object());
    dot.finalPurseIcon = Hidden(Picture(object, "finalPurseIcon", "items/purse_small", At(112, 0, 96, 96)).object());
    AddBubble(dot);
    return dot;
}

// The number of dots comes from the points of the layout, not from kLevelsPerMapPart, so the two
// must agree or the numbers of neighbouring parts overlap or leave a gap.
void AddDots(Object& content, LevelSelection& selection, LevelLayouts& layouts, int mapPart,
             const std::vector<Vec2>& points) {
    const bool isBonus = mapPart == LevelSelection::kBonusMapPartID;
    // Bonus levels have a numbering of their own that starts at 1. Regular parts carry on from
    // each other: with N levels per part, part 0 starts at 1 and part 2 at 2N + 1.
    int number = isBonus ? 1 : mapPart * LevelSelection::kLevelsPerMapPart + 1;
    Object& group = Group(content, "LevelDots");
    for (const Vec2 point : points) {
        LevelDot& dot = AddDot(group, number, isBonus, point);
        dot.levelSelection = selection;
        dot.levelLayouts = layouts;
        if (mapPart == 0 && number == kFirstCollectibleLevel) selection.levelDotItemTutorial = dot;
        ++number;
    }
}

// The button's position is the spot on the course where the marker stops; the post stands in front of it.
Button& AddSignpost(Object& content, std::string name, Vec2 point, int toMapPart, float direction) {
    const int first = toMapPart * LevelSelection::kLevelsPerMapPart + 1;
    // The last part may not be full, so the range on its sign ends at the last level there is.
    const int last = std::min(first + LevelSelection::kLevelsPerMapPart - 1, LevelSelection::levelAmount);
    Button& button = PressArea(content, std::move(name), OnCourse(point, {230, 276}));
    // The pivot lies just above the top edge, so the sign hangs about 5.5 units below its point
    // (0.02 * 276). Sideways it is off centre by a tenth of the width: a sign with direction 1 has
    // its middle 23 units left of the point, one with -1 has it 23 units right.
    button.object().SetPivot({0.5f + 0.1f * direction, 1.02f});
    // Only the picture is mirrored. Flipping the whole button would turn the text back to front,
    // so the label just moves its offset to the other side.
    Picture(button.object(), "post", "map/signpost", Fill()).object().SetLocalScale({direction, 1, 1});
    Label(button.object(), "Text", Translate("map_text_signpost", "$x", fmt::format("{}–{}", first, last)),
          Headline(29), At(-9 * direction, 45, 156, 84));
    return button;
}

void AddSignposts(Object& content, LevelSelection& selection, int mapPart, const scenery::MapLayout& layout) {
    const auto& maps = LevelSelection::mapSceneNames;
    if (mapPart > 0 && mapPart != LevelSelection::kBonusMapPartID) {
        AddSignpost(content, "previousMapPartButton", layout.previousSign, mapPart - 1, -1)
            .onClick.Add(&selection, [&selection, to = maps.at(mapPart - 1)] { selection.BackMapButtonPressed(to); });
    }
    // Neither the last regular part nor the bonus part passes this test: for both, the next index
    // is no longer below the bonus ID. On those parts nextMapPartButton is not set here.
    if (mapPart + 1 < LevelSelection::kBonusMapPartID) {
        Button& next = AddSignpost(content, "nextMapPartButton", layout.nextSign, mapPart + 1, 1);
        // The scene name is copied into the handler as the scene is built, while the controller is
        // held by reference.
        next.onClick.Add(&selection, [&selection, to = maps.at(mapPart + 1)] { selection.NextMapButtonPressed(to); });
        selection.nextMapPartButton = next.object();
    }
}

void AddArrows(Object& content, LevelSelection& selection, int mapPart, const std::vector<Vec2>& dots) {
    const auto addArrow = [&](const char* name, Vec2 point, float angle) -> Object& {
        return Pointer(content, name, OnCourse(point, kArrowSize), angle);
    };
    // Read before the kind of part is known, so a layout needs at least one dot even where no
    // arrow is made.
    const Vec2 beforeFirstDot = dots.front() + Vec2{-140, 0};
    if (mapPart == LevelSelection::kBonusMapPartID) {
        selection.firstLevelTutorialArrowBonus = addArrow("firstLevelTutorialArrowBonus", beforeFirstDot, 90);
    } else if (mapPart == 0) {
        selection.firstLevelTutorialArrow = addArrow("firstLevelTutorialArrow", beforeFirstDot, 90);
        // Points at the bubble, not at the dot: it stands 112 to the left and 118 above the dot's
        // centre, 10 higher than the bubble's own.
        selection.itemTutorialArrow =
            addArrow("itemTutorialArrow", dots.at(kFirstCollectibleLevel - 1) + Vec2{-112, kBubbleY + 10}, 90);
    }
}

void AddMarker(Object& content, LevelSelection& selection) {
    // Its rectangle decides whether the marker counts as in view.
    Object& marker = Group(content, "playerPositionMarker", OnCourse({}, {128, 112}));
    selection.playerPositionMarker = marker;
    // The animation and the horses go on this inner group. Scaling the marker itself would change
    // the rectangle that is used for the view test.
    selection.playerPositionMarkerContent = Group(marker, "playerPositionMarkerContent", At(0, 0));

    using Property = engine::Animation::Property;
    // Stretches the horse by 2.5 percent and back. The first and last keys are equal, so a repeat
    // joins without a jump.
    selection.playerPositionMarkerContent->Add<Animator>().Define(
        "Idle", {.duration = 1.6f, .tracks = {{Property::ScaleY, {{0, 1}, {0.8f, 1.025f}, {1.6f, 1}}}}});

    // Both poses share this place, so the horse does not shift when MarkerHorse swaps standing for
    // leaping.
    const Place horse = At(0, 112, 234, 182);
    auto& looks = marker.Add<MarkerHorse>();
    looks.levelSelection = selection;
    looks.standing = AddPlayerHorse(selection.playerPositionMarkerContent, "standing", "stand", horse).object();
    looks.leaping = Hidden(AddPlayerHorse(selection.playerPositionMarkerContent, "leaping", "gallop6", horse).object());
}

}  // namespace

void AddCourse(Object& canvas, LevelSelection& selection, LevelLayouts& layouts, int mapPart) {
    const scenery::MapLayout layout = scenery::LayOutMap(mapPart);
    const bool isBonus = mapPart == LevelSelection::kBonusMapPartID;
    ScrollView& view = HorizontalScroller(canvas, isBonus ? "mapPartBonus" : "mapPart", layout.width, Fill());
    view.onScroll.Add(&selection, [&selection](float position) { selection.OnMapScroll({position, 0}); });
    selection.mapPart = view.object();
    selection.mapPartContent = view.content;
    // Hangs on the canvas and not on the content, so it stays in the middle while the strip moves
    // beneath it. The middle is taken from the canvas size at the time of building.
    selection.center = Group(canvas, "center", At(anchor::kLeft, canvas.size().x / 2, 0));
    selection.levelDotPerfectSprite = Sprite::Named("map/dot_perfect");
    selection.levelDotPerfectFinalSprite = Sprite::Named("map/final_perfect");

    // Scenery goes in first and the marker last, so that signs and dots lie over the landscape and
    // the horse over the dots.
    scenery::AddMapScenery(view.content, mapPart);
    AddSignposts(view.content, selection, mapPart, layout);
    AddDots(view.content, selection, layouts, mapPart, layout.dots);
    AddArrows(view.content, selection, mapPart, layout.dots);
    AddMarker(view.content, selection);
}

}  // namespace scenes::map
