#pragma once

#include "platform/AppleSignIn.h"

namespace platform {

// Signs in whoever types a name. It keeps nothing: a user who comes back is given a fresh token.
class LocalAppleSignIn : public AppleSignIn {
public:
    // How it behaves.
    bool revoked = false;
    float answerDelay = 0;

    void SignIn(OnResult onResult) override;
    void GetCredentialState(const std::string& userID, OnResult onResult) override;

private:
    bool dialogOpen_ = false;
};

}  // namespace platform
