// The two popups that belong to the map itself: the sponsorship check and the hall of fame.

#include "map/HallOfFamePopup.h"
#include "map/LevelSelection.h"
#include "map/SponsorshipPopup.h"
#include "scenes/map/MapScene.h"
#include "scenes/system/System.h"

namespace scenes::map {
namespace {

using namespace theme;

// The smallest size is set so that long names and words can shrink to fit their line instead of
// running off it.
constexpr TextStyle Handwriting(float size, Align align = Align::Left) {
    return {.font = Font::Script, .size = size, .minSize = kSmallestText, .color = kBlue, .align = align};
}

// Both popups fade their backdrop only part of the way, so its picture is opaque.
// A ruled line of the check, from left to right, and the words that are written on it.
Text& AddLine(Object& cheque, std::string name, const TextStyle& style, float left, float right, float y) {
    // The ends are measured from the middle of the check. The player's line runs from -404 to 190,
    // so its middle is -107 and its width 594; the text is 578 wide, which leaves 8 free at each
    // end. At size 56 the text's centre sits about 29 above the rule, which puts the writing on
    // the line.
    const float middle = (left + right) / 2, width = right - left;
    Panel(cheque, "line", "ui/white", At(middle, y, width, 2)).color = kGreen;
    return Label(cheque, std::move(name), "", style, At(middle, y + 0.52f * style.size, width - 16, 1.5f * style.size));
}

// Takes the left edge, whereas At wants the centre, hence the half width. Callers start the ruled
// line where the caption ends: "pay to" begins at -500 and is 96 wide, and its line begins at
// -404.
void AddCaption(Object& cheque, std::string_view term, float left, float y, float width) {
    Label(cheque, "caption", Translate(term), Body(28, kGreen, Align::Left), At(left + width / 2, y + 16, width, 40));
}

void AddCheque(Object& content, SponsorshipPopup& popup) {
    // Edges of the writing area, from the centre of the check. The picture is 1170 wide, so 85
    // remain free on either side.
    constexpr float kLeft = -500, kRight = 500;
    Object& cheque = Picture(content, "cheque", "prizes/cheque", At(0, 30, 1170, 546)).object();
    // Stops presses on the check here. Otherwise they would reach the backdrop behind it, whose
    // button calls FaderPressed.
    cheque.hitTarget = true;
    Label(cheque, "bank", Translate("sponsorship_text_bank"), Headline(44, kGreen, Align::Left),
          At(kLeft + 300, 168, 600, 60));
    AddCaption(cheque, "sponsorship_text_date", 190, 146, 76);
    popup.dateText = AddLine(cheque, "dateText", Handwriting(42, Align::Centre), 266, kRight, 146);

    AddCaption(cheque, "sponsorship_text_payTo", kLeft, 26, 96);
    popup.playerNameText = AddLine(cheque, "playerNameText", Handwriting(56), kLeft + 96, 190, 26);
    // Sits on the line for the player's name and shares its middle: -107 is halfway between -404
    // and 190. If that line is moved, this has to move with it.
    Button& signIn = TextButton(cheque, "facebookButton", Translate("sponsorship_button_signIn"), Tone::Blue,
                                At(-107, 76, 480, kSmallestTarget));
    signIn.onClick.Add(&popup, &SponsorshipPopup::FacebookButtonPressed);
    popup.facebookButton = signIn.object();

    Object& box = Panel(cheque, "amount", "ui/inset", At(362, 64, 276, 92)).object();
    Picture(box, "coin", "items/coin", At(anchor::kLeft, 50, 0, 68, 68));
    popup.coinText = Label(box, "coinText", "", Headline(52), At(38, 0, 172, 72));

    // Ends at 410, and the caption for the coins starts at 422, so the word follows the line on
    // the same height.
    popup.coinNameText = AddLine(cheque, "coinNameText", Handwriting(50), kLeft, kRight - 90, -68);
    AddCaption(cheque, "sponsorship_text_coins", kRight - 78, -68, 84);

    AddCaption(cheque, "sponsorship_text_memo", kLeft, -170, 60);
    popup.memoText = AddLine(cheque, "memoText", Handwriting(40), kLeft + 60, 200, -170);
    Picture(cheque, "star", "items/star", At(270, -148, 60, 60));
    popup.starsText = Label(cheque, "starsText", "", Headline(38, kInk, Align::Left), At(410, -150, 204, 56));
}

// The panel itself becomes the button, so the whole tile takes the press, picture and text
// included. The handler is a member of the popup, which is also the owner it is registered with.
Object& AddChoice(Object& content, std::string name, std::string_view picture, std::string_view term, float x,
                  HallOfFamePopup& popup, void (HallOfFamePopup::*handler)()) {
    Object& tile = Panel(content, std::move(name), "ui/tile", At(x, -26, 330, 300)).object();
    tile.Add<Button>().onClick.Add(&popup, handler);
    Picture(tile, "picture", picture, At(0, 42, 170, 170));
    Label(tile, "Text", Translate(term), Headline(38, kGreen), At(0, -88, 296, 56));
    return tile;
}

}  // namespace

// Builds on the bare shell, which brings no frame of its own: the check serves as the body and the
// ribbon as the title. The returned popup is what AddPopups stores on the controller.
SponsorshipPopup& AddSponsorshipPopup(Object& canvas, LevelSelection& selection) {
    const PopupShell shell = BarePopup(
        canvas, "SponsorshipPopup", {.fromScale = 0.25f, .fadeSeconds = 0.25f, .depth = PopupOpening::kLighterDepth});
    auto& popup = shell.root.Add<SponsorshipPopup>();
    popup.opening = shell.opening;
    popup.levelSelection = selection;
    popup.coinTemplate = SignInCoin();
    popup.fader = shell.backdrop;
    // The backdrop doubles as a button, so that a press beside the check reaches the popup. It
    // shows no press, because the whole screen would otherwise react to the touch.
    auto& backdrop = popup.fader->Add<Button>();
    backdrop.showsPress = false;
    backdrop.onClick.Add(&popup, &SponsorshipPopup::FaderPressed);

    Object& content = shell.content;
    popup.contentHolder = content;
    AddCheque(content, popup);
    Ribbon(content, "ribbon", Translate("sponsorship_text_headline"), At(0, 350, 800, 130));

    // Claim, its inactive twin and "later" all use this one place, so at most one of them should
    // be active at a time. The popup holds a reference to each for that purpose.
    const Place button = At(0, -370, 480, 120);
    Button& claim = TextButton(content, "claimButton", Translate("sponsorship_button_claim"), Tone::Green, button);
    claim.onClick.Add(&popup, &SponsorshipPopup::ClaimButtonPressed);
    popup.claimButton = claim.object();
    Button& claimed =
        TextButton(content, "claimButtonInactive", Translate("sponsorship_button_claim"), Tone::Green, button);
    // Looks like the claim button but has no handler and takes no presses.
    claimed.SetInteractable(false);
    popup.claimButtonInactive = claimed.object();
    Button& later =
        TextButton(content, "comebackLaterButton", Translate("sponsorship_button_later"), Tone::Cream, button);
    later.onClick.Add(&popup, &SponsorshipPopup::ComeBackLaterButtonPressed);
    popup.comebackLaterButton = later.object();
    Label(content, "hint", Translate("sponsorship_text_hint"), Outlined(Body(32, kCream)), At(0, -274, 1200, 50));
    return popup;
}

HallOfFamePopup& AddHallOfFamePopup(Object& canvas) {
    const PopupFrame frame = Popup(canvas, "hallOfFamePopup", Translate("map_text_hallOfFame"), {840, 500});
    auto& popup = frame.root.Add<HallOfFamePopup>();
    popup.opening = frame.opening;
    popup.fader = frame.backdrop;
    popup.contentHolder = frame.content;
    frame.closeButton.onClick.Add(&popup, &HallOfFamePopup::CloseButtonPressed);

    // Makes the same tile under whichever name is asked for, so the two store variants differ in
    // name only. Both tiles are 330 wide and stand 182 either side of the middle, which leaves a
    // gap of 34.
    const auto achievements = [&](std::string name) -> Object& {
        return AddChoice(frame.content, std::move(name), "items/achievement", "map_button_achievements", -182, popup,
                         &HallOfFamePopup::AchievementsButtonPressed);
    };
    const auto leaderboards = [&](std::string name) -> Object& {
        return AddChoice(frame.content, std::move(name), "items/leaderboard", "map_button_leaderboards", 182, popup,
                         &HallOfFamePopup::LeaderboardsButtonPressed);
    };
    // The second pair lies exactly over the first, with the same handlers. The popup has a field
    // for each tile, so that one pair can be shown and the other hidden.
    popup.achievementsButtonGPlay = achievements("achievementsButtonGPlay");
    popup.leaderboardsButtonGPlay = leaderboards("leaderboardsButtonGPlay");
    popup.achievementsButtonAmazon = achievements("achievementsButtonAmazon");
    popup.leaderboardsButtonAmazon = leaderboards("leaderboardsButtonAmazon");
    return popup;
}

}  // namespace scenes::map
