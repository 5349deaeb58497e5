/*
 * Builds the daily reward popup over a map frame, with a button that opens it. BuildFiveDayReward
 * makes the map first, because the popup and the map's LevelSelection are then linked to each
 * other. AddPopup fills the popup's fields with a panel for the current level and its copy, two
 * panels for the next level, a row of checkmarks and the fireworks. Many labels start empty, since
 * DailyRewardPopup and its parts write them when they run.
 */
#include "map/LevelSelection.h"
#include "meta/login/NextBonusPanel.h"
#include "meta/older/DailyRewardCheckmark.h"
#include "meta/older/DailyRewardPopup.h"
#include "scenes/effects/Effects.h"
#include "scenes/map/PlayerBadge.h"
#include "scenes/meta/Meta.h"
#include "scenes/older/Older.h"

namespace scenes::older {
namespace {

using namespace theme;

// The panels reach from -540 to -60 and from 60 to 540. The 120 between them hold the text
// nextLevelOnDay5Text, which is 110 wide.
constexpr Place kCurrentLevel = At(-300, 110, 480, 280), kNextLevel = At(300, 110, 480, 280);
// The badge covers -215 to -45 of a panel, which leaves the right half to the texts.
constexpr Place kBadge = At(-130, 0, 170, 170);

DailyRewardCheckmark& AddCheckmark(Object& content, int index) {
    // Subtracting 2 centres a row of five: the tiles lie at -448, -224, 0, 224 and 448, with gaps
    // of 12. Another number of days would need another middle.
    Object& tile = Panel(content, "day", "ui/tile", At(float(index - 2) * 224, -200, 212, 240)).object();
    auto& checkmark = tile.Add<DailyRewardCheckmark>();
    Picture(tile, "socket", "items/coin", At(0, 44, 96, 96));
    checkmark.image = Picture(tile, "image", "items/check", At(0, 44, 110, 110)).object();
    // Both texts share one place and start empty; the checkmark decides which colour is used.
    checkmark.whiteText = Label(tile, "whiteText", "", Body(30), At(0, -60, 180, 80));
    checkmark.greenText = Label(tile, "greenText", "", Body(30, kGreen), At(0, -60, 180, 80));
    return checkmark;
}

// Refers to parts that the object tree owns; it just carries them from AddLevelPanel to AddPopup.
struct LevelPanel {
    Object& panel;
    LevelImageSwitcher& badge;
    Text& bonus;
};

// The place is fixed, so two panels made here cover each other exactly, as the animated copy
// needs.
LevelPanel AddLevelPanel(Object& content, std::string name) {
    Object& panel = Panel(content, std::move(name), "ui/inset", kCurrentLevel).object();
    Label(panel, "caption", Translate("older_text_streakBonus"), Body(30), At(100, -44, 230, 44));
    // Braces evaluate from left to right, so the badge becomes a child of the panel before the
    // bonus does.
    return {panel, AddPlayerBadge(panel, "badge", kBadge),
            Label(panel, "bonus", "", Headline(72, kGreen), At(100, 26, 230, 90))};
}

// Both next level panels are built at the same place, so one can take over from the other.
NextBonusPanel& AddNextBonusPanel(Object& content, std::string name) {
    auto& next = Group(content, std::move(name), kNextLevel).Add<NextBonusPanel>();
    // The rays reach past the panel by 80 at the sides and by 180 above and below.
    next.sunburst = Sunburst(next.object(), "sunburst", At(0, 0, 640, 640));
    Object& panel = Panel(next.object(), "panel", "ui/tile_gold", Fill()).object();
    next.imageSwitcherNextLevel = AddPlayerBadge(panel, "badge", kBadge);
    // This holder and maxLevelContentHolder fill the same half of the panel and are alternatives:
    // the next level's bonus and coins, or the note that there is no higher level. The badge stays
    // outside both.
    next.nextLevelContentHolder = Group(panel, "nextLevelContentHolder");
    next.nextLevelStreakBonusText =
        Label(next.nextLevelContentHolder, "bonus", "", Headline(34, kGreen), At(100, 46, 250, 100));
    Picture(next.nextLevelContentHolder, "coin", "items/coin", At(24, -56, 56, 56));
    next.nextLevelCoinsText = Label(next.nextLevelContentHolder, "coins", "", Headline(40), At(130, -56, 150, 56));
    next.maxLevelContentHolder =
        Label(panel, "maxLevelContentHolder", Translate("older_text_highestLevel"), Body(36), At(100, 0, 240, 160))
            .object();
    return next;
}

DailyRewardPopup& AddPopup(Object& canvas) {
    const PopupFrame frame = Popup(canvas, "DailyRewardPopup", Translate("dailyBonus_text_headline"), {1240, 760});
    Object& root = frame.root;
    auto& popup = root.Add<DailyRewardPopup>();
    popup.opening = frame.opening;
    frame.closeButton.onClick.Add(&popup, &DailyRewardPopup::CloseButtonPressed);
    popup.fader = frame.backdrop;
    popup.contentHolder = frame.content;
    popup.closeButton = frame.closeButton.object();
    popup.coinIcon = BurstingCoin();

    // Centred on the current level's panel and switched off until the popup wants it.
    popup.sunburst =
        Sunburst(frame.content, "sunburst", At(kCurrentLevel.position.x, kCurrentLevel.position.y, 640, 640));
    popup.sunburst->SetActive(false);
    // The copy is the one that moves: the arrow particles are its children and go along with it,
    // while the first panel keeps its place.
    const LevelPanel current = AddLevelPanel(frame.content, "currLevelPanel"),
                     copy = AddLevelPanel(frame.content, "currLevelPanelForAnim");
    popup.currLevelPanel = current.panel;
    popup.currLevelStreakBonusText = current.bonus;
    popup.currLevelPanelForAnim = copy.panel;
    popup.currLevelStreakBonusTextForAnim = copy.bonus;
    popup.imageSwitcherCurrLevel = copy.badge;
    popup.arrowParticles = Particles(copy.panel, "arrowParticles", StarBurst());
    popup.nextLevelOnDay5Text =
        Label(frame.content, "nextLevelOnDay5Text", "", Headline(30, kRed), At(0, 110, 110, 90));
    popup.nextBonusPanel1 = AddNextBonusPanel(frame.content, "nextBonusPanel1");
    popup.nextBonusPanel2 = AddNextBonusPanel(frame.content, "nextBonusPanel2");

    for (int i = 0; i < int(popup.checkmarks.size()); ++i) popup.checkmarks.at(i) = AddCheckmark(frame.content, i);
    for (int i = 0; i < int(popup.fireworks.size()); ++i) {
        // The fireworks jump about instead of going off in a row: i * 3 % 7 - 3 gives -3, 0, 3,
        // -1, 2, -2, 1, so x runs -540, 0, 540, -180, 360, -360, 180. From the eighth on the
        // places repeat.
        popup.fireworks.at(i) = Particles(root, "firework", StarBurst(), At(float(i * 3 % 7 - 3) * 180, 300)).object();
    }
    return popup;
}

}  // namespace

// BuildMapFrame has to come first, since it creates the LevelSelection that is looked up next.
void BuildFiveDayReward(Object& root) {
    Object& canvas = BuildMapFrame(root);
    auto& selection = root.Child("LevelSelection").Get<LevelSelection>();
    DailyRewardPopup& popup = AddPopup(Layer(root, "OlderPopupCanvas", order::kPopups));
    popup.levelSelection = selection;
    selection.olderDailyRewardPopup = popup.object();
    // The handler runs after this function has returned. It captures references, so it reaches the
    // components themselves, which have to live as long as the button. Show gets UpdateCoins as
    // its callback, so that the map's coins can follow the reward.
    TextButton(canvas, "openButton", Translate("dailyBonus_text_headline"), Tone::Gold, At(0, 0, 560, 130))
        .onClick.Add(&popup, [&] { popup.Show(Bind(&selection, &LevelSelection::UpdateCoins)); });
}

}  // namespace scenes::older
