/*
 * Makes a user out of nothing but a typed name: the id is cut from a hash of the name, and the
 * mail address and token are built from the id, so no list of users is needed. Ask() gets the name
 * from a dialog. UserOfToken() leads a token back to its id by building the token again and
 * comparing.
 */
#include "platform/desktop/LocalIdentity.h"

#include <algorithm>

#include "engine/text/Localization.h"
#include "platform/Device.h"
#include "platform/Http.h"
#include "platform/SystemScreens.h"

namespace platform {
namespace {

using engine::Translate;

constexpr std::size_t kUserIDLength = 16;

// Cuts blanks at both ends and keeps inner ones: " Ann Lee " becomes "Ann Lee". Text of blanks
// alone gives an empty string, which Ask() treats like a cancelled dialog.
std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string LocalIdentity::userID() const {
    std::string folded = name;
    // Folding case makes "Ann" and "ANN" one user. The unsigned char parameter is needed because
    // std::tolower is undefined for negative values other than EOF.
    std::ranges::transform(folded, folded.begin(), [](unsigned char letter) { return char(std::tolower(letter)); });
    return Md5(folded).substr(0, kUserIDLength);
}

std::string LocalIdentity::email() const {
    return userID() + "@players.example";
}

std::string LocalIdentity::TokenFor(const std::string& userID) {
    return userID + '.' + Md5(userID);
}

std::string LocalIdentity::UserOfToken(const std::string& token) {
    // Without a dot, find() gives npos and the whole text is tried as the id; the rebuilt token
    // has a dot, so it cannot match.
    const std::string userID = token.substr(0, token.find('.'));
    return token == TokenFor(userID) ? userID : "";
}

void LocalIdentity::Ask(const std::string& title,
                        const std::function<void(const std::optional<LocalIdentity>&)>& onAnswer) {
    const bool online = device().isOnline();
    const auto onClose = [onAnswer](const SystemScreens::Answer& answer) {
        const std::string name = answer.accepted ? Trimmed(answer.text) : "";
        onAnswer(name.empty() ? std::nullopt : std::optional(LocalIdentity{name}));
    };
    // Offline there is no input field and the accept text is empty, so the dialog only tells why
    // signing in is impossible.
    SystemScreens::showDialog({.title = title,
                               .message = Translate(online ? "signin_message" : "signin_offline"),
                               .accept = online ? Translate("signin_continue") : "",
                               .cancel = Translate("signin_cancel"),
                               .input = online ? std::optional(Translate("signin_defaultName")) : std::nullopt,
                               .onClose = onClose});
}

}  // namespace platform
