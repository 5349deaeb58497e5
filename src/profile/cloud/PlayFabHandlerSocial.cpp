// The social network's side of a login: its dialog, the player's profile and the statistics request.

#include <algorithm>

#include <fmt/core.h>

#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "kitebridge/KTB.h"
#include "map/LevelImageSwitcher.h"
#include "map/SponsorshipPopup.h"
#include "platform/Config.h"
#include "platform/Http.h"
#include "profile/PlayerPrefsKeys.h"
#include "profile/cloud/PlayFabHandler.h"
#include "services/PrivacyConsentHandler.h"

namespace {

using Keys = PlayerPrefsKeys;
using platform::SocialNetwork;

const std::string kProfilePermission = "public_profile";
constexpr int kGameType = 7;

// Without a consent handler the answer is no. With one, ConsentGivenNo is the single state that
// forbids the request.
bool ConsentAllowsStatistics() {
    return PrivacyConsentHandler::instance && PrivacyConsentHandler::GetSavedUserConsentState() !=
                                                  PrivacyConsentHandler::UserConsentStates::ConsentGivenNo;
}

}  // namespace

// The first call merely starts the initialisation, and OnSocialNetworkInitialized carries on from
// there. Once the network is up, a call resumes a login that was under way or goes on without one.
void PlayFabHandler::ActivateSocialNetwork() {
    SocialNetwork& social = platform::social();
    if (!social.isInitialized()) {
        // Time stands still while the network's own window covers the game, and runs again when
        // the game is shown.
        social.Initialize(Bind(this, &PlayFabHandler::OnSocialNetworkInitialized),
                          [](bool gameShown) { Time::SetTimeScale(gameShown ? 1 : 0); });
        return;
    }
    social.ReportActivation();
    tryingToLoginWithFacebook ? LoginWithFacebook(nullptr, false) : SkipLogin();
}

void PlayFabHandler::OnSocialNetworkInitialized() {
    if (!platform::social().isInitialized()) {
        Log::Info("Failed to Initialize the Facebook SDK");
        // Without the network the login cannot go on, so the attempt is called off and the local
        // save is used.
        tryingToLoginWithFacebook = false;
        return LoadLocalSave();
    }
    platform::social().ReportActivation();
    // The 1 was stored by AuthCallback after an earlier login, so this one is repeated without a
    // callback.
    if (Settings::GetInt(Keys::LoggedInWithFacebook) == 1) LoginWithFacebook(nullptr, false);
}

// Takes the shortest way that will do: a token at hand is used at once, unless permission is to be
// requested. Otherwise it is refreshed, and OnTokenRefreshed opens the dialog if that is not
// enough. A callback stored earlier is replaced, even by an empty one.
void PlayFabHandler::LoginWithFacebook(LoginCallback callback, bool requestFacebookPermission) {
    Log::Info("PlayFab LoginWithFacebook");
    loginFinishedCallback = std::move(callback);
    tryingToLoginWithFacebook = true;
    const std::optional<Token> token = platform::social().currentToken();
    if (token && !requestFacebookPermission) return DoFacebookLoginRequest(*token);
    platform::social().RefreshToken(Bind(this, &PlayFabHandler::OnTokenRefreshed));
}

void PlayFabHandler::OnTokenRefreshed(const std::optional<Token>& token) {
    if (!token) Log::Info("result.AccessToken IS NULL");
    // The profile permission is sufficient here. The email address is asked for in the dialog
    // below, but a token without it is accepted.
    if (token && std::ranges::count(token->permissions, kProfilePermission) > 0) return DoFacebookLoginRequest(*token);
    platform::social().LogIn({kProfilePermission, "email"}, Bind(this, &PlayFabHandler::AuthCallback));
}

void PlayFabHandler::AuthCallback(const std::optional<Token>& token) {
    // A cancelled dialog stores 0, so the next initialisation does not try to log in by itself.
    Settings::SetInt(Keys::LoggedInWithFacebook, token ? 1 : 0);
    if (!token) {
        Log::Info("User cancelled login");
        tryingToLoginWithFacebook = false;
        return LoginAutomatically();
    }
    // This second setting is not reset on cancelling, unlike the one above, so logging in again
    // does not count as a first login. The flag set here waits for OnProfile, which has the data
    // to send.
    if (Settings::GetInt(Keys::PlayerLoggedInWithFacebook) == 0) {
        Settings::SetInt(Keys::PlayerLoggedInWithFacebook, 1);
        KTB::analytics->TrackEvent(AnalyticsHandlerAdjust::FACEBOOK_LOG_IN);
        willSendUserDataForTracking = true;
    }
    DoFacebookLoginRequest(*token);
}

