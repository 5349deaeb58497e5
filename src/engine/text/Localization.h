#pragma once

#include <string>
#include <string_view>

namespace engine {

// The translated terms of content/text/.
class Localization {
public:
    static const std::string& currentLanguage();      // "English"
    static const std::string& currentLanguageCode();  // "en"
    static bool HasTerm(std::string_view term);
};

// A missing term is a logged error and comes back as it is.
std::string Translate(std::string_view term);
// The translation with every placeholder replaced: Translate("gameplay_text_rewindLeft", "$x", "3").
std::string Translate(std::string_view term, std::string_view placeholder, std::string_view value);

}  // namespace engine
