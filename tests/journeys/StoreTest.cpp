/*
 * Buys, cancels and claims through the game's own screens against a simulated store and simulated
 * ads, and checks what the player gets and that play can go on. A scenario starts in a race or on
 * the map, where a first reading of the player's goods is taken. Later readings give the
 * difference since the one before, so a reading of zeros proves that nothing was paid in between.
 * Purchases pass through a system sheet, and the outcome set on the store beforehand decides how
 * an accepted one ends.
 */
#include <array>
#include <set>

#include <gmock/gmock.h>

#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/text/Strings.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gamescreen/CoinCounter.h"
#include "gamescreen/GameUI.h"
#include "meta/club/SubscriptionRewardPopup.h"
#include "meta/store/CoinShop.h"
#include "meta/store/GiftReminderPopup.h"
#include "meta/store/GlobalStoreHandler.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/DesktopStore.h"
#include "platform/desktop/LocalAds.h"
#include "profile/CoinAmounts.h"
#include "profile/PlayerPrefsKeys.h"
#include "profile/UserData.h"
#include "profile/cloud/PlayFabHandler.h"
#include "support/MapTest.h"
#include "toolkit/sound/SoundManager.h"

namespace {

using Keys = PlayerPrefsKeys;
using testing::Contains;
using Outcome = platform::DesktopStore::Outcome;

// Coins, golden horseshoes, sprints, rewinds and uses of five more cards.
using Goods = std::array<int, 5>;

class StoreTest : public MapTest {
protected:
    platform::DesktopStore& store() {
        Prepare();
        return platform::StandIn<platform::DesktopStore>(platform::store());
    }
    static GlobalStoreHandler& router() { return GlobalStoreHandler::instance; }
    static bool Busy() { return router().loader->activeSelf(); }

    void StartRace() {
        Deal({.board = "7h 9c", .waste = "6s"});
        Gained();
    }
    void StartOnMap() {
        PrepareRacer();
        OpenMap();
        Gained();
    }

    // Since the last time that it was asked.
    Goods Gained() {
        const Goods now{UserData::coins, UserData::wildCards, UserData::sprints,
                        Settings::GetInt(Keys::PurchasedRewinds), Settings::GetInt(Keys::PurchasedMoreCards)};
        Goods gained;
        // With 10500 coins now and 10000 at the last reading the gain is 500; spending would show
        // as a negative number.
        for (std::size_t i = 0; i < now.size(); ++i) gained.at(i) = now.at(i) - last.at(i);
        last = now;
        return gained;
    }

    void AnswerSheet(const std::string& button) {
        Press("systemDialog/" + button);
        Wait(0.3f);
    }

    // As long as a finger takes, which is many frames.
    void HoldBack() {
        // A back key that acted in each frame while it is down would close the sheet and the shop
        // under it in one hold. The tests count on one hold closing one layer.
        Input::SetBackDown(true);
        Wait(0.3f);
        Input::SetBackDown(false);
        Wait(1);
    }

    // Drags the shop's list on until the control can be pressed, and presses it.
    void Reach(const std::string& control) {
        // The comma makes the wait run before each look, the first included, so that the list has
        // come to rest. After 20 drags the loop gives up and the press below is made regardless.
        for (int drags = 0; Wait(1), drags < 20 && !CanPress(control); ++drags)
            game().Drag({640, 550}, {640, 400}, 0.5f);
        Press(control);
    }

    // The sprites that the object and those below it show.
    static std::set<std::string> PicturesIn(std::string_view object) {
        std::set<std::string> pictures;
        Scene::Get(object).Visit([&](Object& each) {
            if (const auto* image = each.Find<Image>(); image && each.activeInHierarchy())
                pictures.insert(image->sprite.name());
        });
        return pictures;
    }

