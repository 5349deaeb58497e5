/*
 * Lists the screens of the gallery by name, each with the steps that lead to it from a freshly
 * started game. The helpers bundle openings that several entries share; an entry then adds its own
 * presses or calls a popup directly. Progress and settings are written before the map or race that
 * should show them is opened. View::Open runs an entry's steps through a Tour and lets the screen
 * settle.
 */
#include "gallery/Views.h"

#include "engine/scene/Camera.h"
#include "gallery/Tour.h"
#include "gamescreen/GameUI.h"
#include "map/LevelSelection.h"
#include "map/SponsorshipHandler.h"
#include "map/TrackNameHolder.h"
#include "meta/login/DailyRewardHandler.h"
#include "meta/options/RateUsPopup.h"
#include "meta/store/GiftReminderPopup.h"
#include "meta/store/GlobalStoreHandler.h"
#include "profile/PlayerPrefsKeys.h"
#include "profile/UserData.h"
#include "profile/cloud/PlayFabHandler.h"
#include "profile/cloud/SaveGameConflictPopup.h"
#include "services/ConsentPopup.h"
#include "services/PrivacyConsentHandler.h"

namespace gallery {
namespace {

using Keys = PlayerPrefsKeys;

constexpr int kRich = Tour::kRichBalance;
// The views that use it put the player at level 25 or 30, so this level already lies behind them.
constexpr int kChallengeLevel = 24;
// Five days lead to a Saturday only from a Monday, so this depends on the day at which the game's
// clock starts.
const TimeSpan kUntilSaturday = TimeSpan::FromDays(5);

// Tour::OpenMap has waited for the instance to exist, so the reference can be used at once to
// start a tutorial or open a popup.
LevelSelection& MapAt(Tour& t, int level, int coins = 24'350) {
    t.MapAt(level, coins);
    return LevelSelection::instance;
}

// The extra second comes after the deal, so that what an entry shows next does not meet the race's
// opening. Entries that need no GameUI call t.RaceAt instead.
GameUI& RaceAt(Tour& t, int level) {
    t.RaceAt(level);
    t.Wait(1);
    return GameUI::InScene();
}

// Opens the map with the largest balance the gallery uses; the caller picks which page of the shop
// to show.
GlobalStoreHandler& Store(Tour& t) {
    t.MapAt(30, kRich);
    return GlobalStoreHandler::instance;
}

// For popups that a player reaches by tapping: the names are pressed in order, each once it can be
// reached.
void PressOnMap(Tour& t, std::string_view controls) {
    t.MapAt(30);
    t.Press(controls);
}

void PressInRace(Tour& t, std::string_view controls) {
    t.RaceAt(8);
    t.Press(controls);
}

void BonusMap(Tour& t, int challengesWon) {
    t.PlayerAt(120);
    // Recorded before the map opens, so that it is built with these wins. For 40 wins the loop
    // covers levels 19 to 58; for 0 it does not run, which gives the view of the tutorial.
    for (int level = 19; level < 19 + challengesWon; ++level) UserData::ChallengeFinished(level);
    t.OpenMap();
    t.Press("buttonBonus");
    t.Wait(3);
}

void RaceWithTutorial(Tour& t, int level, std::string_view doneKey) {
    t.PlayerAt(level);
    // Has to stand between the two calls: PlayerAt marks this tutorial as done along with the
    // rest, and the race should find it open.
    Settings::SetInt(doneKey, 0);
    t.Race(level);
    t.Wait(1);
}

void ChallengeRace(Tour& t) {
    t.PlayerAt(30);
    // Tour::RaceAt would not do here, since it races at the player's own level, and this player is
    // at 30.
    t.Race(kChallengeLevel);
}

void Result(Tour& t, int level) {
    t.RaceAt(level);
    t.Win();
    // Win returns as soon as the last popup opens; the six seconds let its contents play out
    // before the picture or the next press.
    t.Wait(6);
}

void Refill(Tour& t, std::initializer_list<int> missing) {
    t.PlayerAt(60, kRich);
    // PlayerAt restocks all horseshoes, so they are taken away after it, and before the race that
    // offers the refill. The popup comes up without a press, hence the wait for its button.
    for (int value : missing) UserData::RemoveHorseShoe(value);
    t.Race(60);
    t.WaitFor("RefillPopup/playButton");
}

void LoginReward(Tour& t, int daysClaimed, int jockeyLevel) {
    t.PlayerAt(30);
    // Today's reward is marked as collected first, and the progress is written after it, so the
    // values below stand whatever this call changes.
    DailyRewardHandler::DailyRewardCollected();
    Settings::SetInt(Keys::DailyRewardProgress, daysClaimed);
    // Seven days for each level already passed, plus those of the current one: 3 days at level 2
    // make 10, and 5 days at level 10 make 68.
    Settings::SetInt(Keys::DayStreakMax, daysClaimed + 7 * (jockeyLevel - 1));
    Settings::SetInt(Keys::PlayerLevel, jockeyLevel);
    // Moves the game to the next day, when a reward is due again, before the map opens and looks
    // for one.
    t.game.clock().Advance(TimeSpan::FromDays(1));
    t.OpenMap();
    t.WaitFor("LoginRewardPopup/claimButton");
}

void Cheque(Tour& t, int level, int hoursLater) {
    t.PlayerAt(level);
    // The timer starts at the current time and the clock then jumps ahead, so the hours have
    // passed by the time the map opens. The entries use 3 hours for one state of the cheque and 1
    // hour for the waiting one.
    SponsorshipHandler::SetTimer();
    t.game.clock().Advance(TimeSpan::FromHours(hoursLater));
    t.OpenMap();
    t.Press("sponsorshipButton");
}

void ScrollShop(Tour& t, int times) {
    const Vec2 window = Screen::windowSize();
    for (; times > 0; --times) {
        // Drags upwards from 90% to 20% of the height: in a window 1080 high from y = 972 to 216,
        // which is 756 pixels. The pause afterwards lets the list come to rest before the next
        // drag.
        t.game.Drag({window.x / 2, window.y * 0.9f}, {window.x / 2, window.y * 0.2f}, 1.5f);
        t.Wait(1);
    }
}

void HallOfFame(Tour& t) {
    PressOnMap(t, "achievementsButton");
    t.Wait(2);
    // The dialog does not have to appear, so it is looked for once after two seconds; Press alone
    // would wait for it and throw if it stayed away.
    if (t.game.FindControl("systemDialog/acceptButton")) t.Press("systemDialog/acceptButton");
    t.WaitFor("hallOfFamePopup/closeButton");
    // Called with the popup already open, so that achievements reached by the prepared progress
    // are dealt with on this screen.
    UserData::CheckForReachedAchievements();
}

void Consent(Tour& t) {
    // The title screen's button shows that the scene is up before the handler's instance is used;
    // the popup is then shown directly, whatever consent is stored.
    t.WaitFor("startButton");
    PrivacyConsentHandler::instance->consentPopup->Show(false);
}

void Conflict(Tour& t) {
    t.WaitFor("startButton");
    // Both saves are given as finished strings, so the popup can be shown without an account or a
    // real conflict; the second set has the long numbers that test the layout's width.
    PlayFabHandler::instance->conflictPopup->Show({"12", "27", "0", "8,450", "3/2/2026"},
                                                  {"612", "1,836", "1,204", "9,999,999", "12/28/2025"});
}

// clang-format off
const View kViews[]{
    {"title", [](Tour& t) { t.WaitFor("startButton"); }},

    {"map_first_visit", [](Tour& t) { t.OpenMap(); }},
    {"map_1", [](Tour& t) { t.MapAt(30); }},
    {"map_2", [](Tour& t) { t.MapAt(205); }},
    {"map_3", [](Tour& t) { t.MapAt(440); }},
    {"map_4", [](Tour& t) { t.MapAt(610, kRich); }},
    {"map_track_banner", [](Tour& t) { MapAt(t, 100).trackNameHolder->Show(); }},
    {"map_bonus", [](Tour& t) { BonusMap(t, 40); }},
    {"map_tutorial_bonus_map", [](Tour& t) { BonusMap(t, 0); }},
    {"map_tutorial_icons", [](Tour& t) { MapAt(t, 5).ShowIconTutorial(); }},
    {"map_tutorial_club", [](Tour& t) { MapAt(t, 6).ShowJockeyClubTutorial(); }},
    {"map_tutorial_challenge", [](Tour& t) { auto& map = MapAt(t, 25); map.ShowChallengeTutorial1(*map.GetLevelDotByID(kChallengeLevel)); }},
    {"map_tutorial_bonus_open", [](Tour& t) { MapAt(t, 30).ShowChallengeTutorial2(); }},
    {"map_tutorial_trophy", [](Tour& t) { MapAt(t, 30).ShowChallengeTutorial3(); }},

    {"preview_new", [](Tour& t) { t.MapAt(9); t.Preview(9); }},
    {"preview_won", [](Tour& t) { t.MapAt(602, kRich); t.Preview(601); }},
    {"preview_challenge", [](Tour& t) { t.MapAt(25); t.Preview(kChallengeLevel); }},

    {"race", [](Tour& t) { t.RaceAt(8); }},
    {"race_late", [](Tour& t) { t.RaceAt(500, kRich); }},
    {"race_streak", [](Tour& t) { t.RaceAt(40); t.PlayRun(7); }},
    {"race_streak_banner", [](Tour& t) { RaceAt(t, 40).ShowSreak(7, 624, true); }},
    {"race_streak_banner_long", [](Tour& t) { auto& ui = RaceAt(t, 40); Settings::SetInt(Keys::PlayerLevel, 10); ui.ShowSreak(17, 2040, true); }},
    {"race_horseshoes", [](Tour& t) { PressInRace(t, "powerupButton"); }},
    {"race_end_of_stock", [](Tour& t) { t.RaceAt(8); t.UseUpTheStock(); }},
    {"race_challenge", [](Tour& t) { ChallengeRace(t); t.PlayRun(1); }},
    {"race_tutorial_cards", [](Tour& t) { t.WaitFor("startButton"); t.Race(1); }},
    {"race_tutorial_wrong_card", [](Tour& t) { RaceWithTutorial(t, 2, Keys::TutorialWrongCardDone); GameUI::InScene().ShowTutorialWrongCard(); }},
    {"race_tutorial_stock", [](Tour& t) { RaceAt(t, 1).ShowTutorialStack(); }},
    {"race_tutorial_medals", [](Tour& t) { RaceAt(t, 1).ShowTutorialMedals(); }},
    {"race_tutorial_horseshoes", [](Tour& t) { auto& ui = RaceAt(t, 2); t.LeaveNothingToPlay(); ui.ShowTutorialPowerups(); }},
    {"race_tutorial_horseshoe_choice", [](Tour& t) { auto& ui = RaceAt(t, 2); t.LeaveNothingToPlay(); ui.ShowTutorialPowerups(); t.Wait(3); t.Press("powerupButton"); }},
    {"race_tutorial_rewind", [](Tour& t) { auto& ui = RaceAt(t, 2); t.PlayRun(1); ui.ShowTutorialRewind(); }},
    {"race_tutorial_login_reward", [](Tour& t) { RaceAt(t, 3).ShowTutorialDailyReward(); }},
    {"race_tutorial_more_cards", [](Tour& t) { RaceWithTutorial(t, 4, Keys::TutorialExtraCardsDone); t.LeaveNoMove(); t.UseUpTheStock(); }},
    {"race_tutorial_sprint", [](Tour& t) { auto& ui = RaceAt(t, 4); t.LeaveNoMove(); t.UseUpTheStock(); ui.CheckSprintTutorial(); }},
    {"race_tutorial_sprint_late", [](Tour& t) { auto& ui = RaceAt(t, 612); t.LeaveNoMove(); t.UseUpTheStock(); ui.CheckSprintTutorial(); }},

    {"popup_pause", [](Tour& t) { PressInRace(t, "menuButton"); }},
    {"popup_quit", [](Tour& t) { t.RaceAt(8); t.PlayRun(1); t.Press("menuButton quitButton"); }},
    {"popup_lost", [](Tour& t) { t.RaceAt(8); t.Lose(); }},
    {"popup_result", [](Tour& t) { Result(t, 8); }},
    {"popup_result_final", [](Tour& t) { Result(t, 18); }},
    {"popup_purse", [](Tour& t) { Result(t, 18); t.Press("purseButton"); }},
    {"popup_sponsor", [](Tour& t) { Result(t, 18); t.Press("purseButton"); t.WaitFor("gotItButton"); }},
    {"popup_refill", [](Tour& t) { Refill(t, {2, 4, 5, 8, 9}); }},
    {"popup_refill_on", [](Tour& t) { Refill(t, {3, 7}); t.Press("refillOffButton"); }},
    {"popup_challenge", [](Tour& t) { t.MapAt(30); LevelSelection::instance->OpenChallengePopup(kChallengeLevel); }},
    {"popup_challenge_won", [](Tour& t) { ChallengeRace(t); t.PlayRun(1); UserData::ChallengeFinished(kChallengeLevel); GameUI::InScene().ShowChallengePopup(true, true); }},
    {"popup_gift", [](Tour& t) { auto& ui = RaceAt(t, 8); ui.giftReminderPopup->Show(ui); }},

    {"reward_login", [](Tour& t) { LoginReward(t, 3, 2); }},
    {"reward_login_info", [](Tour& t) { LoginReward(t, 0, 1); t.Press("infoButton"); }},
    {"reward_login_level_up", [](Tour& t) { LoginReward(t, 6, 4); t.Press("LoginRewardPopup/claimButton"); t.Wait(3); }},
    {"reward_login_champion", [](Tour& t) { LoginReward(t, 5, 10); }},
    {"reward_cheque", [](Tour& t) { Cheque(t, 610, 3); }},
    {"reward_cheque_waiting", [](Tour& t) { Cheque(t, 30, 1); }},

    {"shop", [](Tour& t) { Store(t).ShowMainShop(nullptr, false, false, false); }},
    {"shop_more_offers", [](Tour& t) { PressOnMap(t, "coinShopButton moreOffersButton"); ScrollShop(t, 1); }},
    {"shop_horseshoes", [](Tour& t) { Store(t).ShowMainShop(nullptr, false, true, false); }},
    {"shop_sprints", [](Tour& t) { Store(t).ShowMainShop(nullptr, false, false, true); }},
    {"shop_starter_pack", [](Tour& t) { PressOnMap(t, "starterPackButton"); }},
    {"shop_holiday_pack", [](Tour& t) { Store(t).ShowHolidayPackPopup(nullptr); }},
    {"shop_weekend_pack", [](Tour& t) { t.game.clock().Advance(kUntilSaturday); PressOnMap(t, "weekendPackButton"); }},
    {"club_plans", [](Tour& t) { Store(t).ShowSubscriptionPopup(); }},
    {"club_teaser", [](Tour& t) { Store(t).ShowSubscriptionPromoPopup(); }},
    {"club_rewards", [](Tour& t) { Store(t).ShowSubscriptionRewardsPopup(); t.Press("dailyClaimButton"); t.Wait(3); }},

    {"menu_options", [](Tour& t) { PressOnMap(t, "menuButton"); }},
    {"menu_rate", [](Tour& t) { MapAt(t, 11).rateUsPopup->Show(); }},
    {"menu_rate_invitation", [](Tour& t) { MapAt(t, 11).rateUsPopup->Show(); t.Press("yesButton"); }},
    {"menu_hall_of_fame", HallOfFame},

    {"system_achievements", [](Tour& t) { HallOfFame(t); t.Press("achievementsButtonGPlay"); }},
    {"system_leaderboards", [](Tour& t) { HallOfFame(t); t.Press("leaderboardsButtonGPlay"); }},
    {"system_consent", Consent},
    {"system_consent_refusal", [](Tour& t) { Consent(t); t.Press("noButton"); }},
    {"system_conflict", Conflict},
    {"system_sign_in", [](Tour& t) { t.Press("FacebookButton"); }},
    {"system_payment", [](Tour& t) { PressOnMap(t, "coinShopButton coins2/buyButton"); }},
    {"system_ad", [](Tour& t) { PressOnMap(t, "AdCoinsButton/videoButton"); }},
};
// clang-format on

}  // namespace

// The Tour lives for this call only and holds a reference to the game, so the steps act on the
// caller's game and leave it on the screen. The last wait lets animations end; exceptions from the
// steps pass through to the caller.
void View::Open(drive::Driver& game) const {
    Tour tour(game);
    reach(tour);
    tour.Wait(1.5f);
}

// The span points into a constant array that lives as long as the program, so callers may keep it.
// Its order is that of the table above.
std::span<const View> Views() {
    return kViews;
}

}  // namespace gallery
