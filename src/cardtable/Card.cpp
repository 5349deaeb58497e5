// A card's set-up, its covering links, and its turning over.
#include "cardtable/Card.h"

#include <algorithm>
#include <cmath>

#include "cardtable/CardFaces.h"
#include "cardtable/CardRanks.h"
#include "cardtable/GameCore.h"
#include "cardtable/LevelBuilder.h"
#include "cardtable/editor/LevelEditor.h"
#include "engine/base/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Collider.h"
#include "engine/text/Strings.h"
#include "profile/UserData.h"
#include "toolkit/QLTween.h"

using engine::Approximately, engine::Quat;

namespace {

constexpr float kDegreesPerRadian = 180 / engine::kPi;
constexpr float kFaceUpAngle = 0, kFaceDownAngle = 180;

// In degrees counter-clockwise on screen. Turning the card over does not change it.
float TiltOf(const Object& card) {
    // Reads how far the card's own up axis leans from the screen's. A card that leans 30 degrees
    // to the left has an up axis of about (-0.5, 0.87), and atan2(0.5, 0.87) gives back 30.
    const Vec3 up = card.localRotation() * Vec3{0, 1, 0};
    return std::atan2(-up.x, up.y) * kDegreesPerRadian;
}

std::vector<int> MissingHorseshoes() {
    std::vector<int> missing;
    for (int value = UserData::kLowestHorseshoe; value <= UserData::kHighestHorseshoe; ++value) {
        if (UserData::GetNumberOfHorseShoes(value) == 0) missing.push_back(value);
    }
    return missing;
}

void AddOnce(std::vector<Ref<Card>>& cards, Card& card) {
    if (std::ranges::find(cards, Ref<Card>(card)) == cards.end()) cards.emplace_back(card);
}

}  // namespace

// --- Setting up

void Card::OnCreate() {
    levelBuilder = Scene::Get(GameCore::kObjectName).Get<LevelBuilder>();
    gameCore = levelBuilder->object().Get<GameCore>();
    wastePilePosition = WithZ(levelBuilder->wastePileTransform->position().xy(), LevelBuilder::kWastePileZ);
}

void Card::Init(int value, int suit, bool isOnBoard, float highestCardY) {
    this->value = value;
    this->suit = suit;
    this->isOnBoard = isOnBoard;
    this->highestCardY = highestCardY;
    Setup();
}

// Settles the card's type before InitSprites picks the pictures by it. A horseshoe card with no
// horseshoe missing becomes a standard card, and a tutorial card takes its fixed rank and is a
// standard card from then on.
void Card::Setup() {
    using enum CardType::Type;
    streakBlur->SetActive(false);
    if (cardType == FreeHorseshoe) {
        const std::vector<int> missing = MissingHorseshoes();
        if (missing.empty()) {
            cardType = Standard;
        } else {
            specialCardFreeHorseShoeValue = Random::Pick(missing);
        }
    } else if (cardType == TutorialCard) {
        value = tutorialValue;
        cardType = Standard;
    } else if (cardType == StreakDoubler) {
        value = ranks::kWild;
    }
    InitSprites();
}

void Card::InitSprites() {
    using enum CardType::Type;
    const auto show = [this](const Sprite& faceSprite, CardBacks::Index backIndex) {
        face->Get<SpriteRenderer>().sprite = faceSprite;
        back->Get<SpriteRenderer>().sprite = CardBacks::backs.at(backIndex);
    };
    if (cardType == Coins) {
        show(CardFaces::faces.at(kCoinSuit).at(value), CardBacks::kCoinCard);
    } else if (cardType == FreeHorseshoe) {
        // The faces are stored from the lowest horseshoe up, so that one has index 0.
        show(CardFaces::freeHorseShoeFaces.at(specialCardFreeHorseShoeValue - UserData::kLowestHorseshoe),
             CardBacks::kSpecial);
    } else if (CardFaces::specialFaces.contains(cardType)) {
        // A wild card must not give itself away while it lies on the stock.
        show(CardFaces::specialFaces.at(cardType),
             cardType == StockWildCard ? CardBacks::kStandard : CardBacks::kSpecial);
    } else {
        if (cardType != Standard) Log::Warning("Not valid card type");
        show(CardFaces::faces.at(suit).at(value), CardBacks::kStandard);
    }
}