    // Needs the deal of StartRace with the 7h still on the board, so it can be used once a deal.
    // The 7h fits the 6s as one higher, and the tap gets through only if no cover or screen is
    // left above the table.
    void ExpectPlayGoesOn() {
        Tap("7h");
        Wait(1);
        EXPECT_EQ(WasteTop(), "7h");
    }

private:
    Goods last{};
};

struct Offer {
    std::string product, button;
    void (*open)(GlobalStoreHandler& router);
    // Amounts left out at the end are zero, so {0, 12} stands for 12 golden horseshoes and nothing
    // else.
    Goods goods;
    std::string screen, picture;  // the sheet shows the product's picture, as this part of its screen does
};

const Offer kOffers[]{
    {"coins2",
     "coins2/buyButton",
     [](auto& router) { router.ShowMainShop(nullptr, false, false, false); },
     {30000},
     "coins2",
     "shop/coins2"},
    {"superPack",
     "superPack/buyButton",
     [](auto& router) { router.ShowMainShop(nullptr, false, false, false); },
     {120000, 7, 0, 20, 7},
     "superPack",
     "shop/pack4"},
    {"wildcards3",
     "wildcards3/buyButton",
     [](auto& router) { router.ShowMainShop(nullptr, false, true, false); },
     {0, 12},
     "wildcards3",
     "shop/wildcards3"},
    {"sprints6",
     "sprints6/buyButton",
     [](auto& router) { router.ShowMainShop(nullptr, false, false, true); },
     {0, 0, 70},
     "sprints6",
     "shop/sprints6"},
    {"starterPack",
     "starterPackPopup/buyButton",
     [](auto& router) { router.ShowStarterPackPopup(nullptr); },
     {5000, 1, 0, 7, 1},
     "starterPackPopup",
     "shop/pack_starter"},
    {"holidayPack",
     "holidayPackPopup/buyButton",
     [](auto& router) { router.ShowHolidayPackPopup(nullptr); },
     {50000, 4, 0, 12, 4},
     "holidayPackPopup",
     "shop/pack_holiday"},
    {"weekendPack",
     "weekendPackPopup/buyButton",
     [](auto& router) { router.ShowWeekendPackPopup(nullptr); },
     {10000, 1, 1, 10, 2},
     "weekendPackPopup",
     "shop/pack_weekend"},
    {"subMonthly",
     "monthlyButton",
     [](auto& router) { router.ShowSubscriptionPopup(); },
     {},
     "subscriptionPopup",
     "prizes/club_crest"},
};

class OfferTest : public StoreTest, public testing::WithParamInterface<Offer> {};

// The setbacks happen on a screen that is opened once at the start, so the final purchase also
// shows that a refusal leaves the offer usable.
TEST_P(OfferTest, IsGrantedOnlyWhenThePurchaseCompletes) {
    StartOnMap();
    GetParam().open(router());

    // The first pair has a willing store and an unwilling player; in the other two the player
    // accepts and the store fails or holds the purchase back.
    const std::pair<Outcome, std::string> setbacks[]{
        {Outcome::Completed, "cancelButton"}, {Outcome::Failed, "acceptButton"}, {Outcome::Deferred, "acceptButton"}};
    for (const auto& [outcome, answer] : setbacks) {
        store().outcome = outcome;
        Press(GetParam().button);
        WaitFor("systemDialog/acceptButton");
        EXPECT_TRUE(Busy());
        EXPECT_TRUE(Shows("No money is charged"));
        EXPECT_THAT(PicturesIn(GetParam().screen), Contains(GetParam().picture));
        EXPECT_THAT(PicturesIn("systemDialog"), Contains(GetParam().picture));
        AnswerSheet(answer);
        EXPECT_FALSE(Busy());
        EXPECT_EQ(Gained(), Goods{});
        EXPECT_EQ(Settings::GetInt(Keys::HasMadePurchase), 0);
    }

    store().outcome = Outcome::Completed;
    Press(GetParam().button);
    AnswerSheet("acceptButton");
    Wait(4);
    EXPECT_FALSE(Busy());
    EXPECT_EQ(Gained(), GetParam().goods);
    // The bool compares as 0 or 1: a completed pack sets the flag, while the subscription leaves
    // it at 0.
    EXPECT_EQ(Settings::GetInt(Keys::HasMadePurchase), GetParam().product != "subMonthly");
    EXPECT_TRUE(Shows(engine::FormatNumber(UserData::coins)));
}

// The product ids become part of the tests' names, so they must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Store, OfferTest, testing::ValuesIn(kOffers),
                         [](const auto& info) { return info.param.product; });

TEST_F(StoreTest, APurchaseThatCompletesAfterItsScreenClosedIsGrantedOnce) {
    StartRace();
    store().outcome = Outcome::Deferred;
    Press("addCoinsButton");
    Press("coins1/buyButton");
    AnswerSheet("acceptButton");
    Press("Shop/closeButton");

    // The second approval would bring the gain to 20000 if a purchase could be granted again. The
    // approval also opens the shop anew, which is why it is closed a second time below.
    store().ApproveDeferred();
    store().ApproveDeferred();
    Wait(4);
    EXPECT_EQ(Gained(), Goods{10000});
    EXPECT_EQ(router().mainShop->coinCounter->coinsText->text(), engine::FormatNumber(UserData::coins));
    Press("Shop/closeButton");
    Wait(0.5f);
    EXPECT_TRUE(Shows(engine::FormatNumber(UserData::coins)));
    ExpectPlayGoesOn();
}

