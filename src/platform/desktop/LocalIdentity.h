#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

// A person, as the stand-ins of the sign-in services know one: the same name is the same user on every install. The
// tokens prove nothing and are no secret; they open only the cloud folder that the player can read anyway.
struct LocalIdentity {
    std::string name;

    std::string userID() const;
    std::string email() const;

    static std::string TokenFor(const std::string& userID);
    // Empty for a text that is not one of these tokens.
    static std::string UserOfToken(const std::string& token);

    // Shows the sign-in dialog; answers with nothing when it is cancelled.
    static void Ask(const std::string& title, const std::function<void(const std::optional<LocalIdentity>&)>& onAnswer);
};

}  // namespace platform
