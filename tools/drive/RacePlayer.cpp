/*
 * Plays a card race by reading the game's own objects and acting through taps on the Driver.
 * WaitUntil drives it all: until its condition holds, it either clears a popup or tutorial step
 * away or lets one frame pass, and it throws when its patience runs out. PlayMove waits for a turn
 * and then repeats TryMove until something has come of it. PlayToEnd repeats PlayMove until the
 * race has ended, then waits for a result to show.
 */
#include "drive/RacePlayer.h"

#include <algorithm>
#include <bitset>
#include <stdexcept>

#include "cardtable/Card.h"
#include "cardtable/CardRanks.h"
#include "cardtable/GameCore.h"
#include "cardtable/powerups/PowerUpIconBig.h"
#include "cardtable/powerups/PowerUpPanel.h"
#include "challenges/ChallengePopup.h"
#include "drive/Driver.h"
#include "drive/TableView.h"
#include "engine/time/Time.h"
#include "engine/ui/Control.h"
#include "gamescreen/GameUI.h"
#include "gamescreen/popups/GameLostPopup.h"
#include "gamescreen/popups/GameOverPopup.h"
#include "gamescreen/popups/RefillPopup.h"
#include "meta/login/LoginRewardPopup.h"
#include "meta/store/GiftReminderPopup.h"
#include "profile/UserData.h"

namespace drive {
namespace {

using enum CardType::Type;

constexpr double kPatienceSeconds = 60;
constexpr float kSecondsBetweenPresses = 0.3f;

// Looked up anew by each caller, so that a race that has gone is reported by an exception and not
// used.
GameCore& Race() {
    if (GameCore* race = RunningRace()) return *race;
    throw std::runtime_error("no race is running");
}

// Looks for the longest run among the face-up cards of a board; of two as long, the one that lifts more covers.
class RunFinder {
public:
    explicit RunFinder(const std::vector<Ref<Card>>& board) {
        for (const Card& card : board) {
            if (!card.isFaceUp || !IsPlayedByRank(card.cardType)) {
                // An empty entry keeps the indexes equal to the board's, which the cover bits
                // below rely on.
                cards_.push_back({});
                continue;
            }
            Seen seen{.card = &card};
            // Records by board position the cards that must go before this one can be played. The
            // sets have 64 bits, and std::bitset throws when a higher position is set.
            for (const Ref<Card>& parent : card.parents)
                seen.covers.set(std::ranges::find(board, parent) - board.begin());
            cards_.push_back(seen);
        }
    }

    // Null when no card fits that rank.
    const Card* FirstCardOn(int rank) { return Best(rank, {}).first; }

private:
    using Set = std::bitset<64>;

    struct Seen {
        const Card* card = nullptr;  // null for one that cannot be part of a run
        Set covers = {};
    };
    struct Run {
        const Card* first = nullptr;
        int score = 0;
    };

    // Tries each card that fits the rank, then searches on from that card's value with the card
    // marked as played. A run of 3 cards with 5 children scores 3005 and beats a run of 2 with 9,
    // at 2009, so length decides as long as a run's children stay below 1000. When nothing fits,
    // first is null and the score is 0.
    Run Best(int rank, Set played) {
        constexpr int kScorePerCard = 1000;
        Run best;
        for (std::size_t i = 0; i < cards_.size(); ++i) {
            const auto& [card, covers] = cards_[i];
            // A card is open once all its covers have been played in this run. With covers 3 and 5
            // and only 3 played, 5 remains and the card is passed over.
            if (!card || played[i] || (covers & ~played).any() || !ranks::Fit(card->value, rank)) continue;
            // The budget is shared by the whole search. Once it is spent, each level settles for
            // the first card it has tried, but still tries one, so a fitting card is found even
            // then.
            if (--looksLeft_ < 0 && best.first) break;
            const int score = kScorePerCard + int(card->children.size()) + Best(card->value, Set(played).set(i)).score;
            if (score > best.score) best = {card, score};
        }
        return best;
    }

