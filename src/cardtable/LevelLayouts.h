#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cardtable/LevelFile.h"
#include "engine/Names.h"

// One level's layout, used like a pointer: `if (layout) layout->containsGoldCard`. Its file is read at the first use
// and kept for the run. A file that is missing or malformed is logged once, and gives an empty layout.
class LevelLayout {
public:
    LevelLayout() = default;
    explicit LevelLayout(std::string contentPath) : path(std::move(contentPath)) {}
    explicit LevelLayout(LevelFile level) : given(std::make_shared<LevelFile>(std::move(level))) {}

    const LevelFile* get() const;
    explicit operator bool() const { return get() != nullptr; }
    // These throw when it is empty.
    const LevelFile& operator*() const;
    const LevelFile* operator->() const { return &**this; }
    // An object with the LevelConfiguration, and with a LevelEditorCard child for each card.
    Object& Instantiate(Object& parent) const;

private:
    std::string path;
    std::shared_ptr<const LevelFile> given;
};

// The layouts of all levels, by level number less one. One in the play scene and one in each map scene.
class LevelLayouts : public engine::Component {
public:
    static constexpr std::string_view kObjectName = "LevelLayouts";

    std::vector<LevelLayout> layouts, bonusLayouts;

    // For a main or a bonus level's id; empty for any other number.
    LevelLayout ForLevel(int levelID) const;

    void OnCreate() override;
};