void Card::Start() {
    // A card that slides under the stock got its home from ShowAddToStockAnimation, and
    // SlideInStock may have shifted it since, so its present position must not replace it.
    if (!slidesUnderStock) startPosition = object().position();
    // The home is saved above; the card itself waits five units lower until its entrance.
    if (IsStockCard() && isInitalStockCard) object().SetPosition(startPosition - Vec3{0, 5, 0});
    startRotation = startRotationFaceUp = object().eulerAngles();
    if (!isFaceUp) startRotationFaceUp.z = -startRotationFaceUp.z;
    CheckOtherCards();
    gameCore->CardReady();

    // Lying exactly on its side, a card's angles cannot tell which way it faces.
    const Vec3 angles = object().localEulerAngles();
    if (Approximately(angles.z, 90) || Approximately(angles.z, 270))
        object().SetLocalEulerAngles(angles - Vec3{0, 0, 1});
    // Measured after the nudge, because SetTurnAngle rebuilds the whole rotation from this value.
    tilt = TiltOf(object());
}

void Card::StartStep2() {
    // Rounded to whole degrees, so that 359.8 becomes 360 and still counts as face up.
    if (engine::RoundToInt(object().eulerAngles().y) % 360 == 0) {
        isFaceUp = true;
    } else {
        // Seen from the back a lean has the opposite sign. This makes it the lean of the face-up
        // card, which the way back to the board uses with a y angle of 0.
        startRotation.z = -startRotation.z;
    }
    HideHighlight();
    streakBlur->SetActive(false);
    // Relies on complete parent lists, so the cards that may lie above must have been through
    // Start by now.
    isOnTop = parents.empty();

    if (LevelEditor::IsActive()) {
        object().SetPosition(IsStockCard() ? startPosition : DealtPosition());
        ShowSides(true);
        return;
    }
    if (!IsFromLayout() || !isOnBoard) return;
    // The controller turns the uncovered cards up one by one after the deal.
    if (isOnTop) FlipFaceDown();
    StartSequence(InAnimationWithDelay());
    // Hidden for the moment: ShowAnimInAnimation shows the sides again once it has put the card
    // off screen.
    ShowSides(false);
}

void Card::SetToStartPosition() {
    // Also drops the pending report to GameCore that the entrance is done.
    inAnimationCompletedMethod.Stop();
    ReturnHome();
}

// A tween that is stopped half-way must not leave the card askew.
void Card::ReturnHome() {
    QLTween::Stop(object(), false);
    object().SetPosition(startPosition);
    // Restores the tilt but keeps how far the card has turned over, so a running turn can go on
    // from there.
    SetTurnAngle(TurnAngle());
}

bool Card::IsStockCard() const {
    // The object's name alone decides this, so renaming one changes how its card is dealt and
    // linked.
    return engine::Contains(object().name(), "stock");
}

bool Card::IsFromLayout() const {
    return !IsStockCard() && !engine::Contains(object().name(), "powerup");
}

void Card::ShowSides(bool show) {
    face->SetActive(show);
    back->SetActive(show);
}

void Card::ShowHighlight() {
    highlightFace->SetActive(true);
    highlightBack->SetActive(true);
}

void Card::HideHighlight() {
    highlightFace->SetActive(false);
    highlightBack->SetActive(false);
}

// --- Covering

void Card::CheckOtherCards() {
    if (!IsFromLayout()) return;
    const Vec3 position = object().position();
    for (const Object& other : engine::AreaCollider::Overlapping(engine::Rect::Around(position.xy(), kSize))) {
        Card* card = other.Find<Card>();
        if (!card) continue;
        // Only direct neighbours are linked. For a card at z 0, one at -0.01 covers it and one at
        // 0.01 lies beneath it; a card two layers away, or this card itself, matches neither case.
        if (Approximately(other.position().z, position.z - kLayerStep)) {
            card->Cover(*this);
        } else if (Approximately(other.position().z, position.z + kLayerStep)) {
            Cover(*card);
        }
    }
}

// Links both directions. Two neighbours find each other from either side, so the second call must
// add nothing.
void Card::Cover(Card& lower) {
    AddOnce(children, lower);
    AddOnce(lower.parents, *this);
}

// Keeps its own list of children, so that AddToTable can cover the same cards again after a
// rewind.
void Card::RemoveFromTable() {
    isOnBoard = false;
    for (const Ref<Card>& child : children) {
        if (child) child->ParentRemoved(*this);
    }
}

void Card::AddToTable() {
    isOnBoard = true;
    for (const Ref<Card>& child : children) {
        if (child) child->ParentAdded(*this);
    }
}

void Card::ParentRemoved(Card& parent) {
    std::erase(parents, &parent);
    // Only the last covering card to go uncovers this one.
    if (!parents.empty()) return;
    isOnTop = true;
    FlipFaceUp();
}