    std::vector<Seen> cards_;
    int looksLeft_ = 20000;  // a board that is wholly face up has too many runs to try them all
};

const Card* FirstOnTop(const GameCore& race, const std::function<bool(const Card&)>& wanted) {
    const auto found = std::ranges::find_if(race.board, [&](const Card& card) { return card.isOnTop && wanted(card); });
    return found == race.board.end() ? nullptr : found->get();
}

const Card* FittingStandardCard(const GameCore& race) {
    return FirstOnTop(
        race, [&](const Card& card) { return card.cardType == Standard && race.DoesCardMatchesWastePileTop(card); });
}

const Card* BestCard(const GameCore& race) {
    // Special cards come first because they do not depend on the rank on the waste pile.
    if (const Card* special = FirstOnTop(race, [](const Card& card) { return !IsPlayedByRank(card.cardType); }))
        return special;
    // Needs a card on the waste pile. A wild one is searched as ranks::kWild, not by its own
    // value.
    const Card& top = race.wastePile.back();
    return RunFinder(race.board).FirstCardOn(top.cardType == StockWildCard ? ranks::kWild : top.value);
}

// While this is true, WaitForTurn holds the turn back and ClearTheWay works towards laying a
// horseshoe. Both must use the same test, or the player would tap without a fitting card or wait
// for nothing.
bool TutorialWantsAHorseshoe() {
    return GameUI::InScene().isPowerupTutorial && !FittingStandardCard(Race());
}

}  // namespace

void RacePlayer::WaitUntil(const std::function<bool()>& condition, std::string_view what) {
    const double limit = Time::unscaledTime() + kPatienceSeconds;
    // The condition may itself tap, as PlayMove's does, so it is run exactly once per round.
    while (!condition()) {
        if (Time::unscaledTime() > limit)
            throw std::runtime_error("The race player waited in vain for " + std::string(what));
        if (ClearTheWay()) {
            // Gives the game time to respond to the press before the way is looked at again.
            driver_.Wait(kSecondsBetweenPresses);
        } else {
            driver_.Step();
        }
    }
}

bool RacePlayer::WaitForTurn() {
    const auto hasTurn = [] { return Race().raceHasStarted && Race().InputsEnabled() && !TutorialWantsAHorseshoe(); };
    WaitUntil([&] { return Race().levelHasEnded || hasTurn(); }, "its turn");
    return !Race().levelHasEnded;
}

bool RacePlayer::PlayMove() {
    if (!WaitForTurn()) return false;
    // Cards in flight hide others and a popup may open at any moment, so a move can take several tries.
    WaitUntil([this] { return !WaitForTurn() || TryMove(); }, "a move");
    // Also true when the race ended during the tries; the next call then returns false.
    return true;
}

int RacePlayer::PlayToEnd() {
    while (PlayMove()) {
    }
    const GameUI& ui = GameUI::InScene();
    WaitUntil([&] { return ui.gameOverPopup->activeSelf() || ui.gameLostPopup->activeSelf(); }, "the result");
    return GameCore::medalIDLevel;
}

bool RacePlayer::TryMove() {
    const GameCore& race = Race();
    const GameUI& ui = GameUI::InScene();
    // Not null here: WaitForTurn has just returned true, which in this tutorial requires a fitting
    // standard card, and no frame has passed since.
    if (ui.isPowerupTutorial) return TapCard(*FittingStandardCard(race));
    const Card* best = BestCard(race);
    if (best && !throwsTheRace) return TapCard(*best);
    // With no stock left and nothing to play, the race can only be ended, by whichever of the two
    // buttons can be pressed.
    if (race.stock.empty()) return Press(ui.endLevelButton1) || Press(ui.endLevelButton2);
    // A stock that cannot be reached yet means trying again later. It must not be mistaken for the
    // tutorial's refusal, which shows as a tap that moved nothing.
    if (!TapPoint(race.stock.back())) return false;
    // The tutorial refuses to deal while its first run lasts.
    return TapCard(race.stock.back()) || (race.isTutorial && best && TapCard(*best));
}

// True when the tap has moved the card.
bool RacePlayer::TapCard(const Card& card) {
    const std::optional<Vec2> point = TapPoint(card);
    if (!point) return false;
    const auto pileSizes = [] { return std::pair(Race().board.size(), Race().stock.size()); };
    const auto before = pileSizes();
    driver_.Tap(*point);
    // Playing shrinks the board and drawing shrinks the stock: from 20 and 10 to 19 and 10, say. A
    // tap that the game ignored leaves both as they were, and the move is tried again.
    return pileSizes() != before;
}

// True when there was something to press.
bool RacePlayer::ClearTheWay() {
    const GameUI& ui = GameUI::InScene();
    if (Press(ui.refillPopup->refillOnButton)) return true;  // switches the refill off
    // Comes after the refill button, which could no longer be pressed once its popup had closed.
    if (ui.refillPopup->activeSelf() || ui.challengePopup->activeSelf()) {
        driver_.Back();
        return true;
    }
    // False while the popup's button cannot be reached, as during an animation; WaitUntil then
    // lets a frame pass and asks again.
    if (ui.giftReminderPopup->activeSelf()) return Press(ui.giftReminderPopup->object().name() + "/closeButton");
    if (ui.loginRewardPopup->activeSelf())
        return Press(ui.loginRewardPopup->claimButton) || Press(ui.loginRewardPopup->closeButton);
    if (ui.waitingForTutorialRewind) return Press(ui.rewindButton);
    if (ui.waitingForTutorialDailyReward) return Press(ui.dailyRewardButton);
    return TutorialWantsAHorseshoe() && UseTutorialHorseshoe();
}

// One press of: open the overlay, choose a value, buy it, lay it.
bool RacePlayer::UseTutorialHorseshoe() {
    const GameUI& ui = GameUI::InScene();
    if (!ui.powerUpPanel->activeSelf()) return Press(ui.powerupButton->path());
    if (Press("buyButton")) return true;
    // Stops at the first value whose slot was pressed, so that one call makes one press. Values
    // above the highest horseshoe have no slot to look up, and a slot that is neither owned nor
    // affordable is passed over.
    return std::ranges::any_of(ui.CheckPossiblePowerups(), [&](int value) {
        if (value > UserData::kHighestHorseshoe) return false;
        const PowerUpIconBig& slot = ui.powerUpPanel->powerupIcons.at(value - UserData::kLowestHorseshoe);
        return (UserData::GetNumberOfHorseShoes(value) > 0 || UserData::coins >= slot.GetPrice()) &&
               Press(slot.object().path());
    });
}

bool RacePlayer::Press(const Button& button) {
    return button.activeInHierarchy() && Press(button.object().path());
}

bool RacePlayer::Press(const std::string& names) {
    const std::optional<ReachableControl> control = driver_.FindControl(names);
    if (control) driver_.Tap(control->point);
    // Tells that a tap was made, not that the game acted on it.
    return control.has_value();
}

}  // namespace drive
