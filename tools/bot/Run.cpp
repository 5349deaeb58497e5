/*
 * Supplies what the long runs share: one random input at a time, a check that the game is still
 * sound, and a way to run something in a child process. RandomInput draws from a weighted table
 * that mixes sensible moves and blind taps with rarer upsets to the clock, window, network, ads
 * and store. The choices come from the Chance passed in, so the order of the draws is part of what
 * a seed means. InOwnProcess turns a failure in the child into an exception in the parent.
 */
#include "bot/Run.h"

#include <algorithm>
#include <cstdio>

#include <sys/wait.h>
#include <unistd.h>

#include "cardtable/Card.h"
#include "cardtable/GameCore.h"
#include "drive/TableView.h"
#include "engine/Engine.h"
#include "engine/scene/Camera.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopStore.h"
#include "platform/desktop/LocalAds.h"
#include "profile/PlayerPrefsKeys.h"
#include "profile/UserData.h"

namespace bot {
namespace {

Vec2 Anywhere(Chance& chance) {
    return {chance.Upto(Screen::windowSize().x), chance.Upto(Screen::windowSize().y)};
}

// Taps that land at random would mostly hit nothing.
void TapAControl(drive::Driver& driver, Chance& chance) {
    const std::vector<drive::ReachableControl> controls = driver.Controls();
    const Vec2 point = controls.empty() ? Anywhere(chance) : controls.at(chance.Below(controls.size())).point;
    // One time in five the same point is tapped twice in a row.
    for (int taps = chance.Below(5) == 0 ? 2 : 1; taps > 0; --taps) driver.Tap(point);
}

void TapACard(drive::Driver& driver, Chance& chance) {
    if (!drive::RunningRace()) return TapAControl(driver, chance);
    const drive::TableView table = drive::TableView::Look();
    std::vector<Vec2> points;
    // Cards that lie on top are offered whether they fit or not, so moves the game has to refuse
    // are tried as well.
    for (const auto& card : table.board) {
        if (card.onTop) points.push_back(card.point);
    }
    if (!table.stock.empty()) points.push_back(table.stock.back().point);
    driver.Tap(points.empty() ? Anywhere(chance) : points.at(chance.Below(points.size())));
}

// Without some sense it would sit in the shop, and hardly ever see the end of a race.
void MakeASensibleMove(drive::Driver& driver, Chance& chance) {
    const GameCore* race = drive::RunningRace();
    // Outside a race, or while it takes no input, closing a popup comes before tapping some
    // control.
    if (!race || !race->InputsEnabled()) {
        if (!Pilot(driver).PressTheWayOut()) TapAControl(driver, chance);
        return;
    }
    const auto fitting = std::ranges::find_if(
        race->board, [&](const Card& card) { return card.isOnTop && race->DoesCardMatchesWastePileTop(card); });
    if (fitting == race->board.end() && race->stock.empty()) return TapAControl(driver, chance);
    // The stock cannot be empty here: the line above has returned if it was and no card fitted.
    const Card& card = fitting != race->board.end() ? *fitting : race->stock.back();
    // Anywhere is evaluated even when the card has a point, so this move takes the same number of
    // draws either way.
    driver.Tap(drive::TapPoint(card).value_or(Anywhere(chance)));
}

void UpsetAdsAndStore(drive::Driver&, Chance& chance) {
    auto& ads = platform::StandIn<platform::LocalAds>(platform::ads());
    ads.failsToShow = chance.Below(4) == 0;
    ads.rewardsAfterClose = chance.Below(2) == 0;
    ads.answerDelay = chance.Upto(2);
    ads.SetVideoAvailable(chance.Below(4) > 0);
    using enum platform::DesktopStore::Outcome;
    auto& store = platform::StandIn<platform::DesktopStore>(platform::store());
    // Purchases deferred earlier are approved before the outcome of the next ones is drawn. Half
    // of the draws complete, a quarter fail and a quarter are deferred.
    store.ApproveDeferred();
    store.outcome = std::array{Completed, Completed, Failed, Deferred}.at(chance.Below(4));
}

void JumpTheClock(drive::Driver& driver, Chance& chance) {
    // The clock moves while the engine is paused, and the step after resuming is the first frame
    // to see the new time.
    engine::Engine::SetPaused(true);
    if (chance.Below(4) == 0) {
        // Sets the system time to between four days back and four days ahead, so time may also run
        // backwards. The other branch only goes forward, by up to 50 hours.
        driver.clock().SetSystemTime(Clock::UtcNow().AddDays(chance.Upto(8) - 4));
    } else {
        driver.clock().Advance(TimeSpan::FromHours(chance.Upto(50)));
    }
    engine::Engine::SetPaused(false);
    driver.Step();
}

struct Kind {
    int weight;
    void (*give)(drive::Driver&, Chance&);
};

constexpr Kind kKinds[] = {
    {350, MakeASensibleMove},
    {250, TapACard},
    {96, TapAControl},
    {150, [](drive::Driver& driver, Chance& chance) { driver.Wait(chance.Upto(1.5f)); }},
    {70, [](drive::Driver& driver, Chance& chance) { driver.Tap(Anywhere(chance)); }},
    {40,
     [](drive::Driver& driver, Chance& chance) {
         const Vec2 from = Anywhere(chance), to = Anywhere(chance);
         driver.Drag(from, to, chance.Upto(0.4f));
     }},
    {28, [](drive::Driver& driver, Chance&) { driver.Back(); }},
    {4, JumpTheClock},
    {4, UpsetAdsAndStore},
    {4,
     [](drive::Driver& driver, Chance& chance) {
         // The width is drawn in a statement of its own because C++ leaves the order of evaluating
         // arguments open. Two draws in one call could swap between compilers. Sizes run from 600
         // by 400 to 2599 by 1299.
         const int width = 600 + chance.Below(2000);
         driver.Resize(width, 400 + chance.Below(900));
     }},
    {4,
     [](drive::Driver&, Chance& chance) {
         platform::StandIn<platform::DesktopDevice>(platform::device()).online = chance.Below(3) > 0;
     }},
};
// Must equal the sum of the weights above. If it were larger, some draws would pass the end of the
// table and give no input.
constexpr int kTotalWeight = 1000;

}  // namespace

void RandomInput(drive::Driver& driver, Chance& chance) {
    // A draw of 620 goes to 270 after the first entry, 20 after the second and below 0 at the
    // third, so a control is tapped.
    int left = chance.Below(kTotalWeight);
    for (const Kind& kind : kKinds) {
        left -= kind.weight;
        if (left < 0) return kind.give(driver, chance);
    }
}

void RequireSound() {
    // The count covers the whole process, so an error logged at any time since it started fails
    // the next check.
    if (Log::errorCount() > 0) throw std::runtime_error("An error was logged in " + Scene::activeName());
    // One minimum stands for all balances: if the lowest is not negative, none is.
    const int lowest = std::min(
        {UserData::coins, UserData::wildCards, UserData::sprints, Settings::GetInt(PlayerPrefsKeys::PurchasedRewinds),
         Settings::GetInt(PlayerPrefsKeys::PurchasedMoreCards), std::ranges::min(UserData::horseshoeAmounts)});
    if (lowest < 0) throw std::runtime_error("A balance fell to " + std::to_string(lowest));
}

void InOwnProcess(const Action& body, const std::function<void(int)>& meanwhile) {
    // Output still buffered at the fork would be copied into the child and printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        // Stays true unless body returns normally, so an exception that Guarded has caught still
        // gives exit code 1.
        bool threw = true;
        engine::Guarded([&] {
            body();
            threw = false;
        });
        std::fflush(nullptr);
        // _exit skips the destructors of statics and the exit handlers inherited from the parent.
        // It does not flush either, hence the call before it.
        _exit(threw ? 1 : 0);
    }
    // Runs in the parent while the child is alive. It may signal the child but must not reap it,
    // or the waitpid below would find nothing.
    if (meanwhile) meanwhile(child);
    int status = 0;
    waitpid(child, &status, 0);
    // Death by SIGKILL counts as success, since RunKills ends its children that way. Any other
    // signal or a nonzero exit code throws.
    if (status != 0 && !(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL))
        throw std::runtime_error("A run ended with status " + std::to_string(status));
}

}  // namespace bot
