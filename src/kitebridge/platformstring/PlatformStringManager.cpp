/*
 * Builds a table of the current platform's texts in Init and serves them by id. An id that isn't
 * in the table throws, so before Init every lookup does.
 */
#include "kitebridge/platformstring/PlatformStringManager.h"

#include "kitebridge/CurrentPlatform.h"
#include "kitebridge/Errors.h"

namespace Kitebridge::PlatformString {

PlatformStringManager PlatformStringManager::instance;

void PlatformStringManager::Init(const PlatformStringConfiguration& configuration) {
    platformStrings.clear();
    for (const PlatformStringData& record : configuration.stringData) {
        AddConfigured(platformStrings, record.id,
                      CurrentPlatform::instance().Choose(record.stringIOS, record.stringAndroid, record.stringFireOS));
    }
}

// The reference points into the table, so a caller must copy the text to keep it past another
// Init.
const std::string& PlatformStringManager::GetString(const std::string& stringID) const {
    if (platformStrings.contains(stringID)) return platformStrings.at(stringID);
    throw ArgumentException("stringID " + stringID + " not found. Check PlatformStringConfiguration.", "stringID");
}

}  // namespace Kitebridge::PlatformString
