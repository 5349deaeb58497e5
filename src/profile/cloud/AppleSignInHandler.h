#pragma once

#include "engine/Names.h"
#include "platform/AppleSignIn.h"

// Gets the player's Apple identity and remembers it. Stays for the run where that sign-in is offered, and removes
// itself elsewhere.
class AppleSignInHandler : public engine::Component {
public:
    using Result = platform::AppleSignIn::Result;

    static inline Ref<AppleSignInHandler> instance;
    static inline bool isLoggedIn = false;

    // Shows the sign-in dialog, unless the user is known. The callback comes whatever the outcome.
    static void Login(platform::AppleSignIn::OnResult callback);
    static std::string IdentityToken();
    static bool HasCredentials();

    void OnCreate() override;

private:
    static void OnLogin(const Result& result);
    static void OnCredentialState(const Result& result);
    static void Finish(const Result& result);

    static inline platform::AppleSignIn::OnResult loginCallback;
};
