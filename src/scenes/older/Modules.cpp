/*
 * Builds the older module screens on top of a map scene whose own map is switched off: a fixed
 * grid of modules, or bonus modules on pages that scroll sideways. Both start with BuildMapFrame,
 * which leaves LevelSelection in place for them. AddTile and AddCommonParts make what the two
 * kinds of module share, then AddModule or AddBonusModule adds the rest. Parts that depend on
 * progress are built hidden, and the module components show them later through the fields set
 * here.
 */
#include "challenges/ChallengeHandler.h"
#include "engine/ui/ScrollView.h"
#include "map/LevelSelection.h"
#include "map/TrackNameHolder.h"
#include "map/older/BonusLevelSelection.h"
#include "map/older/BonusModuleButton.h"
#include "map/older/ModuleButton.h"
#include "scenes/map/MapScene.h"
#include "scenes/map/PlayerBadge.h"
#include "scenes/older/Older.h"
#include "scenes/scenery/Scenery.h"

namespace scenes::older {
namespace {

using namespace theme;

constexpr Vec2 kTile{290, 230};
// 10 more than a tile's width, which is the gap between columns.
constexpr float kColumnPitch = 300;
constexpr int kColumns = 3;
constexpr int kGridModules = 12;
constexpr int kBonusModules = LevelSelection::bonusTracksTotal * LevelSelection::levelsPerTrack;
// A whole number division: modules that don't fill a last page would get none, so the total should
// be a multiple of modulesPerPage.
constexpr int kBonusPages = kBonusModules / BonusLevelSelection::modulesPerPage;
// Three columns take 2 * 300 + 290 = 890, so 35 stay free on either side of a page.
constexpr float kPageWidth = 960;
// The grid's top row stands as high as the map's video button, so at 4:3 it keeps left of it.
constexpr float kGridX = -72;

// A tile on the whole canvas, because coins and trophies start from a button's anchored position.
Place TilePlace(int index, float x, float top, float rowPitch) {
    // The index counts from 0, row by row. In the grid, index 4 is column 1 of row 1 and lands at
    // x = -72 and y = 330 - 216 = 114.
    const int column = index % kColumns, row = index / kColumns;
    return At(x + float(column - 1) * kColumnPitch, top - float(row) * rowPitch, kTile.x, kTile.y);
}

// Each page shows its own view of the bonus track that its modules belong to.
Sprite PageBackdrop(int page) {
    constexpr int kMap = LevelSelection::kBonusMapPartID;
    constexpr int kPagesPerTrack = LevelSelection::levelsPerTrack / BonusLevelSelection::modulesPerPage;
    const int viewsPerTrack = scenery::RaceBackdropCount(kMap) / LevelSelection::bonusTracksTotal;
    // The views are spread over the track's pages. With 4 pages and 8 views to a track, page 5
    // would be the second page of track 1, with view 1 * 2 = 2 and backdrop 8 + 2 = 10. With fewer
    // views than pages the step is 0, and a track's pages all show its first view.
    const int track = page / kPagesPerTrack, view = page % kPagesPerTrack * (viewsPerTrack / kPagesPerTrack);
    return scenery::RaceBackdrop(kMap, track * viewsPerTrack + view);
}

// Returns what it was given, so that a part can be built, hidden and stored in one expression.
Object& Hidden(Object& object) {
    object.SetActive(false);
    return object;
}

Object& HiddenPicture(Object& parent, std::string name, std::string_view sprite, const Place& place) {
    return Hidden(Picture(parent, std::move(name), sprite, place).object());
}

// The content is the tile itself for a grid module but an inner panel for a bonus module, so that
// there these parts can be hidden without the tile.
void AddCommonParts(ModuleButtonBase& module, Object& content) {
    module.ModuleNumberText = RichLabel(content, "ModuleNumberText", "", Headline(64, kGreen), At(0, 54, 110, 76));
    module.ModuleNameText = RichLabel(content, "ModuleNameText", "", Headline(28), At(0, 0, 240, 36));
    module.Stars0 = Hidden(Group(content, "Stars0"));
    // Pointers to the three fields let the loop fill them by number.
    const std::array stars{&module.Star1, &module.Star2, &module.Star3};
    for (int i = 0; i < 3; ++i) {
        const Place place = At(float(i - 1) * 66, -56, 62, 62);
        // The empty stars belong to Stars0, the earned ones to the content, so hiding Stars0
        // leaves the earned ones alone.
        Picture(module.Stars0, "empty", "items/star_empty", place);
        *stars.at(i) = HiddenPicture(content, "Star" + std::to_string(i + 1), "items/star", place);
    }
    // Coins and horseshoe share the upper right corner, so a module should show one of them at a
    // time.
    module.ItemIcon_Coins = HiddenPicture(content, "ItemIcon_Coins", "items/coin", At(98, 62, 60, 60));
    module.ItemIcon_Wildcard = HiddenPicture(content, "ItemIcon_Wildcard", "items/horseshoe_gold", At(98, 62, 60, 60));
    module.playerIconSwitcher = AddPlayerBadge(content, "PlayerIcon", At(-98, 62, 84, 84));
    // The same object as the switcher's: one field shows or hides the badge, the other sets its
    // picture.
    module.PlayerIcon = Hidden(module.playerIconSwitcher->object());

    // The button sits on the module's own object, so the whole tile can be pressed. It starts
    // locked, without the look of a disabled button, until the module allows presses.
    auto& button = module.object().Add<Button>();
    button.showsDisabled = false;
    button.SetInteractable(false);
    button.onClick.Add(&module, &ModuleButtonBase::ModuleButtonPressed);
}

// Works for both kinds of module, as each has a Sunburst. The rays are made before the caller adds
// anything else, which makes them the tile's first child.
template <class Module>
Module& AddTile(Object& parent, int number, const Place& place) {
    auto& module = Group(parent, "Module" + std::to_string(number), place).Add<Module>();
    module.Sunburst = Hidden(Sunburst(module.object(), "Sunburst", At(0, 0, 460, 460)));
    return module;
}

void AddModule(Object& canvas, int id) {
    // Ids count from 1, places from 0.
    auto& module = AddTile<ModuleButton>(canvas, id, TilePlace(id - 1, kGridX, 330, 216));
    Object& tile = module.object();
    // Rows are 216 apart and a tile is 230 high, so at a scale of 1 neighbouring rows would
    // overlap by 14.
    tile.SetLocalScale(ModuleButton::kNormalScale);
    module.ID = id;
    module.background = Panel(tile, "background", "ui/tile", Fill()).object();
    module.backgroundNew = Hidden(Panel(tile, "backgroundNew", "ui/tile_gold", Fill()).object());
    AddCommonParts(module, tile);

    // The trophy is a button within the tile's button, so that a press on it starts the challenge
    // and not the module.
    Button& trophy = PictureButton(tile, "ItemIcon_Trophy", "items/trophy", At(98, 62, 88, 88));
    trophy.onClick.Add(&module, &ModuleButton::ChallengeButtonPressed);
    module.ItemIcon_Trophy = Hidden(trophy.object());
    module.trophyText = Label(trophy.object(), "trophyText", "", Outlined(Headline(30, kCream)), At(0, 12, 60, 40));
    module.ItemIcon_Trophy_Done = HiddenPicture(tile, "ItemIcon_Trophy_Done", "items/check", At(98, 62, 64, 64));

    module.MenuHolder = Hidden(Group(tile, "MenuHolder"));
    Button& resume = RoundButton(module.MenuHolder, "continueButton", "icons/play", Tone::Green, At(60, 0));
    Button& reset = RoundButton(module.MenuHolder, "resetButton", "icons/replay", Tone::Blue, At(-60, 0));
    resume.onClick.Add(&module, &ModuleButton::ContinueButtonPressed);
    // Starting again is the same as pressing the tile, so both share a handler; continuing has its
    // own.
    reset.onClick.Add(&module, &ModuleButton::ModuleButtonPressed);
    module.MenuHolderContinueButton = resume.object();
    module.MenuHolderResetButton = reset.object();
    module.TutorialArrow = Hidden(Pointer(tile, "TutorialArrow", At(-190, 0), 90));
    module.TutorialArrowChallenge = Hidden(Pointer(tile, "TutorialArrowChallenge", At(200, 62), 270));
}

// The number counts on across the pages, while the remainder gives the place within the page. The
// first two rows lie at 135 and -135, evenly about the middle.
void AddBonusModule(Object& page, int number) {
    auto& module = AddTile<BonusModuleButton>(
        page, number, TilePlace((number - 1) % BonusLevelSelection::modulesPerPage, 0, 135, 270));
    Object& tile = module.object();
    // The offset keeps bonus ids apart from those of the grid, which start at 1.
    module.ID = ChallengeHandler::bonusIDOffset + number;
    module.contentHolder = Panel(tile, "contentHolder", "ui/tile", Fill()).object();
    AddCommonParts(module, module.contentHolder);
    // The checks are children of the tile and not of contentHolder, so they can stay visible when
    // the content is hidden.
    module.ItemIcon_Coins_Done = HiddenPicture(tile, "ItemIcon_Coins_Done", "items/check", At(98, 62, 56, 56));
    module.ItemIcon_Wildcard_Done = HiddenPicture(tile, "ItemIcon_Wildcard_Done", "items/check", At(98, 62, 56, 56));

    // Stores the plate in the holder first, because the icon and the label are then added to it.
    // Both plates take the same place on the tile's lower edge, so they are alternatives.
    const auto addRequirement = [&](Ref<Object>& holder, std::string name, std::string_view icon) -> Text& {
        holder = Panel(tile, std::move(name), "ui/plate", At(anchor::kBottom, 0, 4, 150, 48)).object();
        Picture(holder, "icon", icon, At(-44, 0, 44, 44));
        return Label(holder, "amount", "", Headline(28), At(20, 0, 84, 40));
    };
    module.trophyText = addRequirement(module.trophyHolder, "trophyHolder", "items/trophy");
    module.unlockText = addRequirement(module.unlockOverlay, "unlockOverlay", "items/lock");
}

}  // namespace

// Builds the complete map and then hides its map part and track name, because the screens still
// need its LevelSelection. Returns the canvas that the caller fills.
Object& BuildMapFrame(Object& root, int mapPart) {
    BuildMapScene(root, mapPart);
    auto& selection = root.Child("LevelSelection").Get<LevelSelection>();
    selection.mapPart->SetActive(false);
    selection.trackNameHolder->SetActive(false);
    Object& canvas = Layer(root, "OlderCanvas", order::kTable);
    Backdrop(canvas, "backdrop", scenery::RaceBackdrop(0, 0));
    return canvas;
}

void BuildModuleGrid(Object& root) {
    Object& canvas = BuildMapFrame(root);
    for (int id = 1; id <= kGridModules; ++id) AddModule(canvas, id);
}

void BuildBonusPages(Object& root) {
    Object& canvas = BuildMapFrame(root, LevelSelection::kBonusMapPartID);
    auto& pages = canvas.Add<BonusLevelSelection>();
    pages.levelSelection = root.Child("LevelSelection").Get<LevelSelection>();
    // Created before the scroller, so the backdrops come ahead of the pages among the canvas's
    // children. They stay outside the scrolled content and don't move with it.
    Object& backgrounds = Group(canvas, "backgrounds");
    ScrollView& scroller =
        HorizontalScroller(canvas, "scrollContent", kBonusPages * kPageWidth, At(0, 0, kPageWidth, 640));
    scroller.snapsToPages = true;
    scroller.onPageChanged.Add(&pages, &BonusLevelSelection::ContentPageChanged);
    pages.scrollContent = scroller;

    for (int index = 0; index < kBonusPages; ++index) {
        pages.backgroundImages.emplace_back(Backdrop(backgrounds, "background", PageBackdrop(index)));
        // A page hangs by its middle from the content's left edge: page 0 at 480, page 1 at 1440.
        // That matches the scroller's width of one page, so a snapped page fills the window.
        Object& page = Group(scroller.content, "page", At(anchor::kLeft, (float(index) + 0.5f) * kPageWidth, 0));
        for (int i = 1; i <= BonusLevelSelection::modulesPerPage; ++i)
            AddBonusModule(page, index * BonusLevelSelection::modulesPerPage + i);
    }
    // The arrows stand below the scroller, whose lower edge is at -320, and call the same
    // component that hears of page changes.
    pages.travelLeftButton = RoundButton(canvas, "travelLeftButton", "icons/back", Tone::Green, At(-380, -330));
    pages.travelRightButton = RoundButton(canvas, "travelRightButton", "icons/next", Tone::Green, At(380, -330));
    pages.travelLeftButton->onClick.Add(&pages, &BonusLevelSelection::TravelLeftButtonPressed);
    pages.travelRightButton->onClick.Add(&pages, &BonusLevelSelection::TravelRightButtonPressed);
}

}  // namespace scenes::older