void Card::ParentAdded(Card& parent) {
    AddOnce(parents, parent);
    isOnTop = false;
    FlipFaceDown();
}

void Card::ChildRemoved(Card& child) {
    std::erase(children, &child);
}

// Writes the id before it follows the links and skips cards that already carry it. That ends the
// walk, although parents and children point back at each other.
void Card::SetStackID(int id) {
    stackID = id;
    for (const auto* linked : {&children, &parents}) {
        for (Card& card : *linked) {
            if (card.stackID != id) card.SetStackID(id);
        }
    }
}

void Card::AssignStackID() {
    if (children.empty()) return;
    // An id of -1 means that no stack was assigned yet. In that case this card's id spreads
    // through the links; otherwise this card adopts the child's.
    if (children.front()->stackID == -1) {
        SetStackID(stackID);
    } else {
        stackID = children.front()->stackID;
    }
}

// Layer by layer, because following every chain by itself takes exponential time in a dense heap.
int Card::GetHighestCardsOnTopCount() const {
    // Counts layers, not cards: if B and C cover this card and D covers B, the layers are {B, C}
    // and {D}, which makes 2. An uncovered card gives 0.
    int count = 0;
    for (std::vector<Ref<Card>> layer = parents; !layer.empty(); ++count) {
        std::vector<Ref<Card>> above;
        for (const Card& card : layer) {
            for (Card& parent : card.parents) AddOnce(above, parent);
        }
        layer = std::move(above);
    }
    return count;
}

// --- Tapping and turning

void Card::TouchDown() {
    if (!parents.empty()) return;
    // A tap does not wait for the turn; the card is flat before GameCore moves it.
    if (doFlipFaceUp || doFlipFaceDown) FinishTurn();
    gameCore->CardSelected(*this);
}

void Card::FlipFaceUp() {
    RequestTurn(true, stdRotationSpeed);
}

void Card::FlipFaceUpSlowly() {
    RequestTurn(true, slowRotationSpeed);
}

void Card::FlipFaceDown() {
    RequestTurn(false, stdRotationSpeed);
}

// Replaces a turn that is still going the other way.
void Card::RequestTurn(bool faceUp, float frames) {
    // The flag holds the side that was asked for, so a second request for it changes nothing:
    // FlipFaceUp during a slow turn leaves the turn slow.
    if (isFaceUp == faceUp) return;
    isFaceUp = doFlipFaceUp = faceUp;
    doFlipFaceDown = !faceUp;
    currentRotationSpeed = frames;
}

void Card::Update() {
    if (LevelEditor::IsActive() || !(doFlipFaceUp || doFlipFaceDown)) return;
    // 8 frames make 22.5 degrees a step, and 24 make 7.5.
    const float step = 180 / currentRotationSpeed;
    // Read from the rotation itself, so a reversed turn goes on from where the card is. For an
    // exact half turn from 180 to 0, the remainder of -181 is 179, and adding 1 gives +180, where
    // a bare remainder would give -180.
    const float angle = TurnAngle();
    // The shorter way round, and forwards when both are as long.
    const float remaining = std::remainder((isFaceUp ? kFaceUpAngle : kFaceDownAngle) - angle - 1, 360.0f) + 1;
    // The half degree of slack absorbs rounding, which could otherwise cost one more tiny step.
    if (std::abs(remaining) < step + 0.5f) {
        FinishTurn();
    } else {
        SetTurnAngle(angle + std::copysign(step, remaining));
    }
}

void Card::FinishTurn() {
    doFlipFaceUp = doFlipFaceDown = false;
    SetTurnAngle(isFaceUp ? kFaceUpAngle : kFaceDownAngle);
}

// About the card's own up axis. For a tilted card that is not its y angle.
float Card::TurnAngle() const {
    // Takes the tilt out first and then sees where the forward axis points: (0, 0, 1) gives 0 and
    // (1, 0, 0) gives 90.
    const Vec3 forward = Quat::FromEuler({0, 0, -TiltOf(object())}) * object().localRotation() * Vec3{0, 0, 1};
    return std::atan2(forward.x, forward.z) * kDegreesPerRadian;
}

void Card::SetTurnAngle(float degrees) {
    // The right-hand factor acts first: the card turns about its upright axis and is tilted
    // afterwards. Using the stored tilt keeps rounding errors from adding up over a turn.
    object().SetLocalRotation(Quat::FromEuler({0, 0, tilt}) * Quat::FromEuler({0, degrees, 0}));
}
