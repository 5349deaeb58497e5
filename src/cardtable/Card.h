#pragma once

#include <vector>

#include "cardtable/CardType.h"
#include "engine/Names.h"

class GameCore;
class LevelBuilder;

// One playing card of the board, the stock or the waste pile: its rank and kind, the cards that it covers and is
// covered by, and all its movements. LevelBuilder makes it and GameCore drives it, for one level run at most.
// It shows its face at a y angle of 0 and its back at 180; a lower z is nearer the viewer.
class Card : public engine::Component {
public:
    static constexpr Vec2 kSize{0.9f, 1.4f};
    static constexpr float kLayerStep = 0.01f;  // in z, between a card and the one that lies on it
    static constexpr int kCoinSuit = 5, kPowerupSuit = 6;

    static constexpr Vec3 faceDefaultPosition{0, 0.01f, 0}, backDefaultPosition{0, 0, 0.001f};
    static constexpr Vec3 faceDefaultRotation{}, backDefaultRotation{};

    Ref<Object> face, back, sprintEffect, highlightFace, highlightBack, streakBlur, tapArea;
    Template shadowTemplate;

    int value = 0;  // 2 to 14, or 0 for wild
    int suit = 0;   // 1 spades, 2 hearts, 3 diamonds, 4 clubs
    CardType::Type cardType = CardType::Type::Standard;
    int tutorialValue = 0;
    int specialCardFreeHorseShoeValue = 0;
    bool isOnTop = false;
    bool isFaceUp = false;  // changes when a turn is asked for, not when it ends
    bool isOnBoard = false;
    bool isInitalStockCard = false;

    // Those that cover it now, and those that it covered at the deal. The children may have been destroyed since.
    std::vector<Ref<Card>> parents, children;
    int stackID = -1, layerID = 0, highestLayerIDInStack = 0;
    Vec3 startPosition, startRotation, startRotationFaceUp;

    // --- Setting up
    void Init(int value, int suit, bool isOnBoard, float highestCardY);
    void Setup();
    void InitSprites();
    void StartStep2();
    void SetToStartPosition();

    // --- Covering
    void CheckOtherCards();
    void RemoveFromTable();
    void AddToTable();
    void ParentRemoved(Card& parent);
    void ParentAdded(Card& parent);
    void ChildRemoved(Card& child);
    void SetStackID(int id);  // for every card that is connected to this one
    int GetStackID() const { return stackID; }
    void AssignStackID();
    int GetHighestCardsOnTopCount() const;

    // --- Tapping, turning and hints
    void TouchDown();
    void FlipFaceUp();
    void FlipFaceUpSlowly();
    void FlipFaceDown();
    void ShowHighlight();
    void HideHighlight();

    // --- Between the piles. GameCore changes its lists after the call.
    void MoveToWastePile();
    void MoveToStock();
    void MoveBackToBoard();
    void BombRemoveChildren();
    void BombRemove(float bombPostitionX);
    void SprintRemove(float bombPostitionX);

    // --- Animations
    void ShowAnimInAnimation();
    void ShowStockAnimation(int cardStackCounterID);
    void ShowStackAnimation();
    void ShowMatchCardAnimation();
    void DrawFromStockAnimation();
    void BackToStockAnimation();
    void ShowBackToBoardAnimation();
    void ShowBombRemoveAnimation(float bombPositionX);
    void ShowSprintRemoveAnimation(float bombPositionX);
    void ShowWrongCardAnimation();
    void ShowMissedAnimation();
    void ShowAddToStockAnimation(int index, int amount, const std::vector<Ref<Card>>& stock);
    void ShowCreateNewStock(float delay, const std::vector<Ref<Card>>& stock);
    void SlideInStock(float distance);
    void ShowVanishAnimation();
    void ShowFadeAwayAnimation();
    void ShowRemoveExtraCardsAnimation();
    void ShowPowerUpAppearAnimation();
    void ShowPowerUpRewindAnimation();
    void ShowFireworksAnimation(float delay, Object& fw, bool displayFirework);
    void ShowStreakBlurAnimation();

    void OnCreate() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    // Frames for half a turn.
    static constexpr float stdRotationSpeed = 8, slowRotationSpeed = 24;

    bool IsStockCard() const;
    bool IsFromLayout() const;
    void Cover(Card& lower);
    void ShowSides(bool show);

    void RequestTurn(bool faceUp, float frames);
    void FinishTurn();
    float TurnAngle() const;
    void SetTurnAngle(float degrees);
    void ReturnHome();

    Vec3 DealtPosition() const;
    void StopMoving();
    void ResetSidePositions();
    void SetZ(float z);
    Vec3 NextWastePlace() const;
    float InFrontOfWasteZ() const;
    float FlightTime() const;
    void Toss(float height, float angle, float time, float spinTime, bool withMarker);
    void FlyOff(float awayFromX, bool withMarker);
    void FlyInSides(float delay);
    void Shake();

    Sequence InAnimationWithDelay();
    Sequence StackAnimationWithDelay();
    Sequence InAnimationDone(float delay);
    Sequence AnimationStarted(float delay);
    Sequence StackAnimationDone(float delay);
    Sequence PlaceShadow(float delay);
    Sequence StreakBlurAnimationDone(float delay);
    Sequence ShowFirework(float delay);
    Sequence HideCard(float delay);
    Sequence HideSprint(float delay);

    Ref<GameCore> gameCore;
    Ref<LevelBuilder> levelBuilder;
    Ref<Object> firework, shadow;
    Vec3 wastePilePosition;
    float tilt = 0;                 // at home, in degrees counter-clockwise on screen, whichever side is up
    bool slidesUnderStock = false;  // so it is not at home when it starts
    bool doFlipFaceUp = false, doFlipFaceDown = false;
    float currentRotationSpeed = stdRotationSpeed;
    float highestCardY = 0;
    int cardStackCounter = 0;
    SequenceHandle inAnimationCompletedMethod;
};

// Hands a tap on its object's collider to the card.
class CardCollider : public engine::Component {
public:
    Ref<Card> card;

    void TouchDown() { card->TouchDown(); }
};