TEST_F(StoreTest, APackBoughtOutsideTheGameShowsItselfAndLeavesTheMap) {
    StartOnMap();
    ASSERT_TRUE(CanPress("starterPackButton"));
    store().PurchaseOutsideTheGame("starterPack");
    EXPECT_TRUE(Busy());
    Wait(0.7f);
    EXPECT_TRUE(Shows("Starter Pack"));
    Wait(2);
    EXPECT_FALSE(router().IsAnyScreenOpen());
    EXPECT_FALSE(CanPress("starterPackButton"));
    EXPECT_EQ(Gained(), (Goods{5000, 1, 0, 7, 1}));
}

TEST_F(StoreTest, OpeningTheShopRetriesAStoreThatFailedAndPricesArriveLate) {
    // The failure is set before the race is started, and lifted before the shop opens and tries
    // the store again.
    store().failsToStart = true;
    StartRace();
    store().failsToStart = false;
    store().startUpSeconds = 3;
    Press("addCoinsButton");
    Wait(1);
    const auto& buy = router().mainShop->coinsBuyButtons.front()->Get<Button>();
    // Start-up takes three seconds: one second in, the button is dead and has no price; three more
    // go past that point.
    EXPECT_FALSE(buy.interactable());
    EXPECT_FALSE(Shows("$1.99"));
    Wait(3);
    EXPECT_TRUE(buy.interactable());
    EXPECT_TRUE(Shows("$1.99"));
}

TEST_F(StoreTest, TheBackKeyCancelsTheSheetButLeavesTheShopOpen) {
    StartRace();
    Press("addCoinsButton");
    Press("coins1/buyButton");
    WaitFor("systemDialog/cancelButton");
    HoldBack();
    EXPECT_TRUE(CanPress("Shop/closeButton"));
    HoldBack();
    EXPECT_FALSE(router().IsAnyScreenOpen());
    EXPECT_EQ(Gained(), Goods{});
    ExpectPlayGoesOn();
}

TEST_F(StoreTest, TheBackKeyClosesAScreenAndStaysOnTheMap) {
    StartOnMap();
    for (const char* button : {"coinShopButton", "horseshoeShopButton", "starterPackButton", "menuButton"}) {
        Press(button);
        Wait(1);
        // The open screen must cover its own button, otherwise being able to press it afterwards
        // would prove nothing.
        ASSERT_FALSE(CanPress(button));
        HoldBack();
        ASSERT_TRUE(CanPress(button)) << button;
    }
}

TEST_F(StoreTest, AVideoPaysOnceInTheShopAndOnceOnTheButton) {
    StartRace();
    for (const std::string button : {"AdCoinsButton/videoButton", "Shop/videoButton"}) {
        if (button.starts_with("Shop")) Press("addCoinsButton");
        Press(button);
        AnswerSheet("acceptButton");
        Wait(3);
        EXPECT_EQ(Gained(), Goods{500}) << button;
    }
    Press("Shop/videoButton");
    AnswerSheet("cancelButton");
    EXPECT_EQ(Gained(), Goods{});
    Press("Shop/closeButton");
    ExpectPlayGoesOn();
}

// The more bought, the more horseshoes clank; however many, together they are as loud as one.
TEST_F(StoreTest, AnItemsShowerOfHorseshoesGrowsWithTheAmountAndSoundsAsOne) {
    StartOnMap();
    Press("coinShopButton");
    // One clank by itself gives the loudness to compare with. It must have died away before the
    // loop, which counts the clanks that are playing.
    const float alone = SoundManager::instance->PlaySound(SoundManager::snd_horseshoe2)->volume();
    Wait(3);
    // The amounts lie at the edges of the steps: 1 and 2 give two clanks, 3 to 5 five, 6 to 12
    // eight, and 13 or more thirteen.
    const std::pair<int, int> kClanksByAmount[]{{1, 2},  {2, 2},   {3, 5},   {5, 5},   {6, 8},
                                                {12, 8}, {13, 13}, {24, 13}, {25, 13}, {100, 13}};
    for (const auto& [amount, clanks] : kClanksByAmount) {
        router().mainShop->AddSpecialItem(amount);
        EXPECT_EQ(TimesPlaying(SoundManager::snd_horseshoe2), clanks) << amount;
        float power = 0;
        Scene::root().Visit([&](Object& object) {
            const auto* source = object.Find<AudioSource>();
            // Sounds that are not in step add up by power, the square of the volume. Five equal
            // clanks must each play at the single volume v divided by the root of 5, so that 5
            // times v²/5 is v² again.
            if (source && source->isPlaying() && object.name() == SoundManager::snd_horseshoe2)
                power += source->volume() * source->volume();
        });
        EXPECT_NEAR(power, alone * alone, 1e-4f) << amount;
        Wait(3);
    }
}

