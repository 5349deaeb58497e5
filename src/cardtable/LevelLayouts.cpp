/*
 * Gives each level number a LevelLayout that holds just a path until it is used. On first use get
 * reads and parses the file into a cache that all layouts share, and Instantiate builds a scene
 * object from the result, for LevelBuilder to replace its children with cards.
 */
#include "cardtable/LevelLayouts.h"

#include <map>
#include <stdexcept>

#include <fmt/core.h>

#include "cardtable/Card.h"
#include "cardtable/LevelConfiguration.h"
#include "challenges/ChallengeHandler.h"
#include "engine/base/Content.h"

namespace {

constexpr int kMainLevels = 612, kBonusLevels = 36;

std::optional<LevelFile> Read(const std::string& path) try {
    const std::optional<std::string> text = engine::Content::Read(path);
    if (!text) throw std::invalid_argument("the file cannot be read");
    return LevelFile::Parse(*text);
} catch (const std::invalid_argument& fault) {
    Log::Error(fmt::format("Bad level {}: {}", path, fault.what()));
    return std::nullopt;
}

void AddPlaceholder(Object& layout, const LevelFile::Placeholder& card) {
    Object& object = layout.AddChild(fmt::format("Card{}", layout.childCount() + 1));
    // A higher layer gets a smaller z: layer 3 lies three steps in front of layer 0.
    object.SetLocalPosition({card.x, card.y, -Card::kLayerStep * float(card.layer)});
    // Seen from behind, a turn about z goes the other way.
    object.SetLocalEulerAngles(card.faceUp ? Vec3{0, 0, card.angle} : Vec3{0, 180, -card.angle});
    auto& placeholder = object.Add<LevelEditorCard>();
    placeholder.cardType = card.cardType;
    placeholder.tutorialValue = card.tutorialValue;
}

}  // namespace

const LevelFile* LevelLayout::get() const {
    if (path.empty()) return given.get();
    static std::map<std::string, std::optional<LevelFile>> files;
    // The entry stays empty when reading fails, so a bad file is not tried again. Entries of a
    // std::map do not move when others are added, so pointers handed out earlier stay valid.
    const auto [file, isNew] = files.try_emplace(path);
    if (isNew) file->second = Read(path);
    return file->second ? &*file->second : nullptr;
}

const LevelFile& LevelLayout::operator*() const {
    if (const LevelFile* level = get()) return *level;
    throw std::runtime_error("There is no layout " + path);
}

Object& LevelLayout::Instantiate(Object& parent) const {
    // Throws for an empty layout, before any object is made.
    const LevelFile& level = **this;
    const Template build = [&level](Object& layout) {
        layout.SetName(level.name);
        // Takes only the LevelGoals part of the level.
        layout.Add<LevelConfiguration>(level);
        for (const LevelFile::Placeholder& card : level.cards) AddPlaceholder(layout, card);
    };
    return engine::Instantiate(build, parent);
}

void LevelLayouts::OnCreate() {
    // Number n lands at index n - 1, on which ForLevel relies.
    for (int number = 1; number <= kBonusLevels; ++number) bonusLayouts.emplace_back(LevelFile::BonusPath(number));
    for (int number = 1; number <= kMainLevels; ++number) layouts.emplace_back(LevelFile::MainPath(number));
}

LevelLayout LevelLayouts::ForLevel(int levelID) const {
    const bool isBonus = levelID >= ChallengeHandler::bonusIDOffset;
    const std::vector<LevelLayout>& list = isBonus ? bonusLayouts : layouts;
    // An id equal to the offset gives number 0, and so an empty layout.
    const int number = isBonus ? levelID - ChallengeHandler::bonusIDOffset : levelID;
    return number >= 1 && number <= std::ssize(list) ? list.at(number - 1) : LevelLayout();
}
