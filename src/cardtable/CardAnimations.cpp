// Every movement of a card. The card's own object travels in the world; its face and back hop and spin inside it.
#include <algorithm>
#include <array>

#include "cardtable/Card.h"
#include "cardtable/GameCore.h"
#include "cardtable/LevelBuilder.h"
#include "engine/base/Random.h"
#include "toolkit/ColorTool.h"
#include "toolkit/HapticFeedbackController.h"
#include "toolkit/QLTween.h"
#include "toolkit/sound/SoundManager.h"

namespace {

constexpr std::string_view kLinear = QLTween::EaseType_linear, kIn = QLTween::EaseType_easeInQuad,
                           kOut = QLTween::EaseType_easeOutQuad, kInOut = QLTween::EaseType_easeInOutQuad,
                           kSettle = QLTween::EaseType_easeOutCirc;

constexpr float kOffScreenY = 5;
constexpr float kMoveSeconds = 0.5f, kFadeSeconds = 0.25f, kDealSeconds = 0.9f, kRocketSeconds = 0.8f;
// Slightly longer than a move, so that a follow-up does not start before the move has ended.
constexpr float kJustAfterMove = kMoveSeconds + 0.01f;
constexpr float kHighHop = 10, kLowHop = 4;  // in the card's own units
// Whole turns, clockwise on screen, so a part ends at the angle it started from.
constexpr float kThreeTurns = -1080, kTwoTurns = -720;
// The spin ends a little before the flight: a flight of 0.6 seconds gets about 0.55 seconds of
// spin.
constexpr float kFlightToSpinTime = 1.1f;
constexpr Vec3 kSwollen{1.25f, 1.25f, 1};

constexpr std::array kDealSounds{SoundManager::snd_card_animIn1, SoundManager::snd_card_animIn2,
                                 SoundManager::snd_card_animIn3, SoundManager::snd_card_animIn4};
constexpr std::array kFireworkSounds{SoundManager::snd_fireworks1, SoundManager::snd_fireworks2};
constexpr std::array kFireworkPulses{HapticKind::Selection, HapticKind::LightImpact, HapticKind::MediumImpact,
                                     HapticKind::HeavyImpact};

// The last field chooses the space: false is the world's, as here, and true the parent's, as in
// Hop.
void Move(Object& object, Vec3 to, float time, float delay, std::string_view ease) {
    QLTween::MoveTo(object, {to, time, delay, ease, false});
}

void Rotate(Object& object, Vec3 to, float time, float delay, std::string_view ease) {
    QLTween::RotateTo(object, {to, time, delay, ease, false});
}

// Up in the first half of the time and down in the second, which is delayed by the first. The
// resting place is read on entry, so a part that is caught in mid-hop would settle too high;
// callers put the sides back first where that can happen.
void Hop(Object& part, float height, float time) {
    const Vec3 rest = part.localPosition();
    QLTween::MoveTo(part, {rest + Vec3{0, height, 0}, time / 2, 0, kOut, true});
    QLTween::MoveTo(part, {rest, time / 2, time / 2, kIn, true});
}

void Spin(Object& part, float angle, float time) {
    QLTween::RotateTo(part, {0, 0, angle, time, 0, kOut, true});
}

}  // namespace

// --- What the animations share

void Card::StopMoving() {
    // The sides have tweens of their own and must be stopped by name. All three stay where they
    // were caught, so it is up to the caller to put them right.
    for (Object* part : {&object(), &*face, &*back}) QLTween::Stop(*part, false);
}

void Card::ResetSidePositions() {
    face->SetLocalPosition(faceDefaultPosition);
    back->SetLocalPosition(backDefaultPosition);
}

void Card::SetZ(float z) {
    object().SetPosition(WithZ(object().position().xy(), z));
}

// The place after the last card of the pile. Ask before GameCore adds this card to its list, or
// the answer is one place too far.
Vec3 Card::NextWastePlace() const {
    return levelBuilder->WastePlace(gameCore->wastePile.size());
}

float Card::InFrontOfWasteZ() const {
    // One layer nearer the viewer than the pile's last card. The pile must not be empty.
    return gameCore->wastePile.at(gameCore->wastePile.size() - 1)->object().position().z - kLayerStep;
}