TEST_F(StoreTest, TheButtonLiftsItsCoverThoughALatePurchaseHasOpenedTheShopUnderIt) {
    StartRace();
    auto& ads = platform::StandIn<platform::LocalAds>(platform::ads());
    // The ad answers after three seconds, and with a failure. By then the purchase has opened the
    // shop, so the cover has to go while another screen is open; if it stayed, the shop's close
    // button could not be pressed.
    ads.answerDelay = 3;
    ads.failsToShow = true;
    Press("AdCoinsButton/videoButton");
    store().PurchaseOutsideTheGame("coins1");
    Wait(5);
    EXPECT_EQ(Gained(), Goods{10000});
    Press("Shop/closeButton");
    ExpectPlayGoesOn();
}

TEST_F(StoreTest, TheShopLeadsOnToItsOtherOffersAndTheClubsPlans) {
    StartOnMap();
    Press("coinShopButton");
    Press("ClubSubscriptionButton");
    WaitFor("monthlyButton");
    Press("subscriptionPopup/closeButton");
    Press("moreOffersButton");
    Reach("sprints6/buyButton");
    AnswerSheet("acceptButton");
    EXPECT_EQ(Gained(), (Goods{0, 0, 70}));
}

TEST_F(StoreTest, TheShopsSignInPaysItsBonusAndGivesWayToTheInvitation) {
    StartOnMap();
    // Signed out, the shop offers the sign-in; once that has paid, the invitation can be pressed
    // and pays nothing.
    PlayFabHandler::instance->Logout();
    Press("coinShopButton");
    Press("Shop/facebookLoginButton");
    AnswerSheet("acceptButton");
    Wait(3);
    EXPECT_EQ(Gained(), Goods{CoinAmounts::rewardFbInvite});
    Press("friendInviteButton");
    AnswerSheet("acceptButton");
    WaitFor("friendInviteButton");
    EXPECT_EQ(Gained(), Goods{});
}

TEST_F(StoreTest, TheRefillPopupsVideoPaysNoCoins) {
    PrepareRacer();
    UserData::RemoveAllHorseshoes();
    Race(12);
    Gained();
    Press("RefillPopup/videoButton");
    AnswerSheet("acceptButton");
    Wait(3);
    EXPECT_EQ(Gained(), Goods{});
}

TEST_F(StoreTest, TheGiftReminderLeadsToTheShopAndBackToTheRace) {
    StartRace();
    Scene::root().FindInChildren<GiftReminderPopup>()->Show(GameUI::InScene());
    Press("collectButton");
    Press("Shop/closeButton");
    ExpectPlayGoesOn();
}

TEST_F(StoreTest, ClubRewardsArePaidOnceAndReturnAfterTheirWaits) {
    // Calls the handlers directly, because a claimed reward's button can no longer be pressed and
    // the popup itself must turn down a second claim.
    const auto claimAllTwice = [&] {
        for (int i = 0; i < 2; ++i) {
            router().subscriptionRewardPopup->DailyClaimButtonPressed();
            router().subscriptionRewardPopup->WeeklyClaimButtonPressed();
        }
        Wait(3);
    };
    StartRace();
    Press("addCoinsButton");
    Press("ClubRewardButton");
    Press("dailyClaimButton");
    Press("weeklyClaimButton");
    claimAllTwice();
    // The daily reward is 1000 coins, as the next day shows, so the rest comes from the weekly
    // one.
    EXPECT_EQ(Gained(), (Goods{1000, 2, 1, 6, 2}));
    // The texts stop after the tens of seconds, so 50 to 59 seconds all match. The weekly wait is
    // counted in hours: 7 times 24 is 168, less the seconds gone by.
    EXPECT_TRUE(Shows("23:59:5"));
    EXPECT_TRUE(Shows("167:59:5"));

    clock().Advance(TimeSpan::FromDays(1));
    WaitFor("dailyClaimButton");
    EXPECT_FALSE(CanPress("weeklyClaimButton"));
    claimAllTwice();
    EXPECT_EQ(Gained(), Goods{1000});

    // One day and six make the week full. Six days have passed since the last daily claim, yet it
    // pays 1000 and not 6000.
    clock().Advance(TimeSpan::FromDays(6));
    claimAllTwice();
    EXPECT_EQ(Gained(), (Goods{1000, 2, 1, 6, 2}));
}

TEST_F(StoreTest, AClubClaimOutlastsARestart) {
    EarlierRun([&] {
        StartOnMap();
        router().ShowSubscriptionRewardsPopup();
        Press("dailyClaimButton");
    });
    clock().Advance(TimeSpan::FromHours(1));
    StartOnMap();
    router().ShowSubscriptionRewardsPopup();
    // The unclaimed weekly reward is waited for first, so that the missing daily button means a
    // remembered claim and not a popup that is still opening.
    WaitFor("weeklyClaimButton");
    EXPECT_FALSE(CanPress("dailyClaimButton"));
}

}  // namespace
