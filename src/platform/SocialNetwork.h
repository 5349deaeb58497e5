#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "platform/Platform.h"

namespace platform {

class SocialNetwork {
public:
    struct Token {
        std::string text;
        std::vector<std::string> permissions;
    };
    using OnToken = std::function<void(const std::optional<Token>&)>;

    struct GraphAnswer {
        std::string error;                          // empty on success
        std::map<std::string, std::string> fields;  // nested names are joined by '.'
    };

    static constexpr const char* kProfilePath = "/me?fields=first_name,last_name,email";
    static constexpr const char* kPicturePath = "/me/picture?redirect=false&type=large";

    virtual ~SocialNetwork() = default;

    virtual bool isInitialized() const = 0;
    // onDone comes whether it worked or not; onGameShown whenever the network's screens hide the game or give it back.
    virtual void Initialize(std::function<void()> onDone, std::function<void(bool shown)> onGameShown) = 0;
    virtual void ReportActivation() = 0;

    virtual std::optional<Token> currentToken() const = 0;
    virtual void RefreshToken(OnToken onDone) = 0;
    virtual void LogIn(const std::vector<std::string>& permissions, OnToken onDone) = 0;
    virtual void LogOut() = 0;

    virtual void Graph(const std::string& path, std::function<void(const GraphAnswer&)> onDone) = 0;
    // An empty sprite when it failed.
    virtual void DownloadPicture(const std::string& url, std::function<void(engine::Sprite)> onDone) = 0;
    // Answers with the recipients, or with nothing when it was cancelled.
    virtual void Invite(const std::string& message, const std::string& title,
                        std::function<void(const std::optional<std::vector<std::string>>&)> onDone) = 0;
};

}  // namespace platform
