/*
 * Builds the objects behind cloud saves and sign-in. AddCloud sets up the two handlers and gives
 * the PlayFab one a popup for the case that the local and the cloud save disagree. That popup
 * shows two cards of the same make, whose labels are handed over for it to fill in. SignInCoin
 * returns a recipe that turns an object into a coin.
 */
#include "profile/cloud/AppleSignInHandler.h"
#include "profile/cloud/CoinFacebook.h"
#include "profile/cloud/PlayFabHandler.h"
#include "profile/cloud/SaveGameConflictPopup.h"
#include "scenes/popups/PopupParts.h"
#include "scenes/system/System.h"
#include "toolkit/widgets/InputCapture.h"

namespace scenes {
namespace {

// The labels of one save's card, and its button.
struct SaveCard {
    Ref<Text> level, stars, trophies, coins, date;
    Ref<Button> button;
};

// `name` serves as the name of the value label, as the start of the row's name and as the end of
// the translation key: "stars" needs a text "conflict_stars". The label returned is still empty.
Text& AddFigure(Object& card, const std::string& name, std::string_view sprite, float y) {
    Object& row = Panel(card, name + "Row", "ui/inset", At(0, y, 480, 72)).object();
    Picture(row, "icon", sprite, At(anchor::kLeft, 48, 0, 56, 56));
    Label(row, "caption", Translate("conflict_" + name), theme::Body(32, theme::kInk, theme::Align::Left),
          At(anchor::kLeft, 166, 0, 150, 56));
    return Label(row, name, "", theme::Headline(38, theme::kInk, theme::Align::Right),
                 At(anchor::kRight, -130, 0, 212, 56));
}

// `place` names the card and its button and picks the heading, so "local" needs a text
// "conflict_local". The rows are 80 apart, from 178 down to -62.
SaveCard AddSaveCard(Object& content, const std::string& place, std::string_view icon, float x) {
    Object& card = Panel(content, place + "Save", "ui/tile", At(x, -82, 540, 650)).object();
    Picture(card, "icon", icon, At(-196, 264, 64, 64)).color = theme::kGreen;
    Label(card, "heading", Translate("conflict_" + place), theme::Headline(42, theme::kGreen), At(20, 264, 360, 60));
    return {.level = AddFigure(card, "level", "prizes/rosette", 178),
            .stars = AddFigure(card, "stars", "items/star", 98),
            .trophies = AddFigure(card, "trophies", "items/trophy", 18),
            .coins = AddFigure(card, "coins", "items/coin", -62),
            .date = Label(card, "date", "", theme::Body(32), At(0, -140, 480, 48)),
            .button =
                TextButton(card, place + "SaveButton", Translate("conflict_keep"), Tone::Green, At(0, -238, 440, 108))};
}

SaveGameConflictPopup& AddConflictPopup(Object& canvas) {
    const PopupFrame frame =
        Popup(canvas, "conflictPopup", Translate("conflict_title"), {1240, 930}, {.fromScale = 0.05f});
    frame.root.Add<InputCapture>();
    auto& popup = frame.root.Add<SaveGameConflictPopup>();
    popup.opening = frame.opening;
    // Without the close button, the choices set up here are the two keep buttons.
    frame.closeButton.SetActive(false);
    popup.fader = frame.backdrop;
    popup.contentHolder = frame.content;
    Label(frame.content, "question", Translate("conflict_question"), theme::Body(36), At(0, 312, 1100, 104));

    const SaveCard local = AddSaveCard(frame.content, "local", "icons/phone", -286);
    const SaveCard cloud = AddSaveCard(frame.content, "cloud", "icons/cloud", 286);
    // Matched by position. The labels on the card are all Ref<Text>, so the compiler would not
    // notice two swapped names. Suffix 1 is the local save and 2 the cloud save.
    std::tie(popup.level1, popup.stars1, popup.trophies1, popup.coins1, popup.date1) =
        std::tie(local.level, local.stars, local.trophies, local.coins, local.date);
    std::tie(popup.level2, popup.stars2, popup.trophies2, popup.coins2, popup.date2) =
        std::tie(cloud.level, cloud.stars, cloud.trophies, cloud.coins, cloud.date);
    local.button->onClick.Add(&popup, &SaveGameConflictPopup::UseLocalSaveButtonPressed);
    cloud.button->onClick.Add(&popup, &SaveGameConflictPopup::UseCloudSaveButtonPressed);
    return popup;
}

}  // namespace

void AddCloud(Object& root) {
    root.AddChild("AppleSignInHandler").Add<AppleSignInHandler>();
    Object& canvas = Layer(root, "PlayFabHandler", theme::order::kSystem - 3);
    // The right side of an assignment is evaluated first, so the popup is complete before the
    // handler is added to the canvas.
    canvas.Add<PlayFabHandler>().conflictPopup = AddConflictPopup(canvas);
}

// Builds nothing itself; the function it returns does the work on the object it is given.
Template SignInCoin() {
    return [](Object& coin) {
        coin.SetName("signInCoin");
        coin.Add<CoinFacebook>();
        Picture(coin, "picture", "items/coin", At(0, 0, 64, 64));
    };
}

}  // namespace scenes
