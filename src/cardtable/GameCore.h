#pragma once

#include <string>
#include <vector>

#include "engine/Names.h"

class Card;
class ChallengeUI;
class GameUI;
class LevelBuilder;
class LevelConfiguration;
class LevelLayout;
class LevelLayouts;

// The play controller: the piles, the rules, the streak, the medal and the level's end. One for each level run, on the
// object "GameCore". Its static fields carry the chosen level into the play scene and the result out of it.
class GameCore : public engine::Component {
public:
    // A move holds no card: the one to take back is always the top of the waste pile.
    enum class Move { Match, Draw, NotRewindable, PowerupSelected };

    static constexpr std::string_view kObjectName = "GameCore";
    static constexpr int kPayingStreak = 5;        // the shortest that pays coins
    static constexpr int kExtraCards = 3;          // that an extra-cards card puts under the stock
    static constexpr int kMostStockWildCards = 2;  // that the help after dry draws makes in one race
    // A race's end sends up a firework for each card on the waste pile: so many a second, each up to so late, and
    // each so loud that a second's worth, which ring at once, do not clip.
    static constexpr int kFireworksPerSecond = 9;
    static constexpr float kFireworkScatter = 0.1f;
    static float FireworkVolume();

    static inline int levelID = 1;
    static inline int lastLevelID = -1;
    static inline bool currentLevelIsRetry = false;
    static inline bool canShowChallengePopupAtStart = false;
    static inline bool challengeWasCompletedThisRound = false;
    static inline int medalIDLevel = 0;  // of the level that has just ended; 0 is lost
    static inline int helpPlayerAfterNoMatchCount = 5;

    // For the level tooling only.
    static inline int autoPlayCardsLeft = 0, autoPlaySessions = 0, tryCounter = 1;
    static inline std::vector<int> triesToPass;

    Ref<Object> firework1, firework2, firework3, firework4, firework5, firework6, firework7, firework8, firework9,
        firework10;
    Ref<ChallengeUI> challengeUI;

    std::vector<Ref<Card>> stock, wastePile;  // the top card is the last
    std::vector<Ref<Card>> board;
    std::vector<Ref<Card>> allCards;  // as built; some are destroyed later
    Ref<LevelBuilder> levelBuilder;
    Ref<LevelConfiguration> levelConfiguration;  // null until the level is built, a frame after the start
    bool isTutorial = false;
    bool raceHasStarted = false;
    bool levelHasEnded = false;  // the board was cleared or the player has stopped
    int streakNum = 0;
    int currMedalID = 0;
    int cardCounter = 0;  // of the board cards dealt so far

    static std::string GetGameSceneName() { return "Game"; }
    static Vec2 WorldToCanvasPosition(const Object& canvas, const Camera& camera, Vec3 position);

    // --- Taps on cards. They stay off once the level has ended.
    void EnableInputs();
    void DisableInputs();
    // Later still, if a popup is open by then.
    Sequence EnableInputsWithDelay(float seconds);
    bool InputsEnabled() const;

    // --- Coins: the balance and its display
    void AddCoins(int amount, float extraDelay);
    void RemoveCoins(int amount);

    // --- The opening, as the cards and the screen report it
    void CardReady();
    void CardInAnimationDone();
    void CardStackSendFlying();
    void CardStackAnimationDone();
    void AllPopupsClosed();

    // --- Rules
    void CardSelected(Card& card);
    bool DoesCardMatchesWastePileTop(const Card& card) const;
    bool DoesWastePileTopCardMatchesABoardCard() const;
    void HandleSpecialBoardCard(Card& card);
    void RemoveCardFromGame(Card& card);
    bool IsTrackWithSmallCrowd() const;

    // --- Moves and power-ups
    void SaveMoveInHistory(Move move, Card* card = nullptr);
    void SaveSprintMove();
    bool RewindPossible() const;
    void RewindLastMove(bool isFree);
    void AddExtraCards(int amount);
    void CreatePowerUpCard(int value);
    void CreateWildCard();

    // --- Streak
    void IncreaseStreak(Card* card);  // null for a power-up
    static int GetBonusStreakCoins(int coins);

    // --- The level's end
    void PlayerEndsGame();
    // Lets a race that the player ended without a medal go on.
    void ReopenTable() { levelHasEnded = levelIsCompleted = false; }
    void DebugCompleteLevel();
    void ChallengeCompleted();
    void ChallengePopupClosed();

