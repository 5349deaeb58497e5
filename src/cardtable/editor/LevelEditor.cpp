/*
 * Finds the first active layout in the scene, depth first, and opens the play scene on it by name.
 */
#include "cardtable/editor/LevelEditor.h"

#include "cardtable/GameCore.h"
#include "cardtable/LevelLayouts.h"
#include "engine/text/Strings.h"

namespace {

// "Level7" passes, while "LevelLayouts" contains "Level" too and has to be ruled out.
bool IsLayoutName(std::string_view name) {
    using engine::Contains;
    return Contains(name, "Level") && !Contains(name, "Card") && !Contains(name, LevelLayouts::kObjectName);
}

const Object* FindLayout(const Object& parent) {
    for (const Object& child : parent.children()) {
        if (!child.activeSelf()) continue;
        if (IsLayoutName(child.name())) return &child;
        if (const Object* found = FindLayout(child)) return found;
    }
    return nullptr;
}

}  // namespace

void LevelEditor::Start() {
    allSelectedLevels.clear();
    const Object* layout = FindLayout(Scene::root());
    if (!layout) return;
    // These switches are static, so they outlast the change of scene below.
    levelSelected = true;
    GameCore::autoPlayCardsLeft = 0;
    GameCore::autoPlaySessions = 0;
    debugSelectedLevel = layout->name();
    Scene::Load(GameCore::GetGameSceneName());
}