void PlayFabHandler::DoFacebookLoginRequest(const Token& token) {
    Log::Info("DoFacebookLoginRequest");
    // A player who already has a session gets the social identity attached to that account;
    // otherwise the identity opens one.
    if (isLoggedIn) {
        Log::Info("PlayFab LinkFacebookAccount");
        Link(Cloud::Identity::Social, token.text);
        // The linked account may hold another save, so the next answer that has records goes to
        // the player whatever the versions say.
        forceConflictResolutionAfterMigration = true;
    } else {
        Login(Cloud::Identity::Social, token.text);
    }
    Log::Info("LoadUserData");
    platform::social().Graph(SocialNetwork::kProfilePath, Bind(this, &PlayFabHandler::OnProfile));
}

void PlayFabHandler::OnProfile(const GraphAnswer& answer) {
    if (!answer.error.empty()) {
        Log::Info("Error: " + answer.error);
        isLoading = false;
        return LoadLocalSave();
    }
    // A copy, because the lookups with [] below insert an empty text for a missing field, which
    // the constant answer does not allow.
    std::map<std::string, std::string> fields = answer.fields;
    if (!fields.contains("first_name") || !fields.contains("last_name")) {
        isLoading = false;
        return;
    }
    // Has to be asked before fields["email"] is read, since that lookup creates the entry and the
    // field would then seem present.
    const bool hasEmail = fields.contains("email");
    firstName = fields["first_name"];
    lastName = fields["last_name"];
    fbid = fields["id"];
    email = fields["email"];
    // The order matters: without an email address the flag is left set for a later profile, while
    // with one it is cleared even if consent then stops the request.
    if (hasEmail && std::exchange(willSendUserDataForTracking, false) && ConsentAllowsStatistics()) {
        SendUserData(firstName, lastName, fbid, email);
    }
    ReportSuccess();
    LoadImage();
}

// Takes two requests: the first answers with the picture's address, the second fetches the
// picture. A failure of the first ends the loading without a picture; success leaves isLoading set
// until ShowProfilePicture.
void PlayFabHandler::LoadImage() {
    Log::Info("LoadImage");
    const auto download = [this](const GraphAnswer& answer) {
        if (!answer.error.empty() || !answer.fields.contains("data.url")) {
            isLoading = false;
            return;
        }
        platform::social().DownloadPicture(answer.fields.at("data.url"),
                                           Bind(this, &PlayFabHandler::ShowProfilePicture));
    };
    platform::social().Graph(SocialNetwork::kPicturePath, Bind(this, download));
}

void PlayFabHandler::ShowProfilePicture(Sprite picture) {
    profilePic = std::move(picture);
    // Widgets that are on screen already are refreshed here; a missing badge or popup is passed
    // over.
    for (const Ref<Object>& holder : Scene::FindWithTag(LevelImageSwitcher::kTag)) {
        if (auto* badge = holder->Find<LevelImageSwitcher>()) badge->UpdateImage();
    }
    const Object* cheque = Scene::Find("SponsorshipPopup");
    if (auto* popup = cheque ? cheque->Find<SponsorshipPopup>() : nullptr) popup->UpdatePlayerName();
    isLoading = false;
}

void PlayFabHandler::SendUserData(const std::string& firstName, const std::string& lastName, const std::string& fbid,
                                  const std::string& email) {
    using platform::Config, platform::EscapeForQuery;
    const std::string& endpoint = Config::Get("statistics.endpoint");
    // An empty endpoint in the configuration switches the request off.
    if (endpoint.empty()) return;

    // Whole seconds since 1970; the integer division drops the fraction. The same value goes into
    // the signature and the query.
    const std::int64_t time = (Clock::UtcNow() - DateTime::UnixEpoch()).ticks / TimeSpan::kTicksPerSecond;
    const std::string name = firstName + " " + lastName;
    // The signature is made from the plain values, while the query below carries them escaped.
    const std::string sig = Md5Sum(fmt::format("email{}facebookID{}game_type{}name{}time{}skey{}", email, fbid,
                                               kGameType, name, time, Config::Get("statistics.signingKey")));
    // The social network's user ids are digits, which escaping leaves as they are; anything else in one must not be
    // able to add a parameter of its own to the query.
    const std::string url =
        fmt::format("{}/classicGames.php?email={}&game_type={}&facebookID={}&name={}&time={}&sig={}", endpoint,
                    EscapeForQuery(email), kGameType, EscapeForQuery(fbid), EscapeForQuery(name), time, sig);
    platform::http().Get(url, [](const platform::Http::Response& response) {
        Log::Info(response.error.empty() ? "WWW Ok!" : "WWW Error: " + response.error);
    });
}

std::string PlayFabHandler::Md5Sum(std::string_view strToEncrypt) {
    return platform::Md5(strToEncrypt);
}