float Card::FlightTime() const {
    // Ten units a second, but at least 0.6 seconds: 8 units take 0.8 seconds, and 3 units take
    // 0.6.
    return std::max(0.6f, Distance(object().position().xy(), wastePilePosition.xy()) / 10);
}

void Card::Toss(float height, float angle, float time, float spinTime, bool withMarker) {
    // Face and back get the same tweens, so that they stay together as one card.
    std::vector<Ref<Object>> parts{face, back};
    if (withMarker) parts.push_back(sprintEffect);
    for (Object& part : parts) {
        Hop(part, height, time);
        Spin(part, angle, spinTime);
    }
}

// --- The deal

// Behind every card that is at home, and in front of the stacks that were dealt before its own.
Vec3 Card::DealtPosition() const {
    // Stack 0 waits 70 behind its home and stack 3 waits 67 behind.
    return startPosition + Vec3{0, 0, 70 - float(stackID)};
}

Sequence Card::InAnimationWithDelay() {
    co_await NextFrame();
    ShowAnimInAnimation();
}

void Card::ShowAnimInAnimation() {
    // Stacks come in by their id, and within a stack the highest layer comes first. In stack 2, a
    // card two layers below the highest has a turn of 0.8 + 0.14 + 0.1 = 1.04 and sets off at 1.54
    // seconds.
    const float turn = float(stackID) * 0.4f + float(highestLayerIDInStack - layerID) * 0.07f + 0.1f;
    const float delay = turn + 0.5f;
    // Covered cards swing in from 75 degrees. An uncovered one may still be turning face down, and
    // Update sets the same rotation that this tween would.
    if (!isOnTop) {
        const Vec3 angles = object().localEulerAngles();
        object().SetLocalEulerAngles(angles + Vec3{0, 0, object().position().x >= 0 ? 75.0f : -75.0f});
        Rotate(object(), angles, kDealSeconds, delay, kSettle);
    }
    // Already at the depth where it will land, so the cards keep their order in depth throughout
    // the flight.
    object().SetPosition({startPosition.x * 0.5f, kOffScreenY, DealtPosition().z});
    Move(object(), DealtPosition(), kDealSeconds, delay, kSettle);

    if (++gameCore->cardCounter % 3 == 0)
        SoundManager::instance->PlaySoundWithDelay(Random::Pick(kDealSounds), turn + 0.6f);
    // This is 0.6 seconds after the card sets off, so GameCore hears of it while the last 0.3
    // seconds of the glide are still running.
    inAnimationCompletedMethod = StartSequence(InAnimationDone(turn + 1.1f));
    StartSequence(PlaceShadow(delay));
    ShowSides(true);
}

Sequence Card::InAnimationDone(float delay) {
    co_await Seconds(delay);
    gameCore->CardInAnimationDone();
}

Sequence Card::PlaceShadow(float delay) {
    co_await Seconds(delay);
    shadow = Instantiate(shadowTemplate, *object().parent());
}

// After the tweens, so that the shadow does not lag a frame behind.
void Card::LateUpdate() {
    if (!shadow || !shadow->activeSelf()) return;
    const Vec3 position = object().position();
    // The shadow hangs lower the further the card is from home: 4 units away it is 2 below. Depth
    // is left out, because a dealt card lands far behind its home.
    const float drop = 0.5f * Distance(startPosition.xy(), position.xy());
    // Half a layer behind the card, so it falls between this card and the one beneath.
    shadow->SetPosition(position + Vec3{0, -drop, kLayerStep / 2});
    shadow->SetEulerAngles(object().eulerAngles());
    // Within 0.02 units of home the shadow has done its work.
    if (drop <= 0.01f) shadow->Destroy();
}

void Card::ShowStockAnimation(int cardStackCounterID) {
    cardStackCounter = cardStackCounterID;
    if (!IsStockCard()) return;
    ShowSides(false);
    StartSequence(StackAnimationWithDelay());
}

Sequence Card::StackAnimationWithDelay() {
    co_await NextFrame();
    ShowStackAnimation();
}

