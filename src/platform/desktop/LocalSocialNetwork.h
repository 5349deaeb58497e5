/*
 * Declares a social network that needs no server: it keeps its signed-in user in a DeviceStore and
 * answers from there. The public fields set how it behaves, so that failure, delay and a fixed
 * graph answer can be brought about at will.
 */
#pragma once

#include "engine/base/Event.h"
#include "platform/SocialNetwork.h"

namespace platform {

class DeviceStore;

// Signs in whoever types a name, and remembers that name on the device. Invitations go nowhere.
class LocalSocialNetwork : public SocialNetwork, public engine::Tracked {
public:
    explicit LocalSocialNetwork(std::shared_ptr<DeviceStore> store) : store_(std::move(store)) {}

    // How it behaves.
    bool failsToInitialize = false;
    std::optional<GraphAnswer> graphAnswer;  // in place of its own
    // Handed to engine::Post with each answer that goes through Later().
    float answerDelay = 0;

    // Stays false until the delayed part of Initialize() has run, and after that too if
    // failsToInitialize was set by then.
    bool isInitialized() const override { return initialized_; }
    void Initialize(std::function<void()> onDone, std::function<void(bool)> onGameShown) override;
    void ReportActivation() override {}

    std::optional<Token> currentToken() const override;
    void RefreshToken(OnToken onDone) override;
    void LogIn(const std::vector<std::string>& permissions, OnToken onDone) override;
    void LogOut() override;

    void Graph(const std::string& path, std::function<void(const GraphAnswer&)> onDone) override;
    void DownloadPicture(const std::string& url, std::function<void(engine::Sprite)> onDone) override;
    void Invite(const std::string& message, const std::string& title,
                std::function<void(const std::optional<std::vector<std::string>>&)> onDone) override;

private:
    void Later(engine::Action action);
    void SetDialogOpen(bool open);
    // Builds the reply to a path at once, as fields or as an error; Graph() adds the delay.
    GraphAnswer Answer(const std::string& path) const;

    std::shared_ptr<DeviceStore> store_;
    // Told false when a dialog opens and true when it closes.
    std::function<void(bool)> onGameShown_;
    bool initialized_ = false;
    // Guards LogIn() and Invite() together, and is changed through SetDialogOpen() so that the
    // game hears of it.
    bool dialogOpen_ = false;
};

}  // namespace platform
