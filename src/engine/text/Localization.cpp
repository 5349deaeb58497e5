/*
 * Looks terms up in the table that ContentIndex hands out, and answers the language queries with
 * fixed English values.
 */
#include "engine/text/Localization.h"

#include "engine/base/ContentIndex.h"
#include "engine/base/Log.h"
#include "engine/text/Strings.h"

namespace engine {

const std::string& Localization::currentLanguage() {
    static const std::string name = "English";
    return name;
}

const std::string& Localization::currentLanguageCode() {
    static const std::string code = "en";
    return code;
}

bool Localization::HasTerm(std::string_view term) {
    return ContentIndex::terms().contains(term);
}

std::string Translate(std::string_view term) {
    const auto found = ContentIndex::terms().find(term);
    if (found != ContentIndex::terms().end()) return found->second;
    Log::Error("Missing term: " + std::string(term));
    return std::string(term);
}

// The lookup comes first and the replacement second, so for a missing term the placeholder is
// replaced in the term itself.
std::string Translate(std::string_view term, std::string_view placeholder, std::string_view value) {
    return Replace(Translate(term), placeholder, value);
}

}  // namespace engine