void Card::ShowStackAnimation() {
    // Spreads the waiting cards out to the right. In a stock of 20, the card with counter 5 has 15
    // above it, starts 1 + 2.25 units right of its home and sets off after 0.75 seconds.
    const float cardsAbove = float(std::ssize(gameCore->stock) - cardStackCounter);
    const float delay = 0.05f * float(cardStackCounter) + 0.5f;
    object().SetPosition({startPosition.x + 1 + cardsAbove * 0.15f, -kOffScreenY, startPosition.z});
    object().SetEulerAngles(startRotation + Vec3{0, 0, 90});
    Move(object(), startPosition, kMoveSeconds, delay, kSettle);
    // Starts a tenth of a second before the move, so the card is already straightening when it
    // sets off.
    Rotate(object(), startRotation, kMoveSeconds, delay - 0.1f, kSettle);
    StartSequence(AnimationStarted(delay));
    // A tenth of a second after the card has landed.
    inAnimationCompletedMethod = StartSequence(StackAnimationDone(delay + 0.6f));
    ShowSides(true);
}

Sequence Card::AnimationStarted(float delay) {
    co_await Seconds(delay);
    gameCore->CardStackSendFlying();
}

Sequence Card::StackAnimationDone(float delay) {
    co_await Seconds(delay);
    gameCore->CardStackAnimationDone();
}

// --- To the waste pile and back

void Card::MoveToWastePile() {
    if (!isOnBoard) {
        DrawFromStockAnimation();
        return;
    }
    ShowMatchCardAnimation();
    // Comes after the animation has begun; it clears the flag tested above and turns up the cards
    // that this one alone still covered.
    RemoveFromTable();
}

void Card::ShowMatchCardAnimation() {
    StopMoving();
    // A turn left running would go on in Update and overwrite the rotation set below.
    doFlipFaceUp = doFlipFaceDown = false;
    ResetSidePositions();
    // The sides may have been stopped in the middle of a spin, and the next spin has to start from
    // zero.
    face->SetLocalEulerAngles(faceDefaultRotation);
    back->SetLocalEulerAngles(backDefaultRotation);
    object().SetEulerAngles({});
    // Starts from home, wherever a shake had moved it, and at the depth of its place on the pile,
    // so the flight itself does not change depth.
    object().SetPosition(WithZ(startPosition.xy(), NextWastePlace().z));

    const float time = FlightTime();
    Move(object(), NextWastePlace(), time, 0, kOut);
    Toss(kHighHop, kThreeTurns, time, time / kFlightToSpinTime, false);
    sprintEffect->SetActive(false);
}

void Card::DrawFromStockAnimation() {
    StopMoving();
    ResetSidePositions();
    // It passes over the stock, and drops to the pile's height only when it has arrived.
    Move(object(), WithZ(wastePilePosition.xy(), object().position().z), kMoveSeconds, 0, kInOut);
    // A move of no length serves as a delayed change of position. Its target is worked out now,
    // while the pile does not yet count this card.
    Move(object(), NextWastePlace(), 0, kJustAfterMove, kLinear);
    // Set directly, not through FlipFaceUp: the tween below does the turning, and Update must not
    // turn the card as well.
    isFaceUp = true;
    Rotate(object(), {}, kMoveSeconds, 0, kInOut);
}

void Card::MoveToStock() {
    BackToStockAnimation();
}

void Card::BackToStockAnimation() {
    StopMoving();
    SetZ(startPosition.z);
    Move(object(), startPosition, kMoveSeconds, 0, kInOut);
    isFaceUp = false;
    Rotate(object(), {0, 180, 0}, kMoveSeconds, 0, kInOut);
}

void Card::MoveBackToBoard() {
    ShowBackToBoardAnimation();
    // Covers the children again, which turns them face down.
    AddToTable();
}

void Card::ShowBackToBoardAnimation() {
    StopMoving();
    ResetSidePositions();
    SetZ(InFrontOfWasteZ());
    Move(object(), WithZ(startPosition.xy(), object().position().z), kMoveSeconds, 0, kOut);
    // Starts once the card is above its home and changes only the depth, so it does not cut
    // through other cards on the way.
    Move(object(), startPosition, kMoveSeconds, kJustAfterMove, kLinear);
    // A y angle of 0 brings the card back face up, whichever side it showed at the deal.
    QLTween::RotateTo(object(), {startRotation.x, 0, startRotation.z, kMoveSeconds, 0, kLinear, true});
    Toss(kLowHop, kTwoTurns, kMoveSeconds, kMoveSeconds / kFlightToSpinTime, false);
}

