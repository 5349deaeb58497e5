/*
 * Moves, flips and mirrors a card's object, by fixed steps that all go through MoveBy.
 */
#include "cardtable/editor/LevelEditorCardButtons.h"

#include "cardtable/Card.h"

namespace {

constexpr Vec2 kStep{0.5f, 0.4f};

bool LiesFlat(Vec3 angles) {
    return engine::RoundToInt(angles.y) % 180 == 0;
}

}  // namespace

void LevelEditorCardButtons::MoveUp() {
    MoveBy({0, 0, -Card::kLayerStep});
}

void LevelEditorCardButtons::MoveDown() {
    MoveBy({0, 0, Card::kLayerStep});
}

void LevelEditorCardButtons::Left() {
    MoveBy({-kStep.x, 0, 0});
}

void LevelEditorCardButtons::Right() {
    MoveBy({kStep.x, 0, 0});
}

void LevelEditorCardButtons::Up() {
    MoveBy({0, kStep.y, 0});
}

void LevelEditorCardButtons::Down() {
    MoveBy({0, -kStep.y, 0});
}

void LevelEditorCardButtons::Flip() {
    const Vec3 angles = object().eulerAngles();
    if (!LiesFlat(angles)) return;
    // The z angle changes sign with the side, so the card keeps its tilt on screen.
    object().SetEulerAngles({angles.x, engine::RoundToInt(angles.y) == 180 ? 0.0f : 180.0f, -angles.z});
}

void LevelEditorCardButtons::Mirror() {
    const Vec3 angles = object().eulerAngles();
    if (LiesFlat(angles)) object().SetEulerAngles({angles.x, angles.y, -angles.z});
    // Reflects the card across x = 0: at 1.5 it moves by -3, to -1.5. This happens even if it does
    // not lie flat.
    MoveBy({-2 * object().position().x, 0, 0});
}

void LevelEditorCardButtons::MoveBy(Vec3 offset) {
    object().SetPosition(object().position() + offset);
}
