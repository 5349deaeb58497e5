#pragma once

#include "engine/time/Time.h"
#include "platform/ExpansionFiles.h"

namespace platform {

// The content is built with the game, so the file is there and may be read, unless a test says otherwise.
class LocalExpansionFiles : public ExpansionFiles {
public:
    bool downloaderAvailable = true;
    bool filePresent = true;
    bool permitted = true;
    Permission answer = Permission::Granted;

    bool hasDownloader() const override { return downloaderAvailable; }
    void SetPublicKey(const std::string& /*key*/) override {}
    std::string directory() const override { return "content"; }
    std::string mainFilePath() const override { return filePresent ? "content/main" : ""; }
    void Fetch() override {
        engine::Post([this] { filePresent = true; });
    }

    bool HasPermission(std::string_view /*name*/) const override { return permitted; }
    void RequestPermission(std::string_view /*name*/, std::function<void(Permission)> onAnswer) override {
        engine::Post([this, onAnswer] {
            permitted = answer == Permission::Granted;
            onAnswer(answer);
        });
    }
};

}  // namespace platform