// --- Off the table

void Card::BombRemoveChildren() {
    for (const Ref<Card>& child : children) {
        // Another bomb may have taken it a moment ago.
        if (!child || !child->isOnBoard) continue;
        child->ShowBombRemoveAnimation(object().position().x);
        gameCore->RemoveCardFromGame(child);
    }
}

void Card::BombRemove(float bombPostitionX) {
    ShowBombRemoveAnimation(bombPostitionX);
}

void Card::SprintRemove(float bombPostitionX) {
    ShowSprintRemoveAnimation(bombPostitionX);
}

void Card::ShowBombRemoveAnimation(float bombPositionX) {
    // The marker flies along only if it is showing.
    FlyOff(bombPositionX, sprintEffect->activeSelf());
}

void Card::ShowSprintRemoveAnimation(float bombPositionX) {
    FlyOff(bombPositionX, true);
}

void Card::FlyOff(float awayFromX, bool withMarker) {
    // A shake or a rewind that is still under way would fetch it back.
    QLTween::Stop(object(), false);
    SetZ(InFrontOfWasteZ());
    const Vec3 position = object().position();
    // Down and away from the given x; a card exactly on it goes to the right.
    Move(object(), position + Vec3{position.x < awayFromX ? -2.0f : 2.0f, -8, 0}, kMoveSeconds, 0, kIn);
    Toss(kLowHop, kThreeTurns, kMoveSeconds, 0.45f, withMarker);
}

void Card::ShowVanishAnimation() {
    const float side = Random::Range(0, 2) == 0 ? -3 : 3;
    // Stops Update from turning the card, since the next line sets it flat.
    doFlipFaceUp = doFlipFaceDown = false;
    object().SetEulerAngles({});
    SetZ(-15);
    const Vec3 position = object().position();
    const float time = FlightTime();
    Move(object(), {position.x + side, wastePilePosition.y - 3, position.z}, time, 0, kOut);
    Toss(kHighHop, kThreeTurns, time, time / kFlightToSpinTime, sprintEffect->activeSelf());
}

void Card::ShowFadeAwayAnimation() {
    QLTween::FadeOut(object(), kFadeSeconds, 0, kLinear, 0);
    QLTween::ScaleTo(object(), {object().localScale() * kSwollen, kFadeSeconds, 0, kInOut, true});
}

void Card::ShowRemoveExtraCardsAnimation() {
    // Only the back is left to be seen while the card rises.
    face->SetActive(false);
    // Waits a quarter of a second and fades for another, so the fade ends together with the
    // half-second rise.
    QLTween::FadeOut(object(), kFadeSeconds, kFadeSeconds, kLinear, 0);
    Move(object(), object().position() + Vec3{0, 0.7f, 0}, kMoveSeconds, 0, kOut);
}

// --- Refusals

void Card::ShowWrongCardAnimation() {
    Shake();
    TriggerHaptic(HapticKind::Warning);
}

void Card::ShowMissedAnimation() {
    // Shake starts by sending the card home, which would pull one that has left the board back
    // onto it.
    if (isOnBoard) Shake();
}

void Card::Shake() {
    struct Swing {
        float x, time, delay;
    };
    // Each delay is the sum of the times before it, so the swings follow one another without a
    // gap: 0.05, 0.15, 0.25 and 0.35. The last one ends at x 0 after 0.45 seconds.
    constexpr Swing kSwings[]{
        {-0.07f, 0.05f, 0}, {0.07f, 0.1f, 0.05f}, {-0.07f, 0.1f, 0.15f}, {0.07f, 0.1f, 0.25f}, {0, 0.1f, 0.35f}};
    // Clears an earlier shake first. The swings are measured from home as well, so repeated
    // refusals do not make the card drift.
    ReturnHome();
    for (const auto& [x, time, delay] : kSwings) Move(object(), startPosition + Vec3{x, 0, 0}, time, delay, kLinear);
}

// --- Cards that join the game later

