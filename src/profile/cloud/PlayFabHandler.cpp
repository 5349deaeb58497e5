// The handler's life, the backend's logins and links, and its clock.

#include "profile/cloud/PlayFabHandler.h"

#include <fmt/core.h>

#include "engine/time/Clock.h"
#include "platform/Device.h"
#include "profile/PlayerPrefsKeys.h"
#include "profile/UserData.h"
#include "profile/cloud/AppleSignInHandler.h"
#include "profile/cloud/SaveGameConflictPopup.h"
#include "toolkit/FirstInstance.h"

namespace {

using Keys = PlayerPrefsKeys;
using Cloud = platform::Cloud;
using enum Cloud::Identity;

constexpr int kMostFailedLogins = 3;

// A version number means something only in the account that gave it.
void BindLocalSaveTo(const std::string& playerID) {
    // With no account stored yet, the default makes the two equal and the version number stays.
    // Only a different account sets it back to 0.
    if (Settings::GetString(Keys::LocalSaveAccountID, playerID) != playerID) Settings::SetInt(Keys::LocalSaveFileID, 0);
    Settings::SetString(Keys::LocalSaveAccountID, playerID);
}

}  // namespace

void PlayFabHandler::OnCreate() {
    // A second handler must stop here, before it starts a login of its own.
    if (!KeepFirstInstance(instance, *this)) return;
    conflictPopup->Hide();
    StartUp();
}

void PlayFabHandler::StartUp() {
    if (std::exchange(isLoading, true)) return;
    if (platform::device().isOnline()) return LoginAutomatically();
    // Offline, the player gets the local save at once, and Update makes up for the login when the
    // network returns.
    waitForInternetConnection = true;
    isLoading = false;
    SkipLogin();
}

void PlayFabHandler::Update() {
    if (!waitForInternetConnection || !platform::device().isOnline()) return;
    // Cleared before the login, or every further frame would start another.
    waitForInternetConnection = false;
    LoginAutomatically();
}

void PlayFabHandler::LoginAutomatically() {
    if (Settings::GetInt(Keys::LoggedInWithFacebook) == 1) {
        // No login is started here for Facebook. The flag has to be set before
        // ActivateSocialNetwork runs below.
        tryingToLoginWithFacebook = true;
    } else if (Settings::GetInt(Keys::LoggedInWithApple) == 1) {
        LoginWithApple(nullptr);
    } else if (Settings::GetInt(Keys::LoggedInWithDeviceID) == -1) {
        SkipLogin();
    } else {
        LoginWithDeviceID(nullptr);
    }
    ActivateSocialNetwork();
}

void PlayFabHandler::SkipLogin() {
    Log::Info("PlayFab Skip Login");
    LoadLocalSave();
}

// Without a network this comes before the title screen has written the first start's values.
void PlayFabHandler::LoadLocalSave() {
    UserData::InitIfNeeded();
    UserData::LoadPlayerProgress();
}

void PlayFabHandler::LoginWithDeviceID(LoginCallback callback, const std::string& /*forceDeviceID*/) {
    Log::Info("PlayFab LoginWithDeviceID");
    loginFinishedCallback = std::move(callback);
    Login(Device, platform::device().uniqueID());
}

void PlayFabHandler::LoginWithApple(LoginCallback callback) {
    Log::Info("PlayFab LoginWithApple");
    loginFinishedCallback = std::move(callback);
    tryingToLoginWithApple = true;
    // Decided now and kept for the answer, which may come much later: a signed-in player gets the
    // Apple identity linked to the current account, anyone else logs in with it.
    const bool linking = platform::cloud().isSignedIn();
    Log::Info(linking ? "Client logged in. Linking...." : "Login....");
    const auto sendToken = [this, linking] {
        const std::string token = AppleSignInHandler::IdentityToken();
        linking ? Link(Apple, token) : Login(Apple, token);
    };
    if (AppleSignInHandler::HasCredentials()) return sendToken();
    // The dialog's outcome is not looked at. After an error, too, the attempt goes on to Login or
    // Link, whose handlers bring it to an end.
    AppleSignInHandler::Login(Bind(this, [sendToken](const auto&) { sendToken(); }));
}

void PlayFabHandler::Login(Cloud::Identity identity, const std::string& secret) {
    platform::cloud().Login(identity, secret, Bind(this, &PlayFabHandler::OnLoginSuccess),
                            Bind(this, &PlayFabHandler::OnLoginFailure));
}

void PlayFabHandler::OnLoginSuccess(const std::string& playerID) {
    Log::Info("PlayFab login success! PlayFab ID: " + playerID);
    playfabid = playerID;
    // Must come before ReadRecords, so that the version number of another account is gone when the
    // saves are compared.
    BindLocalSaveTo(playerID);
    failedLogins = 0;
    comparison = Comparison::Due;
    if (tryingToLoginWithFacebook || tryingToLoginWithApple) {
        // Reads the flags that EndLoginAttempt clears, so the order matters. Linking the device
        // afterwards lets a later login by device reach this same account.
        Settings::SetInt(tryingToLoginWithFacebook ? Keys::LoggedInWithFacebook : Keys::LoggedInWithApple, 1);
        EndLoginAttempt();
        LinkDeviceID();
    }
    ReportSuccess();
    FetchServerTime();
    ReadRecords();
    isLoggedIn = true;
}

