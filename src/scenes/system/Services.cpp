/*
 * Builds the objects behind the game's services and wires their popups. Identifiers come from
 * named sections of the configuration and are copied into the framework's components, while
 * visible texts go through Translate. AddServices sets up the framework, then the consent popup,
 * then the remaining services. AddExpansionFileCheck is a separate entry that the title scene
 * calls. The popups hold no logic: their buttons call methods of the component that owns them, and
 * that component keeps references to the parts it has to switch on and off.
 */
#include "kitebridge/KTB.h"
#include "kitebridge/KTBConfiguration.h"
#include "kitebridge/ads/AdSupport.h"
#include "platform/Config.h"
#include "scenes/system/System.h"
#include "services/ConsentPopup.h"
#include "services/FirebaseEventCreator.h"
#include "services/NotificationTracker.h"
#include "services/ObbAndPermissionCheck.h"
#include "services/PrivacyConsentHandler.h"
#include "toolkit/widgets/InputCapture.h"

namespace scenes {
namespace {

using platform::Config;
using namespace Kitebridge;

// A configured list as records of an id and its Apple, Google and Amazon values.
template <class Data>
std::vector<Data> ReadList(const std::string& section,
                           const std::array<const char*, 3>& fields = {"idApple", "idGoogle", "idAmazon"}) {
    // The result keeps the order of the configured records; a section without records gives an
    // empty list.
    std::vector<Data> list;
    for (const Config::Record& record : Config::Records(section)) {
        // The braces fill Data by position, so a type used here must take its id first and then
        // the Apple, Google and Amazon values in that order.
        list.push_back({record.at("id"), record.at(fields[0]), record.at(fields[1]), record.at(fields[2])});
    }
    return list;
}

// The section is a prefix: "interstitialAd" reads "interstitialAd.iOSID",
// "interstitialAd.androidID" and "interstitialAd.kindleFireID". The order of the three must match
// AdConfigurationData.
Ads::AdConfigurationData ReadAdIDs(const std::string& section) {
    return {Config::Get(section + ".iOSID"), Config::Get(section + ".androidID"),
            Config::Get(section + ".kindleFireID")};
}

void AddFramework(Object& root) {
    Object& framework = root.AddChild("KTB");
    auto& switches = framework.Add<KTBConfiguration>();
    switches.Achievements = switches.Leaderboards = switches.Ads = switches.Notifications = switches.Analytics = true;
    switches.RunFirst();

    // These records name their values differently from the id lists, so the default field names of
    // ReadList are replaced.
    framework.Add<PlatformString::PlatformStringConfiguration>().stringData =
        ReadList<PlatformString::PlatformStringData>("platformStrings", {"stringIOS", "stringAndroid", "stringFireOS"});
    framework.Add<Achievements::AchievementConfiguration>().achievementData =
        ReadList<Achievements::AchievementConfigurationData>("achievements");
    framework.Add<Leaderboards::LeaderboardConfiguration>().leaderboardData =
        ReadList<Leaderboards::LeaderboardData>("leaderboards");
    framework.Add<Analytics::AnalyticsConfiguration>();

    auto& ads = framework.Add<Ads::AdConfiguration>();
    ads.intersitialAd = ReadAdIDs("interstitialAd");
    ads.unskippableVideoAd = ReadAdIDs("unskippableVideoAd");
    // The helpers become children of root and not of "KTB"; the ad configuration reaches them
    // through these references.
    ads.scriptUpdater = root.AddChild("ScriptUpdater").Add<ScriptUpdater>().object();
    ads.supersonicHelper = root.AddChild("SupersonicHelper").Add<Ads::SupersonicHelper>().object();
    ads.supersonicHelper->Add<Ads::AdIDTool>();
    // Unlike the two helpers above, this one is not built here. The function is stored, and it
    // names and equips whatever object it is later called with.
    ads.facebookAdsHelper = [](Object& helper) {
        helper.SetName("FBAdsHelper");
        helper.Add<Ads::FBAdsHelper>();
    };
}

// A question with a green answer on the right and a quieter one on the left.
template <class Owner>
void AddQuestion(Object& page, const std::string& term, Owner& owner, const std::string& yes, void (Owner::*onYes)(),
                 const std::string& no, void (Owner::*onNo)()) {
    Object& well = Panel(page, "well", "ui/inset", At(anchor::kTop, 0, -256, 920, 320)).object();
    Picture(well, "shield", "popups/shield", At(anchor::kLeft, 130, 0, 200, 220));
    Label(well, "question", Translate(term), theme::Body(34, theme::kInk, theme::Align::Left), At(110, 0, 630, 290));
    // The word serves twice: "no" names the object "noButton" and picks the text "system_no". A
    // new answer therefore needs a matching "system_" text.
    TextButton(page, no + "Button", Translate("system_" + no), Tone::Cream, At(anchor::kBottom, -220, 110, 400, 108))
        .onClick.Add(&owner, onNo);
    TextButton(page, yes + "Button", Translate("system_" + yes), Tone::Green, At(anchor::kBottom, 220, 110, 400, 108))
        .onClick.Add(&owner, onYes);
}

// Both pages are built at once inside one popup, and ConsentPopup shows one or the other.
void AddConsent(Object& root) {
    Object& canvas = Layer(root, "PrivacyConsentHandler", theme::order::kSystem - 1);
    // It is simply switched on and off.
    const PopupFrame frame =
        Popup(canvas, "consentPopup", Translate("system_consent_title"), {1040, 740}, PopupOpening::kAtOnce);
    frame.root.Add<InputCapture>();
    // The component sits on the popup's root, so its own Show and Hide switch the whole frame.
    auto& popup = frame.root.Add<ConsentPopup>();
    frame.closeButton.onClick.Add(&popup, &ConsentPopup::CloseButtonPressed);
    // Kept as a reference because Show decides each time whether the player may close the popup
    // without an answer.
    popup.closeButton = frame.closeButton.object();

    // The privacy page belongs to the question; the confirmation of a refusal only offers agreeing or going back.
    popup.contentHolder1 = Group(frame.content, "contentHolder1");
    // "Yes" stores the consent at once, whereas "no" merely turns to the second page and stores
    // nothing yet.
    AddQuestion(popup.contentHolder1, "system_consent_question", popup, "yes", &ConsentPopup::YesButtonPressed, "no",
                &ConsentPopup::NoButtonPressed);
    TextButton(popup.contentHolder1, "privacyButton", Translate("system_privacy"), Tone::Blue, At(0, -120, 400, 88))
        .onClick.Add(&popup, &ConsentPopup::PrivacyPolicyURLButtonPressed);

    popup.contentHolder2 = Group(frame.content, "contentHolder2");
    // "Agree" confirms the refusal, so the green button of this page saves a no; "back" returns to
    // the question.
    AddQuestion(popup.contentHolder2, "system_consent_refusal", popup, "agree", &ConsentPopup::AgreeButtonPressed,
                "back", &ConsentPopup::BackButtonPressed);

    // The handler sits on the canvas and not on the popup, so hiding the popup leaves it running.
    canvas.Add<PrivacyConsentHandler>().consentPopup = popup;
}

// Both permission popups share this layout and the same two handlers; they differ in name and
// question. The root is returned so that the check can switch the popup.
Object& AddPermissionPopup(ObbAndPermissionCheck& check, std::string name, const std::string& term) {
    const PopupFrame frame = Popup(check.object(), std::move(name), Translate("system_permission_title"), {1040, 620},
                                   PopupOpening::kAtOnce);
    // Without a close button the player has to choose between granting and quitting.
    frame.closeButton.SetActive(false);
    AddQuestion(frame.content, term, check, "grant", &ObbAndPermissionCheck::OnGrantButtonPress, "quit",
                &ObbAndPermissionCheck::QuitButtonPressed);
    return frame.root;
}

}  // namespace

void AddServices(Object& root) {
    AddFramework(root);
    AddConsent(root);
    root.AddChild("FirebaseInitializer").Add<FirebaseInitializer>();
    root.AddChild("NotificationTracker").Add<NotificationTracker>();
    AddCloud(root);
}

void AddExpansionFileCheck(Object& root) {
    // One order below the consent canvas, which uses kSystem - 1.
    auto& check = Layer(root, "ObbAndPermissionCheck", theme::order::kSystem - 2).Add<ObbAndPermissionCheck>();
    check.permissionPopup = AddPermissionPopup(check, "permissionPopup", "system_permission_question");
    check.permissionDeniedPopup = AddPermissionPopup(check, "permissionDeniedPopup", "system_permission_denied");
    const engine::TextStyle alarm = theme::Body(50, {1, 0, 0, 1}, theme::Align::Left);
    check.noDownloaderLabel = Label(check.object(), "noDownloaderLabel", "GooglePlayDownloader not available!", alarm,
                                    At(anchor::kTopLeft, 600, -130, 1000, 60))
                                  .object();
    // Starts hidden; the check holds the reference through which it can be shown.
    check.noDownloaderLabel->SetActive(false);
}

}  // namespace scenes
