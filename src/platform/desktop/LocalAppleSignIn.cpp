/*
 * Signs a user in through the LocalIdentity dialog and answers credential checks from the revoked
 * flag, posting both results after answerDelay.
 */
#include "platform/desktop/LocalAppleSignIn.h"

#include "engine/text/Localization.h"
#include "engine/time/Time.h"
#include "platform/desktop/LocalIdentity.h"

namespace platform {

void LocalAppleSignIn::SignIn(OnResult onResult) {
    // A call made while the dialog is open is dropped, and its onResult is not called.
    if (std::exchange(dialogOpen_, true)) return;
    const auto onAnswer = [this, onResult](const std::optional<LocalIdentity>& user) {
        dialogOpen_ = false;
        // Stands for a closed dialog; an answer with a user replaces it whole, error included.
        Result result{.error = "cancelled"};
        if (user) result = {user->userID(), user->name, user->email(), LocalIdentity::TokenFor(user->userID())};
        engine::Post(std::bind_front(onResult, result), answerDelay);
    };
    LocalIdentity::Ask(engine::Translate("signin_account_title"), onAnswer);
}

void LocalAppleSignIn::GetCredentialState(const std::string& userID, OnResult onResult) {
    // The id is not looked up: whatever id is passed counts as authorized unless revoked is set.
    const Result result{.userID = userID,
                        .identityToken = revoked ? "" : LocalIdentity::TokenFor(userID),
                        .credentialState = revoked ? "Revoked" : "Authorized"};
    engine::Post(std::bind_front(onResult, result), answerDelay);
}

}  // namespace platform
