/*
 * Changes single cards of a level, and starts a race on it, through the game's own editor and
 * scenes. An edit builds the layout in the scene, presses a button on one placeholder, copies its
 * transform back into the level and destroys the layout. A test race waits for the player's data,
 * prepares the player, loads a scene with the test driver, and once a race is running puts the
 * level at the front of the play scene's layouts.
 */
#include "levels/Editing.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "cardtable/Card.h"
#include "cardtable/GameCore.h"
#include "cardtable/LevelLayouts.h"
#include "cardtable/editor/LevelEditor.h"
#include "cardtable/editor/LevelEditorCardButtons.h"
#include "drive/Driver.h"
#include "drive/TableView.h"
#include "engine/settings/Settings.h"
#include "engine/text/Strings.h"
#include "profile/PlayerPrefsKeys.h"
#include "profile/UserData.h"

namespace levels {
namespace {

using Buttons = LevelEditorCardButtons;

const std::map<std::string, void (Buttons::*)()> kOperations = {
    {"MoveUp", &Buttons::MoveUp}, {"MoveDown", &Buttons::MoveDown},
    {"Left", &Buttons::Left},     {"Right", &Buttons::Right},
    {"Up", &Buttons::Up},         {"Down", &Buttons::Down},
    {"Flip", &Buttons::Flip},     {"Mirror", &Buttons::Mirror},
};

float Thousandths(float value) {
    return static_cast<float>(std::lround(value * 1000)) / 1000;
}

// Turns a scene transform back into file values. Higher layers lie at lower z. A card that is face
// down is turned by 180 about y, which mirrors its tilt, hence the changed sign. The remainder
// keeps angles within -180 to 180, so 350 comes back as -10.
void ReadBack(const Object& placeholder, LevelFile::Placeholder& card) {
    const Vec3 position = placeholder.position(), angles = placeholder.eulerAngles();
    card.x = Thousandths(position.x);
    card.y = Thousandths(position.y);
    card.layer = engine::RoundToInt(-position.z / Card::kLayerStep);
    card.faceUp = engine::RoundToInt(angles.y) != 180;
    card.angle = Thousandths(std::remainder(card.faceUp ? angles.z : -angles.z, 360.0f));
}

void PreparePlayer() {
    using Keys = PlayerPrefsKeys;
    for (const auto key :
         {Keys::TutorialIntroDone, Keys::TutorialRewindDone, Keys::TutorialPowerupsDone, Keys::TutorialExtraCardsDone,
          Keys::TutorialWrongCardDone, Keys::TutorialDailyRewardDone, Keys::TutorialSprintDone}) {
        Settings::SetInt(key, 1);
    }
    // No gift card is seeded, no challenge is armed by earlier runs, and no refill popup opens.
    Settings::SetInt(Keys::LevelsUntilSpecialCard, 1);
    UserData::starsInModules.clear();
    UserData::RestockAllHorseshoes();
}

}  // namespace

std::vector<std::string> EditOperations() {
    std::vector<std::string> names;
    for (const auto& [name, press] : kOperations) names.push_back(name);
    return names;
}

void Edit(LevelFile& level, int card, const std::string& operation) {
    // Both checks come before anything is instantiated, so a bad argument leaves the scene and the
    // level untouched.
    if (card < 0 || card >= std::ssize(level.cards))
        throw std::invalid_argument("there is no card " + std::to_string(card));
    if (!kOperations.contains(operation)) throw std::invalid_argument("there is no operation " + operation);

    Object& layout = LevelLayout(level).Instantiate(Scene::root());
    // The child's index stands for the card's, so the layout has to keep its children in the order
    // of level.cards.
    Object& placeholder = layout.ChildAt(card);
    (placeholder.Add<Buttons>().*kOperations.at(operation))();
    ReadBack(placeholder, level.cards.at(card));
    layout.Destroy();

    // The file has no layers below 0, so the whole board shifts and the order of layers stays.
    // With cards on 0 and 1, moving the lower one down gives -1 and 1, then 0 and 2.
    if (level.cards.at(card).layer >= 0) return;
    for (LevelFile::Placeholder& each : level.cards) ++each.layer;
}

void StartTestRace(drive::Driver& driver, const LevelFile& level) {
    const auto waitUntil = [&](const std::function<bool()>& condition, const std::string& failure) {
        if (!driver.WaitUntil(condition, 30)) throw std::runtime_error(failure);
    };
    waitUntil([] { return UserData::dataLoaded; }, "the player's data has not been loaded");
    PreparePlayer();

    const LevelLayout layout(level);
    const std::string testScene = "LevelTest";
    // The lambda keeps its own copy of the layout, so building the scene does not depend on this
    // call's locals.
    Scene::Register(testScene, [layout](Object& root) {
        root.AddChild("TestDriver").Add<LevelEditor>();
        layout.Instantiate(root);
    });
    GameCore::levelID = 1;
    Scene::Load(testScene);
    waitUntil([&] { return Scene::activeName() == testScene; }, "the test scene has not opened");
    waitUntil(drive::RunningRace, "the test driver does not take \"" + level.name + "\" for a layout");

    // The play scene looks the layout up by name, and must find this file before the built content's.
    auto& layouts = *Scene::FindComponent<LevelLayouts>();
    (engine::Contains(level.name, "Bonus") ? layouts.bonusLayouts : layouts.layouts).front() = layout;
    waitUntil([] { return !drive::RunningRace()->board.empty(); }, "the board has not been built");
}

}  // namespace levels
