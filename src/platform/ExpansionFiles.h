#pragma once

#include <functional>
#include <string>

#include "platform/Platform.h"

namespace platform {

// The store's downloader of the game's expansion file, and the permission that reading it takes.
class ExpansionFiles {
public:
    enum class Permission { Granted, Denied, DeniedForGood };

    virtual ~ExpansionFiles() = default;

    virtual bool hasDownloader() const = 0;
    virtual void SetPublicKey(const std::string& key) = 0;
    // Both are empty when there is none.
    virtual std::string directory() const = 0;
    virtual std::string mainFilePath() const = 0;
    virtual void Fetch() = 0;

    virtual bool HasPermission(std::string_view name) const = 0;
    virtual void RequestPermission(std::string_view name, std::function<void(Permission)> onAnswer) = 0;
};

}  // namespace platform
