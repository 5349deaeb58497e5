#include <algorithm>
#include <filesystem>
#include <functional>

#include <gmock/gmock.h>

#include "engine/base/Content.h"
#include "engine/ui/Image.h"
#include "kitebridge/KTB.h"
#include "kitebridge/platformstring/PlatformStringManager.h"
#include "meta/options/OnOffButton.h"
#include "meta/options/OptionsPopup.h"
#include "meta/options/RateUsPopup.h"
#include "meta/store/GlobalStoreHandler.h"
#include "platform/Config.h"
#include "platform/Platform.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/LocalAnalytics.h"
#include "platform/desktop/LocalNotifications.h"
#include "profile/PlayerPrefsKeys.h"
#include "profile/UserData.h"
#include "profile/cloud/PlayFabHandler.h"
#include "scenes/meta/Meta.h"
#include "services/PrivacyConsentHandler.h"
#include "support/RaceTest.h"
#include "toolkit/sound/SoundManager.h"

namespace {

using platform::StandIn;
using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty;

class OptionsTest : public RaceTest {
protected:
    // The dealt cards do not matter, since the race is only the way to its menu. Dealing starts
    // the game, so launch options such as offline must be set before this call.
    void OpenOptions() {
        Deal({.board = "7h 9c", .waste = "6s"});
        Press("menuButton");
        Press("optionsButton");
    }