    void OnCreate() override;
    void Start() override;
    void Update() override;

private:
    static constexpr int kHintTurns = 6;

    int LevelNumber() const;  // counted from 1 on a bonus level too
    static Vec3 OnOverlay(Vec3 worldPosition);
    Sequence StockCardsMoving(float duration);
    void FollowStock(float duration);  // with the stock counter
    void NoteRetry();
    void ArmChallenge();
    void BeginTutorial();
    void TrackTrackStart();
    static void TrackProgressEvent(const std::string& id);
    void StoreLastPlayed();

    // GameCoreOpening.cpp
    Sequence BuildLevel();
    LevelLayout ChooseLayout() const;
    void ShuffleCards();
    void DealCards();
    Sequence ShowFirstHint();
    void ShowStockAnimation();
    void TurnTopCards();
    void TurnFirstWasteCard();
    void FinishOpening();

    // GameCoreRules.cpp
    bool IsPlayable(const Card& card) const;
    void HandleStandardBoardCard(Card& card);
    void MoveCardFromBoardToWaste(Card& card);
    void DrawCard();
    void AddCardFromStockToWaste(Card& card);
    void CheckMissedMatch();
    void StockIsEmpty();
    void HideGameOver();
    void NoMatchesInARow();
    void MakeStockWildCard();

    // GameCoreSpecialCards.cpp
    void CreateRandomSpecialCard();
    void HandleSpecialCardBomb(Card& card);
    void HandleSpecialCardCoins(Card& card);
    void HandleSpecialCardExtraCards(Card& card);
    void HandleSpecialCardFreeWildCard(Card& card);
    void HandleSpecialCardFreeHorseshoe(Card& card);
    void HandleSpecialCardReveal(Card& card);
    void HandleSpecialCardShake(Card& card);
    void HandleSpecialCardStreakDoubler(Card& card);
    void HandleSpecialCardSprint(Card& card);
    void BeginSpecialCard(Card& card);
    void FinishSpecialCard();
    void RemoveSpecialCard(Card& card);
    void RemoveSpecialPowerup(Card& card);
    Sequence UpdateWildcardWithDelay(float delay);
    Sequence UpdatePowerupsWithDelay(float delay);
    Sequence UpdateSprintWithDelay(float delay);

    // GameCoreHistory.cpp
    void AddCardFromWasteToStock(Card& card);
    void MoveCardFromWasteToBoard(Card& card);
    void MoveCardFromWasteToPowerups(Card& card);

    // GameCoreStreaks.cpp
    void EndStreak();
    void PayStreak();
    void DecreaseStreak();
    void ShowBlur(Card& card);
    void UpdateMedals();
    void ShowMatchingHighlight();
    void HideHighlight();
    bool PowerupTutorialIsDue() const;

    // GameCoreLevelEnd.cpp
    void EndGame();
    void CloseTable();
    void PayStockBonus();
    Sequence ShowFireworks();
    Sequence LevelCompletedWithDelay(float delay);
    void LevelCompleted();
    void ShowResult();
    void HandleLevelDone();
    void ReportLevelDone() const;
    void HandOverToMap() const;

    Ref<GameUI> gameUI;
    Ref<LevelLayouts> levelLayouts;
    std::vector<int> cardValues, cardSuits;
    std::vector<Move> moveHistory;
    bool isBonusRound = false;

    int cardReadyCounter = 0, stackReadyCounter = 0, stackFlyingCounter = 0, cardStackCounter = 0;
    bool cardsAreReady = false;

    int tutorialStep = 0;  // 1 play a card, 2 draw one, 3 done
    int tutorialArrowTurns = 0, highlightCardsTurns = 0;
    bool rewindAvailable = true, powerupsAvailable = true;

    bool streakDoublerActive = false;
    int noMatchCounter = 0;  // draws in a row that brought nothing
    int stockWildCardsCounter = 0, stockWildCardsMax = kMostStockWildCards;
    bool stockCardsMoving = false;

    bool coinFromStackAnimFinished = false, fireworkAnimFinished = false, levelIsCompleted = false;
    int levelEnds = 0;  // more than one when the race went on after the lost popup
    bool willShowChallengePopupInGame = false, willShowGameOverAfterChallenge = false;
    SequenceHandle stockCardsMovingMethod, ShowGameOverWithDelay, ShowChallengePopupWithDelay;
};
