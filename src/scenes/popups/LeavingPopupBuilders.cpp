// The two popups through which a race ends without a medal.

#include "scenes/effects/Horses.h"
#include "scenes/popups/PopupParts.h"
#include "scenes/popups/Popups.h"

namespace scenes {

using namespace theme;
using namespace popups;

// Everything the player sees here is built in the frame's content, which serves as
// contentHolderNoAd. The captions are translated at once, but the price is left empty for the
// component to fill.
GameLostPopup& AddGameLostPopup(Object& canvas) {
    const PopupFrame frame = Popup(canvas, "gameLostPopup", Translate("gameLost_text_headline"), {1000, 800},
                                   {.fromScale = 0.75f, .fadeSeconds = 0.25f, .depth = PopupOpening::kLighterDepth});
    Object& root = frame.root;
    auto& popup = root.Add<GameLostPopup>();
    popup.opening = frame.opening;
    popup.faderBackground = frame.backdrop;
    popup.contentHolderNoAd = frame.content;
    // The layout with an ad holds nothing but an empty price label. It gives the component's
    // references something to point to, so both layouts can be handled alike.
    popup.contentHolderAd = Group(root, "contentHolderAd");
    popup.retryCostTextAd = Label(popup.contentHolderAd, "retryCostTextAd", "", Headline(38), At(0, 0, 96, 52));
    frame.closeButton.onClick.Add(&popup, &GameLostPopup::Hide);

    Object& stage = Stage(frame.content, At(0, 120, 890, 380));
    StandingHorse(stage, "horse", JockeyLevel(), At(-150, -30, 360, 280));
    Picture(stage, "medal", "popups/medal_empty", At(210, -6, 240, 240));
    Label(frame.content, "Text", Translate("gameLost_text_info"), Body(36), At(0, -146, 860, 110));

    // The two buttons are unequal but balanced around the middle: this one spans -425 to -125 and
    // retry -95 to 425, with a gap of 30. Retry is wider because it also carries the price.
    GlyphButton(frame.content, "mapButton", "gameLost_button_map", "icons/flag", Tone::Blue, At(-275, -286, 300, 116))
        .onClick.Add(&popup, &GameLostPopup::MapButtonPressed);
    Button& retry = TextButton(frame.content, "retryButton", Translate("gameLost_button_retry"), Tone::Green,
                               At(165, -286, 520, 116));
    retry.onClick.Add(&popup, &GameLostPopup::RetryButtonPressed);
    // Has to follow the making of the button, as it shortens the label that is already there to
    // fit the coin and price beside it.
    popup.retryCostTextNoAd = AddFee(retry, "retryCostHolder", "retryCostTextNoAd");
    return popup;
}

// Builds two messages and two buttons, each pair in a single place. One set warns about quitting
// and the other speaks of a challenge that is won; the component has to show one of each pair.
QuitWarningPopup& AddQuitWarningPopup(Object& canvas) {
    const PopupFrame frame = Popup(canvas, "quitWarningPopup", Translate("quit_text_headline"), {1000, 580});
    Object& root = frame.root;
    auto& popup = root.Add<QuitWarningPopup>();
    popup.opening = frame.opening;
    popup.fader = frame.backdrop;
    popup.contentHolderNoAd = frame.content;
    // Stays empty, as only the layout without an ad has contents.
    popup.contentHolderAd = Group(root, "contentHolderAd");
    frame.closeButton.onClick.Add(&popup, &QuitWarningPopup::CloseButtonPressed);

    // Makes a box with a picture on the left and words on the right. The texts begin at 104 - 295
    // = -191, clear of the picture, which ends at -215.
    const auto addMessage = [&frame](std::string name, std::string_view sprite, std::string_view term) -> Object& {
        Object& message = Panel(frame.content, std::move(name), "ui/inset", At(0, 56, 870, 250)).object();
        Picture(message, "picture", sprite, At(-310, 0, 190, 190));
        Label(message, "Text", Translate(term), Body(38, kInk, Align::Left), At(104, 0, 590, 210));
        return message;
    };
    popup.text1NoAd = addMessage("text1NoAd", "prizes/purse", "quit_text_warning");
    popup.text2NoAd = addMessage("text2NoAd", "prizes/trophy", "quit_text_challengeWon");

    const Place below = At(0, -168, 460, 116);
    Button& quit = GlyphButton(frame.content, "quitButtonNoAd", "quit_button_quit", "icons/home", Tone::Red, below);
    Button& home = GlyphButton(frame.content, "homeButtonNoAd", "quit_button_home", "icons/flag", Tone::Blue, below);
    // Both buttons end in the same handler and differ only in look and caption. The list holds
    // pointers because a list of Button values would copy the buttons, and the listeners would go
    // to the copies.
    for (Button* button : {&quit, &home}) button->onClick.Add(&popup, &QuitWarningPopup::QuitButtonPressed);
    popup.quitButtonNoAd = quit.object();
    popup.homeButtonNoAd = home.object();
    return popup;
}

}  // namespace scenes
