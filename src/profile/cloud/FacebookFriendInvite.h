#pragma once

#include "engine/Names.h"

// The coin shop's road to the social network: sign-in and invitations. Lives with the shop.
class FacebookFriendInvite : public engine::Component {
public:
    using InviteCallback = std::function<void(bool invited, int friends)>;

    void LoginWithFacebook(std::function<void(bool)> callback);
    void InviteFriends(InviteCallback callback);
    bool UserCanGetCoinBonus() const;

private:
    void OnInviteAnswered(const std::optional<std::vector<std::string>>& recipients);

    InviteCallback callback;
};