void PlayFabHandler::OnLoginFailure(const Cloud::Error& error) {
    Log::Warning("PlayFab login failure: " + error.report);
    EndLoginAttempt();
    // Only a save without a cloud version is worth another try by device. Failures 1 and 2 in a
    // row try again; the third makes the count 3, resets it and loads the local save.
    if (Settings::GetInt(Keys::LocalSaveFileID) == 0 && ++failedLogins < kMostFailedLogins) {
        LoginWithDeviceID(nullptr);
    } else {
        failedLogins = 0;
        SkipLogin();
    }
}

// Or the next login by device would be taken for this one.
void PlayFabHandler::EndLoginAttempt() {
    tryingToLoginWithFacebook = tryingToLoginWithApple = false;
}

// A screen's fault must not keep the save from being compared and loaded.
void PlayFabHandler::ReportSuccess() const {
    // Works on a copy, because the callback may start another login and so replace the member
    // while it runs.
    if (const LoginCallback callback = loginFinishedCallback) engine::Guarded([&] { callback(true); });
}

void PlayFabHandler::LinkDeviceID() {
    Log::Info("PlayFab LinkDeviceID");
    // A failure is only logged: the player is signed in already, and the start goes on without
    // this link.
    platform::cloud().Link(
        Device, platform::device().uniqueID(), true, [] { Log::Info("PlayFab Device ID link success"); },
        [](const Cloud::Error& error) { Log::Info("OnLinkDeviceIDFailure: " + error.report); });
}

void PlayFabHandler::Link(Cloud::Identity identity, const std::string& secret) {
    // Each link is counted here and taken off again in both of its answers. A path that skipped
    // this would leave the count above zero for good.
    ++linksUnderWay;
    platform::cloud().Link(identity, secret, false, Bind(this, [this, identity] { OnLinkSuccess(identity); }),
                           Bind(this, [this, identity](const Cloud::Error& error) { OnLinkFailure(identity, error); }));
}

void PlayFabHandler::OnLinkSuccess(Cloud::Identity identity) {
    Log::Info(identity == Social ? "PlayFab Facebook link success" : "PlayFab Apple link success");
    --linksUnderWay;
    comparison = Comparison::Due;
    EndLoginAttempt();
    Settings::SetInt(identity == Social ? Keys::LoggedInWithFacebook : Keys::LoggedInWithApple, 1);
    ReportSuccess();
    ReadRecords();
}

void PlayFabHandler::OnLinkFailure(Cloud::Identity identity, const Cloud::Error& error) {
    const bool social = identity == Social;
    Log::Info((social ? "OnLinkFacebookFailure: " : "OnLinkAppleFailure: ") + error.report + " - " + error.name);
    --linksUnderWay;
    EndLoginAttempt();

    const bool accountTaken =
        error.code == Cloud::Error::AccountAlreadyLinked || error.code == Cloud::Error::LinkedAccountAlreadyClaimed;
    const bool identifierTaken = error.code == Cloud::Error::LinkedIdentifierAlreadyClaimed;
    if (accountTaken || identifierTaken) Log::Info("PlayFab " + error.name);

    // Decides whether to move to the account that holds the identity. A taken Apple identifier
    // leads there, but a taken Facebook identifier does not: the player then stays in the current
    // account and the upload may go ahead.
    forceConflictResolutionAfterMigration = accountTaken || (identifierTaken && !social);
    if (!forceConflictResolutionAfterMigration) return UploadIfAllowed();
    // Must precede the new login: LoginWithApple links for as long as the cloud counts as signed
    // in, and would run into the same refusal again.
    ForgetAccount();
    social ? LoginWithFacebook(loginFinishedCallback, false) : LoginWithApple(loginFinishedCallback);
}

void PlayFabHandler::Logout() {
    Settings::SetInt(Keys::LoggedInWithFacebook, 0);
    platform::social().LogOut();
    ForgetAccount();
}

void PlayFabHandler::ForgetAccount() {
    platform::cloud().ForgetCredentials();
    isLoggedIn = false;
    comparison = Comparison::Due;
    // Makes a read still under way outdated, so that its answer about the old account is not taken
    // for the new one's.
    ++readCount;
}

void PlayFabHandler::FetchServerTime() {
    isFetchingTime = true;
    const auto onTime = [this](DateTime serverTime) {
        const DateTime now = Clock::UtcNow();
        // Positive when the device is ahead: 12:00:30 here against 12:00:00 on the server gives
        // 30, and GetRealTime takes those 30 seconds off again.
        timeOffset = (now - serverTime).totalSeconds();
        Settings::SetFloat(Keys::PlayFabServerTimeOffset, float(timeOffset));
        isFetchingTime = false;
        Log::Info(fmt::format("Server time: {}\n Local time: {}\n Offset: {} Seconds", serverTime.ToInvariantString(),
                              now.ToInvariantString(), timeOffset));
    };
    const auto onError = [this](const Cloud::Error& error) {
        // The flag must drop here too, or the fetch would seem to go on forever. The previous
        // offset stays in use, which is 0 until a fetch has succeeded in this run.
        isFetchingTime = false;
        Log::Info("GetTimeError: " + error.report);
    };
    platform::cloud().GetTime(Bind(this, onTime), Bind(this, onError));
}

DateTime PlayFabHandler::GetRealTime() const {
    // The offset is applied to local time, which keeps the device's time zone. Offline, the
    // device's own TrustedNow answers and the offset is not used.
    return platform::device().isOnline() ? Clock::Now().AddSeconds(-timeOffset) : platform::device().TrustedNow();
}
