/*
 * Carries out the steps from which gallery views are built: setting up a player's progress,
 * opening the map or a race, and steering a race to a wanted state. Steps that need the interface
 * wait until it is ready, and a wait that runs out throws. PlayerAt starts from the title screen
 * and has to come before the map or race is opened. The race helpers rewrite cards in the live
 * GameCore, so Race must have returned before they are called.
 */
#include "gallery/Tour.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>

#include "cardtable/Card.h"
#include "cardtable/CardRanks.h"
#include "cardtable/GameCore.h"
#include "drive/RacePlayer.h"
#include "drive/TableView.h"
#include "engine/text/Strings.h"
#include "gamescreen/GameUI.h"
#include "map/LevelSelection.h"
#include "map/SponsorshipHandler.h"
#include "profile/PlayerPrefsKeys.h"
#include "profile/UserData.h"

namespace gallery {
namespace {

using Keys = PlayerPrefsKeys;

constexpr float kPatienceSeconds = 30;

// PlayerAt sets all these keys; a view that wants one of the tutorials has to clear its key
// afterwards.
void SkipTutorials() {
    for (const auto key : {Keys::TutorialIntroDone, Keys::TutorialRewindDone, Keys::TutorialPowerupsDone,
                           Keys::TutorialExtraCardsDone, Keys::TutorialWrongCardDone, Keys::TutorialDailyRewardDone,
                           Keys::TutorialSprintDone, Keys::TutorialGameOverDone, Keys::TutorialChallenge1Done,
                           Keys::TutorialChallenge2Done, Keys::TutorialChallenge3Done, Keys::TutorialJockeyClubDone}) {
        Settings::SetInt(key, 1);
    }
}

// Does nothing if a move exists. Otherwise the first uncovered board card gets the rank above the
// waste pile's top: with a five there, it is ranks::Above(5). A top value below two counts as two.
// Needs a card on the waste pile and an uncovered one on the board.
void MakeACardFit(GameCore& race) {
    if (race.DoesWastePileTopCardMatchesABoardCard()) return;
    Card& card = *std::ranges::find_if(race.board, [](const Card& each) { return each.isOnTop; });
    card.Init(ranks::Above(std::max(race.wastePile.back()->value, ranks::kTwo)), card.suit, true, 0);
}

}  // namespace

void Tour::WaitUntil(const std::function<bool()>& condition, std::string_view what) {
    if (!game.WaitUntil(condition, kPatienceSeconds))
        throw std::runtime_error("Waited in vain for " + std::string(what));
}

void Tour::WaitFor(std::string_view control) {
    std::optional<drive::ReachableControl> before;
    const auto hasSettled = [&] {
        game.Wait(0.1f);
        // Compares two sightings 0.1 seconds apart. At x = 100, 130 and 130.5 the third look
        // succeeds, as it moved by 0.5. If the control vanishes, the comparison starts afresh.
        const auto last = std::exchange(before, game.FindControl(control));
        return last && before && Distance(last->point, before->point) <= 1;
    };
    WaitUntil(hasSettled, control);
}

void Tour::Press(std::string_view controls) {
    for (const std::string& control : engine::Split(controls, ' ')) {
        // Waited for only after the previous tap, so a name may belong to a popup which that tap
        // opens.
        WaitFor(control);
        game.Tap(game.FindControl(control).value().point);
    }
}

void Tour::PlayerAt(int level, int coins) {
    WaitFor("startButton");
    SkipTutorials();
    for (int won = 1; won < level; ++won) {
        // Varies the stars: levels 1 to 7 get 2, 1, 2, 3, 2, 3, 1.
        UserData::starsInModules[won] = won % 5 == 2 ? 1 : 3 - won % 2;
        UserData::finishedModules.push_back(won);
        UserData::ModuleUnlockedAnimationDone(won + 1, false);
    }
    // Integer division counts finished tracks only. If a track had ten levels, a player at level
    // 30 would have finished two.
    for (int track = 0; track < (level - 1) / LevelSelection::levelsPerTrack; ++track)
        SponsorshipHandler::SavePurseReceived(track);
    UserData::UnlockNewModule(level);
    UserData::RestockAllHorseshoes();
    // Passes the difference, so the balance ends at the wanted sum whatever the player held; it is
    // negative for one who had more.
    UserData::AddCoins(coins - UserData::coins, false);
    UserData::SavePlayerProgress();
    Settings::SetInt(Keys::LastSelectedLevelDot, level);
}

void Tour::OpenMap() {
    Press("startButton");
    WaitUntil([] { return LevelSelection::instance && !LevelSelection::levelSelectionIsLoading; }, "the map");
    Wait(1.5f);
}

void Tour::MapAt(int level, int coins) {
    PlayerAt(level, coins);
    OpenMap();
}

void Tour::Preview(int level) {
    Press("LevelDot" + std::to_string(level));
    WaitFor("gameOverPopup/closeButton");
}

void Tour::Race(int level) {
    drive::OpenRace(game, level);
    // The table is still empty when OpenRace returns, so a filled waste pile shows that dealing
    // has begun, and the lifted blocker that taps get through.
    WaitUntil([] { return !drive::RunningRace()->wastePile.empty() && !GameUI::InScene().touchBlocker->activeSelf(); },
              "the deal");
}

void Tour::RaceAt(int level, int coins) {
    PlayerAt(level, coins);
    Race(level);
}

void Tour::PlayRun(int cards) {
    drive::RacePlayer player(game);
    for (; cards > 0 && player.WaitForTurn(); --cards) {
        // Repeated before each move, because the last one changed the pile's top card and may have
        // uncovered others.
        MakeACardFit(*drive::RunningRace());
        player.PlayMove();
    }
}

void Tour::LeaveNoMove() {
    constexpr int kEight = 8, kKing = 13;
    GameCore& race = *drive::RunningRace();
    // One more than the cards left to draw: with 20 in the stock it is 21, a count that drawing
    // them all does not reach.
    GameCore::helpPlayerAfterNoMatchCount = int(race.stock.size()) + 1;
    for (Card& card : race.board) {
        card.cardType = CardType::Type::Standard;  // a special card is a move of its own
        card.Init(kEight, card.suit, true, 0);
    }
    for (Card& card : race.stock) card.Init(kKing, card.suit, false, 0);
    race.wastePile.back()->Init(kKing, race.wastePile.back()->suit, false, 0);
}

void Tour::LeaveNothingToPlay() {
    GameCore& race = *drive::RunningRace();
    // Covered and face-down cards are ignored, as they cannot be played. If only neighbouring
    // ranks fit, an uncovered three and nine rule out two, and three is chosen.
    const auto fitsNothing = [&](int rank) {
        return std::ranges::none_of(race.board, [&](const Card& card) {
            return card.isOnTop && card.isFaceUp && ranks::Fit(card.value, rank);
        });
    };
    int rank = ranks::kTwo;
    while (rank <= ranks::kAce && !fitsNothing(rank)) ++rank;
    if (rank > ranks::kAce) throw std::runtime_error("Every rank fits a card on this board");
    Card& top = *race.wastePile.back();
    top.Init(rank, top.suit, false, 0);
}

void Tour::UseUpTheStock() {
    drive::RacePlayer player(game);
    player.throwsTheRace = true;
    while (!drive::RunningRace()->stock.empty()) player.PlayMove();
}

void Tour::Win() {
    // The board's size is the upper limit of the run, which stops sooner if no further turn comes;
    // PlayToEnd then sees the race through.
    PlayRun(int(drive::RunningRace()->board.size()));
    drive::RacePlayer(game).PlayToEnd();
}

void Tour::Lose() {
    drive::RacePlayer player(game);
    player.throwsTheRace = true;
    player.PlayToEnd();
}

}  // namespace gallery
