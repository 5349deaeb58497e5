/*
 * Steers the game by looking at which controls are within reach and tapping one of them, again and
 * again, until a wanted state is seen. Until is the loop beneath it all: Play, CashACheck,
 * EarnUpTo and ReachTheMap each give it a condition and a move. Moves are small and choose afresh
 * from what is on screen, so a popup that appears in between is handled at the next turn. Play
 * ties the rest together: reach the map, earn the fee, open the level, race, and return to the
 * map.
 */
#include "bot/Pilot.h"

#include "cardtable/GameCore.h"
#include "challenges/ChallengeHandler.h"
#include "drive/RacePlayer.h"
#include "drive/TableView.h"
#include "engine/scene/Camera.h"
#include "engine/time/Time.h"
#include "gamescreen/GameMenu.h"
#include "gamescreen/GameUI.h"
#include "gamescreen/popups/GameOverPopup.h"
#include "map/LevelDot.h"
#include "map/LevelSelection.h"
#include "map/SponsorshipHandler.h"
#include "meta/options/OptionsPopup.h"
#include "profile/CoinAmounts.h"
#include "profile/UserData.h"

namespace bot {
namespace {

// The limit for a single Until, not for a whole run. Nested calls each start a limit of their own.
constexpr double kPatienceSeconds = 900;
constexpr float kGlance = 0.25f;

// What ends a popup, the most rewarding first.
constexpr std::string_view kWaysOut[] = {
    "cancelButton", "acceptButton", "localSaveButton", "consentPopup/yesButton",
    "agreeButton",  "claimButton",  "gotItButton",     "nextButton",
    "nextButton2",  "purseButton",  "mapButton",       "notReallyButton",
    "closeButton",  "okButton",     "buttonClose",     "comebackLaterButton",
    "startButton",
};

// Levels count from 1 and map parts from 0, hence the subtraction: without it the last level of
// each part would fall into the next. Bonus levels share one part.
int MapPartOf(int levelID) {
    return levelID > ChallengeHandler::bonusIDOffset ? LevelSelection::kBonusMapPartID
                                                     : (levelID - 1) / LevelSelection::kLevelsPerMapPart;
}

bool PreviewIsOpen() {
    return LevelSelection::instance && LevelSelection::instance->gameOverPopup->activeSelf();
}

}  // namespace

// The condition is tested before the first move, so nothing is tapped if it already holds. After
// each move the game gets a glance of time to react.
void Pilot::Until(const std::function<bool()>& condition, const std::string& what, const Action& move) {
    const double limit = Time::unscaledTime() + kPatienceSeconds;
    while (!condition()) {
        if (Time::unscaledTime() > limit) {
            // Lists the controls within reach, so that the failure shows what the pilot had to
            // choose from.
            std::string message =
                "The pilot found no way to " + what + " in " + Scene::activeName() + ". Within reach:";
            for (const drive::ReachableControl& control : driver_.Controls()) message += "\n  " + control.path;
            throw std::runtime_error(message);
        }
        move();
        driver_.Wait(kGlance);
    }
}

// True means that a control was found and tapped, not that the game has responded. Callers chain
// it with || to try names in order of preference.
bool Pilot::Press(std::string_view names) {
    const std::optional<drive::ReachableControl> control = driver_.FindControl(names);
    if (control) driver_.Tap(control->point);
    return control.has_value();
}

bool Pilot::PressTheWayOut() {
    const std::vector<drive::ReachableControl> controls = driver_.Controls();
    // The names form the outer loop, so their order in kWaysOut decides, and not the order in
    // which the driver lists the controls.
    for (const std::string_view names : kWaysOut) {
        for (const drive::ReachableControl& control : controls) {
            if (!control.Matches(names)) continue;
            driver_.Tap(control.point);
            return true;
        }
    }
    return false;
}

void Pilot::TakeAStep() {
    if (PressTheWayOut()) return;
    const GameCore* race = drive::RunningRace();
    if (!race || race->levelHasEnded) return;
    // The pause menu's buttons may be out of reach for a moment, under a popup that is closing.
    if (GameUI::InScene().gameMenu->activeSelf()) return;

    // Outside the powerup tutorial an open tab is closed first, and the card is played on a later
    // step.
    if (!GameUI::InScene().isPowerupTutorial && Press("closeTabArea")) return;
    drive::RacePlayer(driver_).PlayMove();
}

void Pilot::ReachTheMap() {
    // The map opens popups of its own for some seconds after it has appeared.
    constexpr int kQuietGlances = 16;
    // Sixteen glances of 0.25 make 4 in a row with nothing to close. Each popup closed, or a map
    // out of reach, starts the count again.
    int quiet = 0;
    Until([&] { return quiet >= kQuietGlances; }, "the map",
          [&] {
              const bool onMap = LevelSelection::instance && driver_.FindControl("menuButton");
              quiet = onMap && !PressTheWayOut() ? quiet + 1 : 0;
              if (!onMap) TakeAStep();
          });
}

// Makes one move towards the level's dot: a tap on it, a change of map part or a drag. Play calls
// it repeatedly, and only while LevelSelection::instance is set.
void Pilot::MoveTowards(int levelID) {
    const LevelSelection& map = LevelSelection::instance;
    const int here = LevelSelection::currentMapPartID, there = MapPartOf(levelID);
    bool toTheRight = there > here;
    if (here == there) {
        const Object& dot = map.GetLevelDotByID(levelID)->object();
        // Near the edges the map's own buttons lie over the dots.
        if (std::abs(dot.position().x) < 3.5f && Press(dot.name())) return;
        // A dot at x = 5 is on the right part but too far out to tap, so the map is dragged to
        // bring it closer to the middle.
        toTheRight = dot.position().x > 0;
    } else if (here == LevelSelection::kBonusMapPartID || there == LevelSelection::kBonusMapPartID) {
        Press(toTheRight ? "buttonBonus" : "buttonMain");
        return;
    } else if (Press(toTheRight ? "nextMapPartButton" : "previousMapPartButton")) {
        return;
    }
    // The drag runs against the direction of travel. In a window 720 high, going right starts 216
    // to the right of the middle and ends 216 to the left of it.
    const Vec2 middle = Screen::windowSize() * Vec2{0.5f, 0.25f};
    const Vec2 sweep{Screen::windowSize().y * (toTheRight ? 0.3f : -0.3f), 0};
    const bool near = here == there && std::abs(map.GetLevelDotByID(levelID)->object().position().x) < 30;
    driver_.Drag(middle + sweep, middle - sweep, near ? 1 : 0.05f);
}

int Pilot::Play(int levelID) {
    ReachTheMap();
    EarnUpTo(CoinAmounts::costsPerLevel);
    // The preview may still be open for another dot, so the active dot has to match as well.
    const auto chosen = [&] {
        const Ref<LevelDot> dot = LevelSelection::instance->currentActiveLevelDot;
        return PreviewIsOpen() && dot && dot->ID == levelID;
    };
    Until([] { return drive::RunningRace() != nullptr; }, "level " + std::to_string(levelID),
          [&] {
              if (!LevelSelection::instance) return TakeAStep();
              if (chosen()) {
                  // The buttons that start the race come first. The other two clear what may stand
                  // in their place.
                  Press("playButton") || Press("playButton2") || Press("claimButton") || Press("gotItButton");
              } else if (!PressTheWayOut() && driver_.FindControl("menuButton")) {
                  MoveTowards(levelID);
              }
          });
    // Reading the level from the race itself catches a tap that opened a neighbouring dot.
    if (GameCore::levelID != levelID)
        throw std::runtime_error("Level " + std::to_string(GameCore::levelID) + " started instead");
    ++races_;
    const int medal = drive::RacePlayer(driver_).PlayToEnd();
    ReachTheMap();
    return medal;
}

// The clock is moved on by exactly the time that is left, which makes the check due. Once it is
// cashed a new wait begins, so a remaining time above 0 is the sign of success.
bool Pilot::CashACheck() {
    if (SponsorshipHandler::GetTotalSponsorship() == 0) return false;
    driver_.clock().Advance(TimeSpan::FromSeconds(SponsorshipHandler::GetRemainingSeconds()));
    Until([] { return SponsorshipHandler::GetRemainingSeconds() > 0; }, "the check",
          [this] { PressTheWayOut() || Press("sponsorshipButton"); });
    ReachTheMap();
    return true;
}

void Pilot::EarnUpTo(int coins) {
    Until([&] { return UserData::coins >= coins; }, "an entry fee",
          [this] {
              // With a sponsored track, checks alone bring in the coins. Otherwise the pilot lets
              // a day pass, goes back from the map and returns to it.
              if (CashACheck()) return;
              // The login reward opens by itself for a player who comes from the title screen.
              driver_.clock().Advance(TimeSpan::FromDays(1));
              driver_.Back();
              driver_.Wait(2);
              ReachTheMap();
          });
}

void SkipTo(drive::Driver& driver, int levelID) {
    if (!driver.WaitUntil([] { return UserData::dataLoaded; }, 30))
        throw std::runtime_error("The profile was never loaded");
    OptionsPopup::LoadLevelData(levelID);
    // The store is written frame by frame, so some frames must pass before a caller such as
    // RunKills may end its process with the progress on disk.
    driver.Wait(1);
}

}  // namespace bot
