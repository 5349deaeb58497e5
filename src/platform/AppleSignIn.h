#pragma once

#include <functional>
#include <string>

#include "platform/Platform.h"

namespace platform {

class AppleSignIn {
public:
    struct Result {
        std::string userID, displayName, email, identityToken;
        std::string error;  // empty on success
        std::string credentialState;
    };
    using OnResult = std::function<void(const Result&)>;

    virtual ~AppleSignIn() = default;

    virtual void SignIn(OnResult onResult) = 0;
    // May bring a fresh identity token for a user who is still authorised.
    virtual void GetCredentialState(const std::string& userID, OnResult onResult) = 0;
};

}  // namespace platform