    // Returns a reference to the running game's device, so a test can also change it, for example
    // to bring the connection back.
    static auto& device() { return StandIn<platform::DesktopDevice>(platform::device()); }
};

TEST_F(OptionsTest, SoundAndMusicSwitchApart) {
    // One sound stands for the effects and one piece for the music. The volumes are read anew on
    // each call.
    const auto volumes = [] {
        return std::pair(SoundManager::instance->GetGlobalVolumeForSound(SoundManager::snd_coins),
                         SoundManager::instance->GetGlobalVolumeForSound(SoundManager::snd_menu_music));
    };
    OpenOptions();
    Press("soundButton");
    EXPECT_EQ(volumes(), std::pair(0.f, 1.f));
    Press("musicButton");
    Press("soundButton");
    // Music was pressed once and sound twice, so sound is on again and music off, the reverse of
    // the first check.
    EXPECT_EQ(volumes(), std::pair(1.f, 0.f));
    EXPECT_EQ(Settings::GetInt(PlayerPrefsKeys::OptionsSoundOn), 1);
    EXPECT_EQ(Settings::GetInt(PlayerPrefsKeys::OptionsMusicOn), 0);

    // Back closes the options alone: the race's menu below is still there and needs its own close
    // button.
    Back();
    EXPECT_FALSE(CanPress("soundButton"));
    Press("gameMenu/closeButton");
}

// Both the switch and the symbol beside it show whether a setting is on; the symbols are told apart by their pictures.
TEST_F(OptionsTest, EverySymbolShowsItsSwitchsState) {
    OpenOptions();
    // The component is needed because a symbol's picture cannot be read through presses by name.
    auto& popup = *Scene::FindComponent<OptionsPopup>();
    for (OnOffButton* option :
         {&*popup.soundButton, &*popup.musicButton, &*popup.notificationsButton, &*popup.backupButton}) {
        const std::string name = option->object().name();
        // Taken before the first press, so each setting must start switched on. The picture for
        // off has the same name with _off added.
        const std::string on = option->icon->sprite.name();
        Press(name);
        Wait(3);
        EXPECT_EQ(option->icon->sprite.name(), on + "_off") << name;
        Press(name);
        Wait(3);
        EXPECT_EQ(option->icon->sprite.name(), on) << name;
    }
}

TEST_F(OptionsTest, NotificationsAreCancelledAndPlannedAgain) {
    OpenOptions();
    const auto& notifications = StandIn<platform::LocalNotifications>(platform::notifications());
    // Each value is the state expected after the press. The switch starts on, so the first press
    // empties the queue, the second fills it and the third empties it again.
    for (const bool on : {false, true, false}) {
        Press("notificationsButton");
        EXPECT_EQ(notifications.Queue().empty(), !on);
    }
}

TEST_F(OptionsTest, TheBackupSwitchSignsInAndOut) {
    OpenOptions();
    for (int i = 0; i < 2; ++i) {
        // Read again on each turn, so the test holds whichever state it starts in, and the two
        // turns cover both directions.
        const bool was = PlayFabHandler::instance->isLoggedIn;
        Press("backupButton");
        Wait(3);
        EXPECT_NE(PlayFabHandler::instance->isLoggedIn, was);
    }
}

TEST_F(OptionsTest, OnlyTheFirstSignInPaysCoins) {
    OpenOptions();
    const int before = UserData::coins;
    for (int i = 0; i < 2; ++i) {
        Press("OptionsPopup/facebookLoginButton");
        Press("systemDialog/acceptButton");
        // Linking the account asks which save to keep.
        Wait(3);
        // Asked for only if it is there, since the question need not come with each of the two
        // sign-ins.
        if (CanPress("localSaveButton")) Press("localSaveButton");
        Press("facebookLogoutButton");
        // The same total is expected both times: the first sign-in adds 500, the second nothing.
        EXPECT_EQ(UserData::coins, before + 500);
    }
}

TEST_F(OptionsTest, OfflineTheSignInIsHiddenAndTheBackupStays) {
    options.offline = true;
    OpenOptions();
    EXPECT_FALSE(CanPress("OptionsPopup/facebookLoginButton"));
    EXPECT_TRUE(CanPress("OptionsPopup/backupButton"));
    EXPECT_FALSE(Shows("offline"));

    Back();
    // The connection comes back while the popup is closed, and the next opening has to notice it.
    device().online = true;
    Press("optionsButton");
    EXPECT_TRUE(CanPress("OptionsPopup/facebookLoginButton"));
}

TEST_F(OptionsTest, FeedbackOpensAnEscapedMail) {
    OpenOptions();
    Press("feedbackButton");
    using platform::Config;
    EXPECT_THAT(device().openedURLs, ElementsAre(HasSubstr("mailto:" + Config::Get("pages.feedbackMail") +
                                                           "?subject=Trotwell%20Feedback&body=%0A%0A---")));
    // A plus must be escaped, as it could otherwise be read as a space. The é is two bytes in
    // UTF-8 and becomes %C3%A9.
    EXPECT_EQ(OptionsPopup::MyEscapeURL("a+b &é=?"), "a%2Bb%20%26%C3%A9%3D%3F");
}

// The news, the community page and the rating prompt's store page are files of the installed game, unless an address
// is configured in their place.
TEST_F(OptionsTest, TheNewsTheCommunityAndTheStorePageComeWithTheGame) {
    OpenOptions();
    // The prompt is built by hand, one layer above the popups, so that the open options do not
    // cover its buttons.
    RateUsPopup& prompt =
        scenes::AddRateUsPopup(scenes::Layer(Scene::root(), "Prompt", scenes::theme::order::kPopups + 1));
    struct Link {
        std::string page;
        std::function<void(const std::string& address)> configure;
        std::function<void()> open;
    };
    const Link links[]{
        {"news.html", [](const auto& address) { platform::Config::Set("pages.news", address); },
         [&] { Press("OptionsPopup/twitterButton"); }},
        {"community.html", [](const auto& address) { platform::Config::Set("pages.social", address); },
         [&] { Press("OptionsPopup/facebookButton"); }},
        {"store.html",
         [](const auto& address) {
             // The store's address comes from the platform strings and not from Config. The same
             // address fills all three places, so it does not matter which is read.
             Kitebridge::PlatformString::PlatformStringConfiguration strings;
             strings.stringData = {{"storeURL", address, address, address}};
             KTB::platformString->Init(strings);
         },
         [&] {
             prompt.Show();
             Press("Prompt/yesButton");
             Press("Prompt/okSureButton");
         }},
    };
    // A file address needs the full path, while the content path may be relative.
    const std::string pages = "file://" + std::filesystem::absolute(engine::Content::Path("pages")).string();
    for (const Link& link : links) {
        link.open();
        // Stops the test on failure, because back() on an empty list is undefined.
        ASSERT_EQ(device().openedURLs.size(), 1u) << link.page;
        EXPECT_EQ(device().openedURLs.back(), pages + "/" + link.page);
        EXPECT_TRUE(std::filesystem::is_regular_file(device().openedURLs.back().substr(7))) << link.page;
        // A whole page with the look that they share, made from its body when the game is built.
        const std::string text = engine::Content::Read("pages/" + link.page).value_or("");
        EXPECT_TRUE(text.starts_with("<!DOCTYPE html>")) << link.page;
        EXPECT_THAT(text, HasSubstr("<link rel=\"stylesheet\" href=\"page.css\">")) << link.page;

        const std::string elsewhere = "https://elsewhere.example/trotwell/" + link.page;
        link.configure(elsewhere);
        link.open();
        // The first entry is the installed page, the second the configured address, so the change
        // took effect without a restart. Clearing the list afterwards lets the next link expect a
        // size of 1.
        EXPECT_THAT(device().openedURLs, ElementsAre(pages + "/" + link.page, elsewhere));
        device().openedURLs.clear();
    }

    // The news is about the version that it comes with.
    EXPECT_THAT(engine::Content::Read("pages/news.html").value_or(""),
                HasSubstr("Trotwell " + platform::device().appVersion()));
}

// The options, the consent question and the club's plans open them in the browser as files of the installed game.
TEST_F(OptionsTest, ThePrivacyPageAndTheTermsComeWithTheGame) {
    OpenOptions();
    Press("OptionsPopup/privacyButton");
    // The consent question and the club's plans are shown through their handlers, as the options
    // offer no press for them in this test.
    PrivacyConsentHandler::instance->ShowConsentPopup();
    Press("consentPopup/privacyButton");
    Press("consentPopup/closeButton");
    GlobalStoreHandler::instance->ShowSubscriptionPopup();
    Press("termsButton");
    const std::string pages = "file://" + std::filesystem::absolute(engine::Content::Path("pages")).string();
    EXPECT_THAT(device().openedURLs,
                ElementsAre(pages + "/privacy.html", pages + "/privacy.html", pages + "/terms.html"));
    for (const std::string& url : device().openedURLs) EXPECT_TRUE(std::filesystem::is_regular_file(url.substr(7)));

    // A page that the content lacks is a warning, and nothing opens.
    platform::Config::Set("pages.terms", "pages/lost.html");
    // The club's popup is still open, so this shows that the address is looked up at the press and
    // not when the popup opens.
    Press("termsButton");
    EXPECT_TRUE(Logged("pages/lost.html cannot be opened"));
    EXPECT_EQ(device().openedURLs.size(), 3u);
}

TEST_F(OptionsTest, TheRatePromptOpensTheStoreOnlyAfterTwoYeses) {
    Launch();
    RateUsPopup& popup = scenes::AddRateUsPopup(scenes::Layer(Scene::root(), "Prompt", scenes::theme::order::kPopups));
    // Shows the prompt afresh and gives the answers in order. Whatever they are, the prompt must
    // be closed after the last one.
    const auto answer = [&](std::initializer_list<const char*> buttons) {
        popup.Show();
        for (const char* button : buttons) Press(button);
        EXPECT_FALSE(popup.activeSelf());
    };
    answer({"notReallyButton"});
    answer({"yesButton", "noThanksButton"});
    EXPECT_THAT(device().openedURLs, IsEmpty());
    answer({"yesButton", "okSureButton"});
    EXPECT_THAT(device().openedURLs, ElementsAre(HasSubstr("store")));

    // Three prompts were answered, two with yes at first and one with no. The answers to the
    // second question add nothing to these counts.
    const auto& events = StandIn<platform::LocalAnalytics>(platform::analytics()).log->recent();
    EXPECT_EQ(std::ranges::count(events, "analytics Review Popup review_response=Yes"), 2);
    EXPECT_EQ(std::ranges::count(events, "analytics Review Popup review_response=No"), 1);
}

}  // namespace