void Card::ShowAddToStockAnimation(int index, int /*amount*/, const std::vector<Ref<Card>>& stock) {
    // The bottom card may itself be on its way home.
    const Vec3 bottom = stock.at(0)->startPosition;
    // One card's offset to the left of the bottom card and one layer behind it; the height stays
    // the object's own.
    startPosition = {bottom.x - LevelBuilder::stockCardsOffset, object().position().y, bottom.z + kLayerStep};
    slidesUnderStock = true;
    object().SetPosition(startPosition);
    // Cards follow each other a tenth of a second apart: index 3 sets off after 0.3 seconds.
    FlyInSides(0.1f * float(index));
}

void Card::ShowCreateNewStock(float delay, const std::vector<Ref<Card>>& stock) {
    // The place for the next card, so the stock must not contain this one yet.
    object().SetPosition(levelBuilder->StockPlace(stock.size()));
    FlyInSides(delay);
}

void Card::FlyInSides(float delay) {
    // Only the sides travel, from the lower right. The object is already in place, so SlideInStock
    // can move it in the meantime without disturbing the flight.
    for (Object& side : {face, back})
        QLTween::MoveFrom(side, {side.localPosition() + Vec3{4, -6, 0}, kMoveSeconds, delay, kOut, true});
}

// Measured from its home, so that a card that is just being rewound still ends on the stock.
void Card::SlideInStock(float distance) {
    startPosition.x += distance;
    Move(object(), startPosition, kMoveSeconds, 0, kLinear);
}

void Card::ShowPowerUpAppearAnimation() {
    for (Object& part : {face, back, highlightFace, highlightBack}) ColorTool::SetAlphaForGO(part, 0);
    QLTween::FadeIn(face, kFadeSeconds, 0, kLinear, 1);
    // The rest follows after a quarter of a second, when the face is in and the shrinking below is
    // over.
    QLTween::FadeIn(object(), kFadeSeconds, kFadeSeconds, kLinear, 1);
    const Vec3 scale = object().localScale();
    // Starts a quarter too large and shrinks to the size read just before, which therefore has to
    // be read first.
    object().SetLocalScale(scale * kSwollen);
    QLTween::ScaleTo(object(), {scale, kFadeSeconds, 0, kInOut, true});
}

void Card::ShowPowerUpRewindAnimation() {
    // Its entrance may not be over, and would bring it back.
    StopMoving();
    ShowFadeAwayAnimation();
}

// --- Effects

void Card::ShowFireworksAnimation(float delay, Object& fw, bool displayFirework) {
    const float z = object().position().z - 20;
    SetZ(z);
    // Aims at the depth just set, so the card stays in front for the whole flight.
    Move(object(), WithZ(fw.localPosition().xy(), z), kRocketSeconds, delay, kIn);
    QLTween::RotateBy(object(), {0, 0, 0.6f, kRocketSeconds, delay, kInOut, true});
    if (displayFirework) {
        firework = fw;
        StartSequence(ShowFirework(delay + kRocketSeconds));
    }
    // Runs with or without a firework and waits exactly as long as the burst does, so the card
    // disappears as the burst begins.
    StartSequence(HideCard(delay + kRocketSeconds));
}

Sequence Card::ShowFirework(float delay) {
    co_await Seconds(delay);
    SoundManager::instance->PlaySound(Random::Pick(kFireworkSounds), GameCore::FireworkVolume());
    TriggerHaptic(Random::Pick(kFireworkPulses));
    // Particle effects start anew whenever their object becomes active.
    firework->SetActive(false);
    firework->SetActive(true);
}

Sequence Card::HideCard(float delay) {
    co_await Seconds(delay);
    ShowSides(false);
}

Sequence Card::HideSprint(float delay) {
    co_await Seconds(delay);
    sprintEffect->SetActive(false);
}

void Card::ShowStreakBlurAnimation() {
    streakBlur->SetActive(true);
    ColorTool::SetAlpha(streakBlur, 0.9f);
    QLTween::FadeOut(streakBlur, 0.5f, 0, kLinear, 0);
    // A tenth of a second after the fade ends. The sequence puts the opacity back to 1, which
    // would show as a flash if it came sooner.
    StartSequence(StreakBlurAnimationDone(0.6f));
}

Sequence Card::StreakBlurAnimationDone(float delay) {
    co_await Seconds(delay);
    ColorTool::SetAlpha(streakBlur, 1);
    streakBlur->SetActive(false);
}
