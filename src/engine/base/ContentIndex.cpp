/*
 * Parses the JSON lists of the content build into maps and keeps them in function-local statics.
 * Each list is loaded by its first caller and then shared by reference; a load that throws leaves
 * the static unset, so the next call tries again.
 */
#include "engine/base/ContentIndex.h"

#include <nlohmann/json.hpp>

#include "engine/base/Content.h"
#include "engine/text/Localization.h"

namespace engine {
namespace {

using nlohmann::json;

template <class Reader>
auto Load(const std::string& file, Reader read) {
    // Malformed text, a missing key and a wrong type all throw a json::exception, even from inside
    // the reader, and leave here as one runtime_error that names the file.
    try {
        return read(json::parse(Content::Read(file).value_or("")));
    } catch (const json::exception&) {
        throw std::runtime_error("the game's content is damaged: " + Content::Path(file));
    }
}

Vec2 PairAt(const json& numbers, int first) {
    return {numbers.at(first), numbers.at(first + 1)};
}

}  // namespace

const ContentIndex::Art& ContentIndex::art() {
    static const Art art = Load("art/index.json", [](const json& index) {
        Art read;
        for (const json& page : index.at("pages")) read.pages.push_back({page.at("name"), PairAt(page.at("size"), 0)});
        for (const auto& [name, sprite] : index.at("sprites").items()) {
            // The index stores a corner and a size, the Rect two corners: 10, 20, 30, 40 becomes
            // (10, 20) to (40, 60).
            const Vec2 corner = PairAt(sprite.at("rect"), 0);
            read.sprites[name] = {sprite.at("page"),
                                  {corner, corner + PairAt(sprite.at("rect"), 2)},
                                  sprite.value("slice", std::vector<float>())};
        }
        return read;
    });
    return art;
}

const ContentIndex::ByName<float>& ContentIndex::soundLengths() {
    static const auto lengths = Load("sound/index.json", [](const json& index) {
        ByName<float> read;
        for (const auto& [name, sound] : index.items()) read[name] = sound.at("seconds");
        return read;
    });
    return lengths;
}

const ContentIndex::ByName<std::string>& ContentIndex::terms() {
    // The language is read at the first call only; changing it later does not reload the terms.
    static const auto terms = Load("text/" + Localization::currentLanguageCode() + ".json",
                                   [](const json& file) { return file.get<ByName<std::string>>(); });
    return terms;
}

}  // namespace engine
