/*
 * Plays a social network on the device itself. The stored name is the whole sign-in state: LogIn()
 * writes it, LogOut() empties it, and the token and profile are worked out from it whenever they
 * are asked for. Answers go through Later(), which posts them with answerDelay, so callers meet
 * the same delayed callbacks as with a remote service. LogIn() and Invite() share one flag that
 * keeps a second dialog from opening over the first.
 */
#include "platform/desktop/LocalSocialNetwork.h"

#include "engine/text/Localization.h"
#include "engine/time/Time.h"
#include "platform/Device.h"
#include "platform/SystemScreens.h"
#include "platform/desktop/DeviceStore.h"
#include "platform/desktop/LocalIdentity.h"

namespace platform {
namespace {

using engine::Translate;

const std::string kNameKey = "social.name";
const std::string kPortrait = "system/portrait";

}  // namespace

void LocalSocialNetwork::Later(engine::Action action) {
    engine::Post(engine::Bind(this, std::move(action)), answerDelay);
}

void LocalSocialNetwork::Initialize(std::function<void()> onDone, std::function<void(bool)> onGameShown) {
    onGameShown_ = std::move(onGameShown);
    Later([this, onDone] {
        // onDone follows on failure too, so the caller must ask isInitialized() whether it worked.
        initialized_ = !failsToInitialize;
        onDone();
    });
}

std::optional<SocialNetwork::Token> LocalSocialNetwork::currentToken() const {
    const LocalIdentity user{store_->Get(kNameKey)};
    if (user.name.empty()) return std::nullopt;
    return Token{LocalIdentity::TokenFor(user.userID()), {"public_profile", "email"}};
}

void LocalSocialNetwork::RefreshToken(OnToken onDone) {
    // currentToken() is read when the posted call runs, so a LogOut() in the meantime is answered
    // with no token.
    Later([this, onDone] { onDone(currentToken()); });
}

void LocalSocialNetwork::SetDialogOpen(bool open) {
    dialogOpen_ = open;
    // The callback is told whether the game is shown, the opposite of an open dialog. It is empty
    // until Initialize() has been called.
    if (onGameShown_) onGameShown_(!open);
}

void LocalSocialNetwork::LogIn(const std::vector<std::string>& /*permissions*/, OnToken onDone) {
    // A request made while a dialog is open is dropped, and its onDone is not called.
    if (dialogOpen_) return;
    SetDialogOpen(true);
    LocalIdentity::Ask(Translate("signin_social_title"), [this, onDone](const std::optional<LocalIdentity>& user) {
        SetDialogOpen(false);
        // The name must be stored before RefreshToken(), which reads it back from the store.
        // Cancelling stores an empty name and so signs out whoever was signed in.
        store_->Set(kNameKey, user ? user->name : "");
        RefreshToken(onDone);
    });
}

void LocalSocialNetwork::LogOut() {
    store_->Set(kNameKey, "");
}

SocialNetwork::GraphAnswer LocalSocialNetwork::Answer(const std::string& path) const {
    const LocalIdentity user{store_->Get(kNameKey)};
    // The order of the checks decides the error: offline, the missing network is reported even if
    // nobody is signed in or the path is unknown.
    if (!device().isOnline()) return {.error = "there is no network"};
    if (user.name.empty()) return {.error = "nobody is signed in"};
    if (path == kPicturePath) return {.fields = {{"data.url", kPortrait}}};
    if (path != kProfilePath) return {.error = "there is no such path"};
    // Splits at the first blank: "Ann Lee Ray" gives "Ann" and "Lee Ray". A single word becomes
    // the first name, with an empty last name.
    const std::size_t blank = user.name.find(' ');
    return {.fields = {{"id", user.userID()},
                       {"first_name", user.name.substr(0, blank)},
                       {"last_name", blank == std::string::npos ? "" : user.name.substr(blank + 1)},
                       {"email", user.email()}}};
}

void LocalSocialNetwork::Graph(const std::string& path, std::function<void(const GraphAnswer&)> onDone) {
    // Answer() is worked out at the time of the call, so a sign-out during the delay does not
    // change the reply.
    Later(std::bind_front(onDone, graphAnswer.value_or(Answer(path))));
}

void LocalSocialNetwork::DownloadPicture(const std::string& url, std::function<void(engine::Sprite)> onDone) {
    // Any url but the portrait's, which Answer() hands out, gives a default-made sprite.
    Later(std::bind_front(onDone, url == kPortrait ? engine::Sprite::Named(url) : engine::Sprite()));
}

void LocalSocialNetwork::Invite(const std::string& message, const std::string& title,
                                std::function<void(const std::optional<std::vector<std::string>>&)> onDone) {
    if (dialogOpen_) return;
    SetDialogOpen(true);
    const auto onClose = [this, onDone](const SystemScreens::Answer& answer) {
        SetDialogOpen(false);
        // The typed text becomes the one entry of the list; nullopt tells the caller that the
        // player cancelled.
        Later(std::bind_front(onDone, answer.accepted ? std::optional(std::vector{answer.text}) : std::nullopt));
    };
    SystemScreens::showDialog({.title = title,
                               .message = Translate("invite_message", "$x", message),
                               .accept = Translate("invite_send"),
                               .cancel = Translate("signin_cancel"),
                               .input = Translate("invite_defaultName"),
                               .onClose = onClose});
}

}  // namespace platform
