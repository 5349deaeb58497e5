/*
 * Builds the options popup and the popup that asks for a rating. For the options, one helper makes
 * the rows with switches, others the column of links and the strip of account buttons, and each
 * binds its buttons to methods of the popup component and stores what must change later. The notes
 * are added to finished switch rows, so they follow the switches. The rating popup holds two
 * questions as separate steps on one stage, each with a declining answer on the left and an
 * agreeing one on the right.
 */
#include "engine/text/Strings.h"
#include "meta/options/OnOffButton.h"
#include "meta/options/OptionsPopup.h"
#include "meta/options/RateUsPopup.h"
#include "profile/CoinAmounts.h"
#include "scenes/effects/Horses.h"
#include "scenes/meta/Meta.h"
#include "scenes/meta/Pieces.h"
#include "scenes/popups/PopupParts.h"

namespace scenes {

using namespace theme;

namespace {

using Handler = void (OptionsPopup::*)();

// Finds the row through the switch: the button's parent is the row panel that AddSwitch made. A
// switch whose object has no parent would be a null dereference here. The note goes right below
// the title, in the same column.
RichText& AddNote(const OnOffButton& option, std::string name, std::string text) {
    return RichLabel(*option.object().parent(), std::move(name), std::move(text), Body(26, kGreen, Align::Left),
                     At(anchor::kLeft, 270, -22, 290, 36));
}

// The name is used three ways: "sound" gives the objects "soundRow" and "soundButton" and the term
// "options_text_sound". A new switch therefore needs a matching term. Rows are 124 high and the
// callers place them 134 apart, which leaves gaps of 10.
OnOffButton& AddSwitch(OptionsPopup& popup, Object& parent, const std::string& name, std::string_view icon, float y,
                       Handler handler) {
    Object& row = Panel(parent, name + "Row", "ui/tile", At(-250, y, 680, 124)).object();
    Object& badge = Picture(row, "badge", "ui/round_green", At(anchor::kLeft, 66, 2, 88, 88)).object();
    Image& symbol = Picture(badge, "icon", icon, At(0, 2, 50, 50));
    Label(row, "title", Translate("options_text_" + name), Headline(38, kInk, Align::Left),
          At(anchor::kLeft, 270, 20, 290, 52));

    Button& button = PressArea(row, name + "Button", At(anchor::kRight, -104, 2, 168, kSmallestTarget));
    button.onClick.Add(&popup, handler);
    // Added without a sprite; the two switch pictures are given to the OnOffButton below.
    button.object().Add<Image>();
    auto& look = button.object().Add<OnOffButton>();
    look.OnSprite = Sprite::Named("ui/switch_on");
    look.OffSprite = Sprite::Named("ui/switch_off");
    look.icon = symbol;
    look.OnIcon = Sprite::Named(icon);
    // Every icon needs a second sprite with this ending, such as "icons/sound_off".
    look.OffIcon = Sprite::Named(std::string(icon) + "_off");
    // These are terms and not finished words, unlike the texts of the debug switches.
    look.OnText = "options_text_on";
    look.OffText = "options_text_off";
    // Spans 415 to 481 from the row's left edge, between the end of the title at 415 and the
    // switch at 492. Longer words for on and off have little room.
    look.buttonText = Label(row, "state", "", Body(28, kInk, Align::Right), At(anchor::kRight, -232, 3, 66, 40));
    return look;
}

Object& AddLink(OptionsPopup& popup, Object& parent, std::string name, std::string_view term, Tone tone,
                const Place& place, Handler handler) {
    Button& button = TextButton(parent, std::move(name), Translate(term), tone, place);
    button.onClick.Add(&popup, handler);
    return button.object();
}

// Which of these show depends on the platform, the country and who is signed in.
void AddAccounts(OptionsPopup& popup, Object& content) {
    constexpr Place kButton = At(0, 0, 370, 104);
    // The strip is 1176 wide. Three buttons of 370 with gaps of 14 take 1138 and fit; all four
    // would take 1522, so at least one has to be hidden.
    Object& strip = Panel(content, "accounts", "ui/inset", At(0, -292, 1176, 156)).object();
    Object& row = Row(strip, "row", 14, Fill());
    // The holder keeps the sign-in button and its bonus bubble together, so that both can be shown
    // or hidden as one.
    Object& holder = Group(row, "facebookSyncHolder", kButton);
    popup.facebookSyncHolder = holder;
    AddLink(popup, holder, "facebookLoginButton", "options_button_signIn", Tone::Blue, kButton,
            &OptionsPopup::FacebookLoginButtonPressed);
    popup.facebookTextbubble =
        Panel(holder, "facebookTextbubble", "ui/tag", At(anchor::kTopRight, -76, 6, 180, 50)).object();
    // The "$x" in the translated text is replaced by the bonus, taken from CoinAmounts so that the
    // promise follows the amount set there.
    RichLabel(popup.facebookTextbubble, "Text",
              Translate("options_text_signInBonus", "$x", engine::FormatNumber(CoinAmounts::rewardFbInvite)),
              Headline(28, kCream), Fill(12, 2));
    popup.facebookLogoutButton = AddLink(popup, row, "facebookLogoutButton", "options_button_signOut", Tone::Cream,
                                         kButton, &OptionsPopup::FacebookLogoutButtonPressed);
    popup.appleLoginButton = AddLink(popup, row, "appleLoginButton", "options_button_deviceAccount", Tone::Cream,
                                     kButton, &OptionsPopup::AppleLoginButtonPressed);
    popup.consentButton = AddLink(popup, row, "consentButton", "options_button_consent", Tone::Cream, kButton,
                                  &OptionsPopup::ConsentButtonPressed);
}

void AddLinks(OptionsPopup& popup, Object& content) {
    // Four links of 116 with three gaps of 18 take 518 of the 526 units; a fifth would not fit at
    // this size.
    Object& links = Column(content, "links", 18, At(355, 73, 460, 526));
    const auto add = [&](std::string name, std::string_view term, std::string_view glyph, Tone tone, Handler handler) {
        Button& link = popups::GlyphButton(links, std::move(name), term, glyph, tone, At(0, 0, 460, 116));
        LabelOf(link).style.size = 40;
        link.onClick.Add(&popup, handler);
    };
    add("feedbackButton", "options_button_feedback", "icons/mail", Tone::Green,
        &OptionsPopup::SendFeedbackButtonPressed);
    add("twitterButton", "options_button_news", "icons/info", Tone::Blue, &OptionsPopup::TwitterButtonPressed);
    add("facebookButton", "options_button_community", "icons/people", Tone::Blue, &OptionsPopup::FacebookButtonPressed);
    add("privacyButton", "options_button_privacy", "icons/shield", Tone::Cream, &OptionsPopup::PrivacyButtonPressed);
}

// Makes a step with its question only. The caller adds the picture and the answers, and neither
// step is switched off here.
Object& AddQuestion(Object& content, std::string name, std::string_view term) {
    Object& step = Group(content, std::move(name));
    Label(step, "question", Translate(term), Body(40), At(0, -134, 780, 110));
    return step;
}

}  // namespace

OptionsPopup& AddOptionsPopup(Object& canvas) {
    // It opens and closes at once.
    const PopupFrame frame =
        Popup(canvas, "OptionsPopup", Translate("options_text_headline"), {1300, 880}, PopupOpening::kAtOnce);
    auto& popup = frame.root.Add<OptionsPopup>();
    frame.closeButton.onClick.Add(&popup, &OptionsPopup::CloseButtonPressed);
    // The ordinary controls share this group, while the debug panels are attached to the popup's
    // own object and stay outside it.
    Object& content = Group(frame.content, "controls");
    popup.soundButton = AddSwitch(popup, content, "sound", "icons/sound", 274, &OptionsPopup::SoundButtonPressed);
    popup.musicButton = AddSwitch(popup, content, "music", "icons/music", 140, &OptionsPopup::MusicButtonPressed);
    popup.notificationsButton =
        AddSwitch(popup, content, "notifications", "icons/bell", 6, &OptionsPopup::NotificationsButtonPressed);
    popup.backupButton = AddSwitch(popup, content, "backup", "icons/cloud", -128, &OptionsPopup::BackupButtonPressed);
    // AddNote reads the switches back from the popup's fields, so these calls must come after the
    // fields are set.
    AddNote(popup.soundButton, "note", Translate("options_note_sound"));
    AddNote(popup.musicButton, "note", Translate("options_note_music"));
    AddNote(popup.notificationsButton, "note", Translate("options_note_notifications"));
    // Takes the place of a note in the backup row; its text is left blank for the popup to fill.
    popup.playfabIDText = AddNote(popup.backupButton, "playfabIDText", "");
    AddLinks(popup, content);
    AddAccounts(popup, content);
    meta::AddDebugPanels(popup);
    popup.coinTemplate = BurstingCoin();
    return popup;
}

RateUsPopup& AddRateUsPopup(Object& canvas) {
    const PopupFrame frame = Popup(canvas, "RateUsPopup", Translate("rate_text_headline"), {920, 760});
    auto& popup = frame.root.Add<RateUsPopup>();
    popup.opening = frame.opening;
    popups::Stage(frame.content, At(0, 115, 810, 350));
    popup.fader = frame.backdrop;
    popup.contentHolder = frame.content;
    frame.closeButton.onClick.Add(&popup, &RateUsPopup::CloseButtonPressed);
    // The flag picks both colour and side: yes is green at x 195, no is cream at -195. With a
    // width of 370 this leaves 20 between the two buttons.
    const auto addAnswer = [&](Object& step, std::string name, std::string_view term, bool yes, auto handler) {
        TextButton(step, std::move(name), Translate(term), yes ? Tone::Green : Tone::Cream,
                   At(yes ? 195 : -195, -266, 370, 112))
            .onClick.Add(&popup, handler);
    };

    popup.step1 = AddQuestion(frame.content, "step1", "rate_text_enjoying");
    // The level is read once, while the popup is being built.
    GallopingHorse(popup.step1, "horse", JockeyLevel(), At(0, 90, 350, 272));
    addAnswer(popup.step1, "notReallyButton", "rate_button_notReally", false, &RateUsPopup::NotReallyButtonPressed);
    addAnswer(popup.step1, "yesButton", "rate_button_yes", true, &RateUsPopup::YesButtonPressed);

    popup.step2 = AddQuestion(frame.content, "step2", "rate_text_invitation");
    // Sets five stars in an arc: x runs from -292 to 292 in steps of 146, and y is 130 in the
    // middle, 118 beside it and 82 at the ends.
    for (int i = -2; i <= 2; ++i) Picture(popup.step2, "star", "prizes/star", At(i * 146, 130 - i * i * 12, 146, 146));
    addAnswer(popup.step2, "noThanksButton", "rate_button_noThanks", false, &RateUsPopup::NoThanksButtonPressed);
    addAnswer(popup.step2, "okSureButton", "rate_button_okSure", true, &RateUsPopup::OkSureButtonPressed);
    return popup;
}

}  // namespace scenes
