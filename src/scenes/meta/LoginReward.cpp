/*
 * Builds the daily login reward popup: two level panels on top, a row of day tiles below them, a
 * footer with the claim button, fireworks and a nested info popup. AddLoginRewardPopup makes the
 * frame and the popup component first, then hands both to the helpers, which create the objects
 * and store them in the component's fields. Texts that depend on the player are left blank here,
 * and the parts that mark a special state start inactive. The component works on these stored
 * pieces later, so a piece that is built but not stored is out of its reach by field.
 */
#include <fmt/core.h>

#include "map/LevelImageSwitcher.h"
#include "meta/login/DailyRewardHandler.h"
#include "meta/login/LoginRewardDay.h"
#include "meta/login/LoginRewardPopup.h"
#include "scenes/effects/Effects.h"
#include "scenes/meta/Meta.h"
#include "scenes/meta/Pieces.h"
#include "scenes/popups/PopupParts.h"

namespace scenes {

using namespace theme;

namespace {

constexpr Vec2 kTile{178, 300};
// Tiles are 178 wide and 184 apart, which leaves a gap of 6. Seven of them reach from -641 to 641,
// inside the popup's width of 1390.
constexpr float kTilePitch = 184, kTilesY = -130;
// The inner edges lie at -55 and 55, so the arrow of 96 units between the panels has 7 to spare on
// each side.
constexpr Place kCurrentPanel = At(-350, 215, 590, 320), kNextPanel = At(350, 215, 590, 320);

// The position in the list is the day, starting with day 1. A list longer than kDays does not
// compile, but a shorter one does and leaves empty names at the end. The "shop/coins" prefix also
// matters: AddDay uses it to tell coins from items.
constexpr std::array<std::string_view, LoginRewardPopup::kDays> kRewardPictures{
    "shop/coins1", "shop/coins2", "shop/coins3", "shop/rewind", "shop/coins4", "shop/coins5", "items/more_cards"};

// Days count from 1, and day 4 sits in the middle: day 1 lands at x -552, day 7 at 552. The tile
// holds three full-size frames for its three states, of which only the basic one starts active.
// The reward picture and text belong to the tile itself and not to a frame, so switching frames
// leaves them alone.
LoginRewardDay& AddDay(Object& parent, int day) {
    Object& tile = Group(parent, fmt::format("Day{}", day), At((day - 4) * kTilePitch, kTilesY, kTile.x, kTile.y));
    auto& look = tile.Add<LoginRewardDay>();
    // Each frame fills the tile and has its own title plate with the day number, so a frame can be
    // shown without the others.
    const auto addFrame = [&](std::string name, std::string_view sprite, std::string_view plate, Color ink) -> Object& {
        Object& frame = Panel(tile, std::move(name), sprite, Fill()).object();
        Object& title = Panel(frame, "title", plate, At(anchor::kTop, 0, -38, 148, 50)).object();
        Label(title, "Text", Translate("dailyBonus_text_dayX", "$x", std::to_string(day)), Headline(30, ink),
              Fill(8, 2));
        return frame;
    };
    look.dayFrameBasic = addFrame("dayFrameBasic", "ui/tile", "ui/plate", kGreen);
    Object& claimable = addFrame("dayFrameClaimable", "ui/tile_gold", "ui/tag", kCream);
    Sunburst(claimable, "rays", At(0, 6, 190, 190));
    Particles(claimable, "sparkles", Sparkles({150, 170}));
    claimable.SetActive(false);
    look.dayFrameClaimable = claimable;

    // at() throws for a day outside 1 to kDays.
    const std::string_view picture = kRewardPictures.at(day - 1);
    // Days 4 and 7 are items here. They get a square picture and, at the end, the extra reward
    // label; coin days get a wider picture and no such label.
    const bool item = !picture.starts_with("shop/coins");
    look.rewardObject =
        Picture(tile, "rewardObject", picture, item ? At(0, 10, 116, 116) : At(0, 18, 168, 138)).object();
    look.rewardText = Group(tile, "rewardText", At(anchor::kBottom, 0, 56, 160, 80));
    RichLabel(look.rewardText, "RewardText", "", Body(28), Fill());

    Object& claimed = addFrame("dayFrameClaimed", "ui/inset", "ui/plate", kGreen);
    Picture(claimed, "Checkmark", "items/check", At(0, 6, 112, 112));
    Label(claimed, "caption", Translate("dailyBonus_text_claimed"), Body(28), At(anchor::kBottom, 0, 56, 160, 40));
    claimed.SetActive(false);
    look.dayFrameClaimed = claimed;

    if (item) AddRewardLabel(tile, "RewardObjectAnimation", At(0, 60));
    return look;
}

// The horse of the player's jockey level, or of one that many levels further on.
Object& AddHorse(Object& panel, int levelsAhead) {
    Image& horse = Picture(panel, "horse", "horse1/stand", At(-130, 4, 330, 257));
    auto& switcher = horse.object().Add<LevelImageSwitcher>();
    switcher.targetImage = horse;
    switcher.dontShowFacebookProfilePic = true;
    const int highest = DailyRewardHandler::maxPlayerLevel;
    // The list has one entry per jockey level, with level 1 first. The cap keeps it from asking
    // for a horse past the highest: with levelsAhead 1, level 1 shows horse 2, and the last two
    // levels both show the highest horse.
    for (int level = 1; level <= highest; ++level) {
        switcher.images.push_back(Sprite::Named(fmt::format("horse{}/stand", std::min(level + levelsAhead, highest))));
    }
    return horse.object();
}

// Only carries references from AddLevelPanel to its caller. The objects belong to the panel's tree
// and must outlive any use of it.
struct LevelPanel {
    Object &panel, &sunburst, &horse;
    Text &caption, &level, &bonus;
};

LevelPanel AddLevelPanel(Object& parent, std::string name, const Place& place, int levelsAhead) {
    Object& panel = Panel(parent, std::move(name), "ui/panel_green", place).object();
    Picture(panel, "glow", "ui/glow", At(-130, 0, 300, 300)).color = Color::Hex(0x6fd08a);
    Object& sunburst = Group(panel, "sunburst", At(-130, 0));
    Sunburst(sunburst, "rays", At(0, 0, 440, 440));
    sunburst.SetActive(false);
    // Initialisers in braces run from left to right, so the horse, the caption, the level and the
    // bonus are created in this order, after the glow and the sunburst. Reordering the fields
    // would reorder the children too.
    return {panel,
            sunburst,
            AddHorse(panel, levelsAhead),
            Label(panel, "caption", Translate("dailyBonus_text_next"), Body(28, kCream), At(142, 88, 220, 40)),
            Label(panel, "level", "", Headline(54, kGold), At(142, 28, 210, 72)),
            RichLabel(panel, "bonus", "", Body(32, kCream), At(142, -58, 220, 92))};
}

void AddLevelPanels(LoginRewardPopup& popup, Object& content) {
    popup.currLevelArrow = Picture(content, "currLevelArrow", "icons/next", At(0, 215, 96, 96)).object();
    popup.currLevelArrow->Get<Image>().color = kGreen;

    const LevelPanel current = AddLevelPanel(content, "currLevelPanel", kCurrentPanel, 0);
    popup.currLevelPanel = current.panel;
    popup.currLevelSunburst = current.sunburst;
    popup.currLevelHorse = current.horse;
    // Both panels get the same caption, but only this one is stored, so only its wording can be
    // changed through the popup.
    popup.currLevelMaxText = current.caption;
    popup.currLevelText = current.level;
    popup.currLevelStreakBonusText = current.bonus;

    const LevelPanel next = AddLevelPanel(content, "nextLevelPanel", kNextPanel, 1);
    popup.nextLevelPanel = next.panel;
    popup.nextLevelSunburst = next.sunburst;
    popup.nextLevelHorse = next.horse;
    popup.nextLevelText = next.level;
    popup.nextLevelStreakBonusText = next.bonus;
    // An empty marker at the next panel's starting place. It keeps that position even if the panel
    // itself is moved.
    popup.nextLevelPanelPos = Group(content, "nextLevelPanelPos", kNextPanel);

    // Takes the same place as the next level panel, as an alternative to it. Neither is switched
    // off here, so the choice is left to the code that shows the popup.
    Object& top = Panel(content, "maxLevelPanel", "ui/panel_green", kNextPanel).object();
    Picture(top, "trophy", "prizes/trophy", At(-160, 2, 230, 230));
    Label(top, "title", Translate("dailyBonus_text_champion"), Headline(50, kGold), At(110, 62, 310, 70));
    Label(top, "note", Translate("dailyBonus_text_maxReached"), Body(30, kCream), At(110, -40, 310, 124));
    popup.maxLevelPanel = top;
}

void AddFooter(LoginRewardPopup& popup, Object& content) {
    constexpr float kY = -372;
    Picture(content, "calendar", "items/calendar", At(-590, kY, 92, 92));
    Label(content, "bestStreakCaption", Translate("dailyBonus_text_bestStreak"), Body(28, kInk, Align::Left),
          At(-420, kY + 24, 220, 38));
    popup.bestStreakText =
        Label(content, "bestStreakText", "", Headline(40, kGreen, Align::Left), At(-420, kY - 20, 220, 54));

    popup.claimButton =
        TextButton(content, "claimButton", Translate("dailyBonus_button_claim"), Tone::Green, At(0, kY, 420, 116));
    popup.claimButton->onClick.Add(&popup, &LoginRewardPopup::ClaimButtonPressed);
    // Shares its centre with the claim button, so just one of the two should be active at a time.
    popup.comeBack = Panel(content, "comeBack", "ui/inset", At(0, kY, 580, 104)).object();
    Label(popup.comeBack, "Text", Translate("dailyBonus_text_comeBack"), Body(32), Fill(24, 8));

    RoundButton(content, "infoButton", "icons/info", Tone::Blue, At(590, kY, 96, 96))
        .onClick.Add(&popup, &LoginRewardPopup::InfoButtonPressed);
}

void AddFireworks(LoginRewardPopup& popup) {
    constexpr std::array<Vec2, 7> kPlaces{
        {{-520, 330}, {480, 360}, {-120, 400}, {600, 120}, {-620, 80}, {200, 300}, {-320, 260}}};
    constexpr std::array kColors{kGold, kRed, Color::Hex(0x3d86d6)};
    // The colours repeat every three fireworks: gold, red, blue, each mixed with gold. Numbers 2
    // and 5, counted from 0, are blue and also throw confetti. The popup needs at least seven
    // slots, or at() throws.
    for (std::size_t i = 0; i < kPlaces.size(); ++i) {
        engine::ParticleStyle stars = StarBurst();
        stars.colors = {kColors.at(i % kColors.size()), kGold};
        stars.burst = 46;
        stars.life = {0.9f, 1.5f};
        Object& firework = Particles(popup.object(), "firework", stars, At(kPlaces.at(i).x, kPlaces.at(i).y)).object();
        if (i % 3 == 2) Particles(firework, "confetti", ConfettiBurst());
        // Inactive until started, so that no burst is spent while the popup is being built.
        firework.SetActive(false);
        popup.fireworks.at(i) = firework;
    }
}

void AddInfo(LoginRewardPopup& popup) {
    const PopupFrame frame = Popup(popup.object(), "infoPopup", Translate("dailyBonus_info_headline"), {1040, 640});
    popup.infoPopup = frame.root;
    popup.infoPopupOpening = frame.opening;
    popup.infoPopupFader = frame.backdrop;
    popup.infoPopupContent = frame.content;
    frame.closeButton.onClick.Add(&popup, &LoginRewardPopup::CloseInfoButtenPressed);

    constexpr std::pair<std::string_view, std::string_view> kLines[]{{"items/calendar", "dailyBonus_info_visit"},
                                                                     {"horses/badge5", "dailyBonus_info_levelUp"},
                                                                     {"items/coin", "dailyBonus_info_bonus"}};
    // The three rows sit at y 140, -20 and -180. A fourth, at -340, would fall below the frame,
    // whose lower edge is at -320.
    float y = 140;
    for (const auto& [sprite, term] : kLines) {
        Picture(frame.content, "icon", sprite, At(-380, y, 124, 124));
        Label(frame.content, "line", Translate(term), Body(34, kInk, Align::Left), At(85, y, 750, 130));
        y -= 160;
    }
}

}  // namespace

LoginRewardPopup& AddLoginRewardPopup(Object& canvas) {
    const PopupFrame frame =
        Popup(canvas, "LoginRewardPopup", Translate("dailyBonus_text_headline"), {1390, 960}, {.scaleSeconds = 0.8f});
    Object& root = frame.root;
    // The component comes before the helpers, because they bind its methods to buttons and fill
    // its fields.
    auto& popup = root.Add<LoginRewardPopup>();
    popup.opening = frame.opening;
    popup.fader = frame.backdrop;
    popup.contentHolder = frame.content;
    popup.closeButton = frame.closeButton;
    popup.coinIcon = BurstingCoin();
    frame.closeButton.onClick.Add(&popup, &LoginRewardPopup::CloseButtonPressed);

    AddLevelPanels(popup, frame.content);
    for (int day = 1; day <= LoginRewardPopup::kDays; ++day) popup.rewardDays.at(day - 1) = AddDay(frame.content, day);
    AddFooter(popup, frame.content);
    AddFireworks(popup);
    AddInfo(popup);
    return popup;
}

}  // namespace scenes
