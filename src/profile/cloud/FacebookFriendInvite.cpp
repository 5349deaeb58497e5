/*
 * Passes the shop's requests on to PlayFabHandler, the platform's invitation dialog and
 * SignInBonus. The dialog's answer is reduced to a number of friends and given to the callback
 * that InviteFriends has kept.
 */
#include "profile/cloud/FacebookFriendInvite.h"

#include "profile/SignInBonus.h"
#include "profile/cloud/PlayFabHandler.h"

void FacebookFriendInvite::LoginWithFacebook(std::function<void(bool)> callback) {
    if (PlayFabHandler::instance) PlayFabHandler::instance->LoginWithFacebook(std::move(callback), false);
}

void FacebookFriendInvite::InviteFriends(InviteCallback callback) {
    this->callback = std::move(callback);
    platform::social().Invite("Get Trotwell!", "Invite Friends", Bind(this, &FacebookFriendInvite::OnInviteAnswered));
}

bool FacebookFriendInvite::UserCanGetCoinBonus() const {
    return SignInBonus::IsDue();
}

void FacebookFriendInvite::OnInviteAnswered(const std::optional<std::vector<std::string>>& recipients) {
    // No list means cancelled, and a list with a single empty name also means nobody: {""} counts
    // as 0 friends, {"a", "b"} as 2.
    const bool nobody = !recipients || (recipients->size() == 1 && recipients->front().empty());
    const int friends = nobody ? 0 : int(recipients->size());
    if (friends == 0) Log::Info(recipients ? "No friend invited" : "No friend invited - cancelled");
    if (callback) callback(friends > 0, friends);
}
