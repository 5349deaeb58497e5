// What stays in place around the scrolling map: counters, banner, side buttons and the bottom bar.

#include "challenges/TrophyCounter.h"
#include "engine/ui/Animator.h"
#include "engine/ui/LayoutGroup.h"
#include "gamescreen/CoinCounter.h"
#include "map/AnimationOffset.h"
#include "map/BottomBarMenu.h"
#include "map/LevelSelection.h"
#include "map/SponsorshipPopup.h"
#include "map/SponsorshipUI.h"
#include "map/TrackNameHolder.h"
#include "scenes/effects/Effects.h"
#include "scenes/map/MapScene.h"
#include "scenes/map/PlayerBadge.h"
#include "scenes/meta/Meta.h"

namespace scenes::map {
namespace {

using namespace theme;
using Handler = void (LevelSelection::*)();

// Pills 76 high reach from 24 to 100 below the canvas top and the round buttons of 104 down to
// 114, which leaves the side columns free to start at 128.
constexpr float kTopRowY = -62;
constexpr float kBarHeight = 104;

// A pill with an icon at its left end. Returns its number.
Text& AddTally(Object& parent, std::string name, std::string_view icon, std::string textName, const Place& place) {
    Object& pill = Panel(parent, std::move(name), "ui/pill", place).object();
    Picture(pill, "icon", icon, At(anchor::kLeft, 38, 2, 80, 80));
    // The box runs from 76 right of the pill's left end to 16 short of its right end, whatever the
    // width: in a pill of 190 it is 98 wide. The width is taken from the place and not from the
    // panel, so callers must give it, and it must be more than 92.
    return Label(pill, std::move(textName), "0", Headline(38, kCream), At(30, 0, place.size.x - 92, 60));
}

void AddTopRow(Object& canvas, LevelSelection& selection) {
    CoinCounter& coins = AddCoinCounter(canvas, "coinCounter", At(anchor::kTopLeft, 212, kTopRowY, 376, 76));
    AddPlusButton(coins, "coinShopButton").onClick.Add(&selection, &LevelSelection::CoinShopButtonPressed);
    // AddSideButtons passes this counter on to the coin button, so it has to be set here first.
    selection.coinCounter = coins;
    selection.starsText =
        AddTally(canvas, "stars", "items/star", "starsText", At(anchor::kTopRight, -334, kTopRowY, 190, 76));

    Button& hallOfFame = RoundButton(canvas, "achievementsButton", "items/achievement", Tone::Cream,
                                     At(anchor::kTopRight, -180, kTopRowY));
    hallOfFame.onClick.Add(&selection, &LevelSelection::AchievementsButtonPressed);
    // The selection gets the Image of the icon and not that of the button, so another sprite can
    // go in without touching the round face behind it.
    selection.achievementsButtonImage = hallOfFame.object().Child("Icon").Get<Image>();
    selection.googlePlayGamesButtonSprite = Sprite::Named("items/leaderboard");

    RoundButton(canvas, "menuButton", "icons/gear", Tone::Green, At(anchor::kTopRight, -70, kTopRowY))
        .onClick.Add(&selection, &LevelSelection::MenuButtonPressed);
}

// Runs once and does not loop. The two keys span the whole duration, so the alpha changes from
// start to end without a pause.
engine::Animation Fade(float from, float to, float seconds) {
    return {.duration = seconds,
            .loop = false,
            .tracks = {{engine::Animation::Property::Alpha, {{0, from}, {seconds, to}}}}};
}

TrackNameHolder& AddTrackBanner(Object& canvas) {
    Object& banner = Group(canvas, "trackNameHolder", At(anchor::kTop, 0, -72, 560, 124));
    // The banner object has no picture of its own; the fades are meant for the plate and the
    // ribbon beneath it as one.
    banner.Add<Animator>().Define("FadeIn", Fade(0, 1, 0.2f), false).Define("FadeOut", Fade(1, 0, 0.5f), false);
    auto& holder = banner.Add<TrackNameHolder>();

    // Added before the ribbon, which overlaps its top by 22 units and has to lie over it.
    Object& plate = Panel(banner, "plate", "ui/pill", At(0, -62, 420, 64)).object();
    holder.trackNumText = Label(plate, "trackNumText", "", Headline(28, kCream), At(-78, -3, 216, 40));
    Picture(plate, "star", "items/star", At(56, -2, 38, 38));
    // Aligned left so that the count stays next to the star, whether it is short or long. The
    // track number ends at 30, the star takes 37 to 75 and this box begins at 80, measured from
    // the plate's middle.
    holder.starsText = Label(plate, "starsText", "", Headline(28, kCream, Align::Left), At(132, -3, 104, 40));
    holder.trackNameText = Ribbon(banner, "ribbon", "", At(0, 4, 560, 112));
    holder.checkmark = Picture(plate, "checkmark", "items/check", At(anchor::kRight, -6, -4, 56, 56)).object();
    return holder;
}

// A picture with a caption on a plate, the child "plate/Text".
Object& AddSideButton(Object& column, std::string name, std::string_view icon, std::string caption,
                      LevelSelection& selection, Handler handler) {
    // The column decides where the button goes, so only the size counts here. The press area
    // covers picture and caption together, and hiding the returned object takes all of it out of
    // the column.
    Button& button = PressArea(column, std::move(name), At(0, 0, 150, 140));
    button.onClick.Add(&selection, handler);
    Picture(button.object(), "disc", "ui/round_cream", At(0, 14, 116, 116));
    Picture(button.object(), "Icon", icon, At(0, 18, 78, 78));
    Object& plate = Panel(button.object(), "plate", "ui/pill", At(0, -48, 156, 46)).object();
    Label(plate, "Text", std::move(caption), Headline(26, kCream), Fill(8, 2));
    return button.object();
}

// An AddSideButton made over: the disc is hidden, the icon grows from 78 to 122, and the caption
// starts empty because it serves as the timer. The timer parameter is an output, set to that
// caption's Text. The lookups by name rely on the children that AddSideButton creates.
Object& AddOffer(Object& column, std::string name, std::string_view icon, Ref<Text>& timer, LevelSelection& selection,
                 Handler handler) {
    Object& button = AddSideButton(column, std::move(name), icon, "", selection, handler);
    button.Child("disc").SetActive(false);
    button.Child("Icon").SetSizeDelta({122, 122});
    Pulse(button.Child("Icon"), 1.05f, 1.8f);
    button.Child("Icon").Add<AnimationOffset>();
    timer = button.Child("plate/Text").Get<Text>();
    return button;
}

// Hangs from under the top row, closing up when a button hides.
Object& AddSideColumn(Object& canvas, std::string name, Vec2 corner, float x) {
    // The height of 0 is filled in by fitsContent. With the pivot at the top the column grows
    // downwards only: two buttons of 140 with a gap of 14 make 294, so it ends 422 below the
    // canvas top.
    Object& column = Column(canvas, std::move(name), 14, At(corner, x, -128, 150, 0));
    column.SetPivot(anchor::kTop);
    column.Get<engine::LayoutGroup>().fitsContent = true;
    return column;
}

void AddSideButtons(Object& canvas, LevelSelection& selection) {
    Object& left = AddSideColumn(canvas, "offers", anchor::kTopLeft, 100);
    // Buttons stand from top to bottom in the order they are added. This one must be stored before
    // the next statement, which hangs the notice on it.
    selection.dailyRewardButton =
        AddSideButton(left, "dailyRewardButton", "items/calendar", Translate("map_button_daily"), selection,
                      &LevelSelection::DailyRewardButtonPressed);
    Pulse(Picture(selection.dailyRewardButton, "NewRewardNotification", "ui/notice", At(46, 52, 48, 48)).object());
    // The timer is passed by reference, so one call sets both the button and its timer in the
    // selection.
    selection.starterPackButton = AddOffer(left, "starterPackButton", "items/offer_starter", selection.starterPackTimer,
                                           selection, &LevelSelection::StarterPackButtonPressed);
    selection.holidayPackButton = AddOffer(left, "holidayPackButton", "items/offer_holiday", selection.holidayPackTimer,
                                           selection, &LevelSelection::HolidayPackButtonPressed);
    selection.weekendPackButton = AddOffer(left, "weekendPackButton", "items/offer_weekend", selection.weekendPackTimer,
                                           selection, &LevelSelection::WeekendPackButtonPressed);

    Object& right = AddSideColumn(canvas, "shopButtons", anchor::kTopRight, -100);
    AddSideButton(right, "claimGiftButton", "items/gift", Translate("map_button_gifts"), selection,
                  &LevelSelection::ClaimGiftButtonPressed);
    AddSideButton(right, "horseshoeShopButton", "items/horseshoe_gold", Translate("map_button_shop"), selection,
                  &LevelSelection::HorseshoeShopButtonPressed);
    // Beside the column, where it hides no bubble of the course.
    AddAdCoinsButton(canvas, At(anchor::kTopRight, -256, -192, 130, 130), selection.itemIconCanvas,
                     selection.coinCounter, false);
}

// Direction is -1 for the left edge and 1 for the right one.
LevelImageSwitcher& AddTravelButton(Object& canvas, std::string name, float direction, LevelSelection& selection,
                                    Handler handler) {
    // Everything below is mirrored through the sign of direction. On the left the area runs from
    // 16 to 192 from the edge, with the arrow at 46 and the badge further in at 128; on the right
    // the same distances count from the right edge. Its lower side is 200 up, clear of the bottom
    // bar and of the club button, which reaches 177.
    const Vec2 corner = direction < 0 ? anchor::kBottomLeft : anchor::kBottomRight;
    Button& button = PressArea(canvas, std::move(name), At(corner, -104 * direction, 262, 176, 124));
    button.onClick.Add(&selection, handler);
    Pointer(button.object(), "arrow", At(58 * direction, 0, 60, 76), direction < 0 ? 270 : 90);
    return AddPlayerBadge(button.object(), "badge", At(-24 * direction, 0, 120, 120));
}

// The button's own picture is the resting look, and the chosen look is a child laid over it with a
// label of its own. Both stand on the bar's lower edge, the resting one 96 high and the chosen one
// 116, so the chosen tab rises 20 units above the other.
Button& AddTab(Object& bar, std::string name, std::string label, float x, Ref<Image>& activeLook) {
    Button& tab = Panel(bar, std::move(name), "ui/tab_off", At(anchor::kBottom, x, 0, 256, 96)).object().Add<Button>();
    tab.object().SetPivot(anchor::kBottom);
    tab.showsDisabled = false;
    const Place words = At(anchor::kBottom, 0, 50, 220, 60);
    // The label is copied here, since the chosen look needs it again; only the last use may move
    // it.
    Label(tab.object(), "Text", label, Headline(40, kCream), words);
    activeLook = Panel(tab.object(), "active", "ui/tab_on", At(anchor::kBottom, 0, 58, 256, 116));
    Label(activeLook->object(), "Text", std::move(label), Headline(44), At(0, -2, 220, 64));
    return tab;
}

BottomBarMenu& AddBottomBar(Object& canvas, LevelSelection& selection) {
    Object& bar =
        Panel(canvas, "bottomBarMenu", "ui/bar", Across(anchor::kBottom, kBarHeight / 2, kBarHeight)).object();
    // Presses between the buttons end at the bar and do not reach the map behind it.
    bar.hitTarget = true;
    auto& menu = bar.Add<BottomBarMenu>();
    menu.levelSelection = selection;
    menu.buttonMain = AddTab(bar, "buttonMain", Translate("map_button_races"), -kBonusTabX, menu.buttonMainActiveGfx);
    menu.buttonMain->onClick.Add(&menu, &BottomBarMenu::MainButtonPressed);
    menu.buttonBonus = AddTab(bar, "buttonBonus", Translate("map_button_bonus"), kBonusTabX, menu.buttonBonusActiveGfx);
    menu.buttonBonus->onClick.Add(&menu, &BottomBarMenu::BonusButtonPressed);
    // A holder without a size, marking the corner of the tab. The menu can switch it as a whole,
    // while the pulse runs on the picture inside.
    menu.notificationBubble = Group(menu.buttonBonus->object(), "notificationBubble", At(anchor::kTopRight, -14, -6));
    Pulse(Picture(menu.notificationBubble, "notice", "ui/notice").object(), 1.15f);

    Text& trophies = AddTally(bar, "trophies", "items/trophy", "TrophyAmountText", At(366, -4, 180, 76));
    // The counter sits on the number's own object, which AddTally returns, and therefore points
    // back to it on the next line.
    menu.trophyCounter = trophies.object().Add<TrophyCounter>();
    menu.trophyCounter->amountText = trophies;
    // An empty point at the centre of the trophy icon. The pill is reached through the number's
    // parent, because AddTally returns only the number.
    Group(trophies.object().parent()->Child("icon"), "TrophyTargetPosition", At(0, 0));
    return menu;
}

// Builds both states of the button on top of each other and gives both holders to SponsorshipUI.
// The press area lies on their common parent, so one handler serves either state.
void AddSponsorshipButton(Object& bar, SponsorshipPopup& popup) {
    Button& button = PressArea(bar, "sponsorshipButton", At(anchor::kLeft, 222, -4, 396, 96));
    auto& sponsorship = button.object().Add<SponsorshipUI>();
    sponsorship.sponsorshipPopup = popup;
    button.onClick.Add(&sponsorship, &SponsorshipUI::SponsorshipButtonPressed);
    // Shared by both states, so the cheque keeps its place when one gives way to the other. It
    // ends at 126 from the left, exactly where the words begin.
    const Place cheque = At(anchor::kLeft, 68, 6, 116, 116), words = At(56, 0, 256, 76);

    Object& waiting = Panel(button.object(), "NotAvailableHolder", "ui/pill", Fill(0, 5)).object();
    sponsorship.NotAvailableHolder = waiting;
    Picture(waiting, "cheque", "items/cheque_small", cheque);
    sponsorship.timerText = Label(waiting, "timerText", "", Headline(40, kCream), words);
    // Has the same box as the timer, so the two are meant to be shown one at a time.
    sponsorship.notAvailableText = Label(waiting, "notAvailableText", "", Body(26, kCream), words);

    Object& ready = Panel(button.object(), "AvailableHolder", "ui/button_gold", Fill()).object();
    sponsorship.AvailableHolder = ready;
    Pulse(Picture(ready, "cheque", "items/cheque_small", cheque).object(), 1.12f);
    Label(ready, "Text", Translate("map_button_cashCheck"), Headline(34), At(56, 4, 250, 60));
}

void AddClubButton(Object& bar, LevelSelection& selection) {
    // The holder is taller than the bar: centred at 92 with a height of 170, it runs from 7 to 177
    // and stands 73 units above the bar's upper edge.
    Object& holder = Group(bar, "jockeyClubHolder", At(anchor::kBottomRight, kClubButtonX, 92, 232, 170));
    selection.jockeyClubHolder = holder;
    // Comes before the button so that the rays turn behind the crest. Both are centred 22 above
    // the holder's middle and have to move together.
    selection.clubButtonSunburst = Sunburst(holder, "clubButtonSunburst", At(0, 22, 250, 250));
    Button& button = PressArea(holder, "clubButton", Fill());
    button.onClick.Add(&selection, &LevelSelection::SubscriptionButtonPressed);
    selection.clubButton = Picture(button.object(), "crest", "items/club", At(0, 22, 136, 136));
    // Taken from the crest just built, so the normal look cannot differ from the one it starts
    // with.
    selection.clubButtonNormalSprite = selection.clubButton->sprite;
    selection.clubButtonGlowSprite = Sprite::Named("items/club_glow");
    Object& plate = Panel(button.object(), "plate", "ui/plate", At(0, -58, 232, 48)).object();
    selection.clubButtonText = Label(plate, "clubButtonText", "", Headline(27), Fill(12, 2));
}

}  // namespace

// The order matters. The top row sets the coin counter that the side buttons use, and the bottom
// bar has to exist before the sponsorship and club buttons are hung on it. The caller must have
// set itemIconCanvas and sponsorshipPopup in the selection beforehand, because both are read here.
void AddControls(Object& canvas, LevelSelection& selection) {
    AddTopRow(canvas, selection);
    selection.trackNameHolder = AddTrackBanner(canvas);
    AddSideButtons(canvas, selection);
    selection.playerIconLeft =
        AddTravelButton(canvas, "TravelLeftButton", -1, selection, &LevelSelection::TravelLeftButtonPressed);
    selection.playerIconRight =
        AddTravelButton(canvas, "TravelRightButton", 1, selection, &LevelSelection::TravelRightButtonPressed);
    selection.bottomBarMenu = AddBottomBar(canvas, selection);
    AddSponsorshipButton(selection.bottomBarMenu->object(), selection.sponsorshipPopup);
    AddClubButton(selection.bottomBarMenu->object(), selection);
}

}  // namespace scenes::map
