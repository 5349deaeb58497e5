/*
 * Keeps the user ID and email in the settings and the identity token among the device's
 * credentials. Login stores its caller's callback, then opens the sign-in or, for a known user,
 * asks for the credential state. Both answers end in Finish, which passes the result on once.
 * There is room for one waiting callback, so a second Login replaces the first one's.
 */
#include "profile/cloud/AppleSignInHandler.h"

#include "kitebridge/KTB.h"
#include "platform/Device.h"
#include "profile/PlayerPrefsKeys.h"
#include "toolkit/FirstInstance.h"

namespace {

using Keys = PlayerPrefsKeys;

const std::string kTokenName(Keys::APPLE_SIGN_ID_TOKEN);

}  // namespace

void AppleSignInHandler::OnCreate() {
    const std::string_view platform = CurrentPlatform::instance().platform;
    // Leaves before instance is set, and Login takes the empty instance as the sign that there is
    // nothing to offer.
    if (platform == CurrentPlatform::ANDROID || platform == CurrentPlatform::FIREOS) return object().Destroy();
    KeepFirstInstance(instance, *this);
}

void AppleSignInHandler::Login(platform::AppleSignIn::OnResult callback) {
    loginCallback = std::move(callback);
    if (!instance) return Finish({.error = "not offered on this platform"});
    const std::string userID = Settings::GetString(Keys::APPLE_SIGN_IN_USER_ID);
    if (userID.empty()) {
        platform::appleSignIn().SignIn(OnLogin);
    } else {
        platform::appleSignIn().GetCredentialState(userID, OnCredentialState);
    }
}

// An older version kept the token in the settings.
std::string AppleSignInHandler::IdentityToken() {
    const std::string token = platform::device().GetCredential(kTokenName);
    return token.empty() ? Settings::GetString(kTokenName) : token;
}

bool AppleSignInHandler::HasCredentials() {
    return !Settings::GetString(Keys::APPLE_SIGN_IN_USER_ID).empty() && !IdentityToken().empty();
}

void AppleSignInHandler::OnLogin(const Result& result) {
    Log::Info("Sign in with Apple login has completed: " + result.userID + " / " + result.displayName + " / " +
              result.email + " error: " + result.error);
    if (result.error.empty()) {
        Settings::SetString(Keys::APPLE_SIGN_IN_USER_ID, result.userID);
        platform::device().SetCredential(kTokenName, result.identityToken);
        // Apple gives the email only at the first authorization, so an empty one must not wipe
        // what is stored.
        if (!result.email.empty()) Settings::SetString(Keys::APPLE_SIGN_IN_EMAIL, result.email);
        isLoggedIn = true;
    }
    Finish(result);
}

void AppleSignInHandler::OnCredentialState(const Result& result) {
    Log::Info("Credential state: " + result.credentialState);
    if (!result.identityToken.empty()) platform::device().SetCredential(kTokenName, result.identityToken);
    Finish(result);
}

void AppleSignInHandler::Finish(const Result& result) {
    // The member is emptied before the call, so a callback may start a new Login without losing
    // that one's callback.
    if (const auto callback = std::exchange(loginCallback, nullptr)) callback(result);
}
