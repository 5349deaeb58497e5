#include "engine/text/Strings.h"
#include "meta/options/OnOffButton.h"
#include "meta/options/OptionsPopup.h"
#include "meta/options/RateUsPopup.h"
#include "profile/CoinAmounts.h"
#include "scenes/effects/Horses.h"
#include "scenes/meta/Meta.h"
#include "scenes/meta/Pieces.h"

namespace scenes {

using namespace theme;

namespace {

using Handler = void (OptionsPopup::*)();

OnOffButton& AddSwitch(OptionsPopup& popup, Object& parent, const std::string& name, std::string_view icon, float y,
                       Handler handler) {
    Object& row = Panel(parent, name + "Row", "ui/tile", At(-250, y, 680, 124)).object();
    Object& badge = Picture(row, "badge", "ui/round_green", At(anchor::kLeft, 66, 2, 88, 88)).object();
    Picture(badge, "icon", icon, At(0, 2, 50, 50));
    Label(row, "title", Translate("options_text_" + name), Headline(38, kInk, Align::Left),
          At(anchor::kLeft, 270, 3, 290, 56));

    Button& button = PressArea(row, name + "Button", At(anchor::kRight, -104, 2, 168, kSmallestTarget));
    button.onClick.Add(&popup, handler);
    button.object().Add<Image>();
    auto& look = button.object().Add<OnOffButton>();
    look.OnSprite = Sprite::Named("ui/switch_on");
    look.OffSprite = Sprite::Named("ui/switch_off");
    look.OnText = "options_text_on";
    look.OffText = "options_text_off";
    look.buttonText = Label(row, "state", "", Body(28, kInk, Align::Right), At(anchor::kRight, -232, 3, 66, 40));
    return look;
}

Object& AddLink(OptionsPopup& popup, Object& parent, std::string name, std::string_view term, Tone tone,
                const Place& place, Handler handler) {
    Button& button = TextButton(parent, std::move(name), Translate(term), tone, place);
    button.onClick.Add(&popup, handler);
    return button.object();
}

void AddAccounts(OptionsPopup& popup, Object& content) {
    constexpr Place kButton = At(-130, -290, 440, 108);
    Object& holder = Group(content, "facebookSyncHolder");
    popup.facebookSyncHolder = holder;
    AddLink(popup, holder, "facebookLoginButton", "options_button_signIn", Tone::Blue, kButton,
            &OptionsPopup::FacebookLoginButtonPressed);
    popup.facebookTextbubble = Panel(holder, "facebookTextbubble", "ui/tag", At(-478, -286, 224, 64)).object();
    RichLabel(popup.facebookTextbubble, "Text",
              Translate("options_text_signInBonus", "$x", engine::FormatNumber(CoinAmounts::rewardFbInvite)),
              Headline(30, kCream), Fill(12, 4));
    popup.facebookLogoutButton = AddLink(popup, content, "facebookLogoutButton", "options_button_signOut", Tone::Cream,
                                         kButton, &OptionsPopup::FacebookLogoutButtonPressed);
    popup.appleLoginButton = AddLink(popup, content, "appleLoginButton", "options_button_deviceAccount", Tone::Cream,
                                     kButton, &OptionsPopup::AppleLoginButtonPressed);
    popup.playfabIDText = RichLabel(content, "playfabIDText", "", Body(26), At(-250, -212, 660, 36));
}

void AddLinks(OptionsPopup& popup, Object& content) {
    Object& links = Group(content, "links");
    const auto row = [](float y) { return At(355, y, 460, 108); };
    AddLink(popup, links, "feedbackButton", "options_button_feedback", Tone::Green, row(274),
            &OptionsPopup::SendFeedbackButtonPressed);
    AddLink(popup, links, "twitterButton", "options_button_news", Tone::Blue, row(140),
            &OptionsPopup::TwitterButtonPressed);
    AddLink(popup, links, "facebookButton", "options_button_community", Tone::Blue, row(6),
            &OptionsPopup::FacebookButtonPressed);
    AddLink(popup, links, "privacyButton", "options_button_privacy", Tone::Cream, row(-128),
            &OptionsPopup::PrivacyButtonPressed);
    popup.consentButton = AddLink(popup, links, "consentButton", "options_button_consent", Tone::Cream, row(-290),
                                  &OptionsPopup::ConsentButtonPressed);
}

Object& AddQuestion(Object& content, std::string name, std::string_view term) {
    Object& step = Group(content, std::move(name));
    Label(step, "question", Translate(term), Body(40), At(0, -90, 780, 110));
    return step;
}

}  // namespace

OptionsPopup& AddOptionsPopup(Object& canvas) {
    Object& root = meta::PopupRoot(canvas, "OptionsPopup");
    auto& popup = root.Add<OptionsPopup>();
    const PopupFrame frame = Popup(root, Translate("options_text_headline"), {1300, 820});
    frame.closeButton.onClick.Add(&popup, &OptionsPopup::CloseButtonPressed);
    Object& content = Group(frame.content, "controls", At(0, -14));
    popup.soundButton = AddSwitch(popup, content, "sound", "icons/sound", 274, &OptionsPopup::SoundButtonPressed);
    popup.musicButton = AddSwitch(popup, content, "music", "icons/music", 140, &OptionsPopup::MusicButtonPressed);
    popup.notificationsButton =
        AddSwitch(popup, content, "notifications", "icons/bell", 6, &OptionsPopup::NotificationsButtonPressed);
    popup.backupButton = AddSwitch(popup, content, "backup", "icons/cloud", -128, &OptionsPopup::BackupButtonPressed);
    AddLinks(popup, content);
    AddAccounts(popup, content);
    meta::AddDebugPanels(popup);
    popup.coinTemplate = BurstingCoin();
    return popup;
}

RateUsPopup& AddRateUsPopup(Object& canvas) {
    Object& root = meta::PopupRoot(canvas, "RateUsPopup");
    auto& popup = root.Add<RateUsPopup>();
    const PopupFrame frame = Popup(root, Translate("rate_text_headline"), {920, 680});
    popup.fader = frame.backdrop;
    popup.contentHolder = frame.content;
    frame.closeButton.onClick.Add(&popup, &RateUsPopup::CloseButtonPressed);
    const auto addAnswer = [&](Object& step, std::string name, std::string_view term, bool yes, auto handler) {
        TextButton(step, std::move(name), Translate(term), yes ? Tone::Green : Tone::Cream,
                   At(yes ? 195 : -195, -225, 360, 108))
            .onClick.Add(&popup, handler);
    };

    popup.step1 = AddQuestion(frame.content, "step1", "rate_text_enjoying");
    GallopingHorse(popup.step1, "horse", JockeyLevel(), At(0, 105, 350, 272));
    addAnswer(popup.step1, "notReallyButton", "rate_button_notReally", false, &RateUsPopup::NotReallyButtonPressed);
    addAnswer(popup.step1, "yesButton", "rate_button_yes", true, &RateUsPopup::YesButtonPressed);

    popup.step2 = AddQuestion(frame.content, "step2", "rate_text_invitation");
    for (int i = -2; i <= 2; ++i) Picture(popup.step2, "star", "prizes/star", At(i * 150, 130 - i * i * 12, 150, 150));
    addAnswer(popup.step2, "noThanksButton", "rate_button_noThanks", false, &RateUsPopup::NoThanksButtonPressed);
    addAnswer(popup.step2, "okSureButton", "rate_button_okSure", true, &RateUsPopup::OkSureButtonPressed);
    return popup;
}

}  // namespace scenes
