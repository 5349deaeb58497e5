#pragma once

#include "engine/Names.h"
#include "engine/time/DateTime.h"
#include "platform/Cloud.h"
#include "platform/SocialNetwork.h"

class SaveGameConflictPopup;

// The game's one connection to the cloud: signs in, links identities, uploads every save, and decides between the
// local and the cloud save. Whatever fails, a start ends in UserData::LoadPlayerProgress. The first one stays for the
// whole run.
class PlayFabHandler : public engine::Component {
public:
    // Gets true, possibly more than once; a failed or cancelled login never calls it.
    using LoginCallback = std::function<void(bool)>;
    using Cloud = platform::Cloud;

    enum class dataType { Integer, String, Float };

    static inline Ref<PlayFabHandler> instance;

    Ref<SaveGameConflictPopup> conflictPopup;
    bool isFirstStart = false;  // set by the title screen

    // For others to read.
    bool isLoggedIn = false;
    bool isFetchingTime = false;
    std::string playfabid;
    std::string firstName, lastName, email, fbid;
    Sprite profilePic;

    // --- Signing in
    void LoginWithDeviceID(LoginCallback callback, const std::string& forceDeviceID = {});
    void LoginWithFacebook(LoginCallback callback, bool requestFacebookPermission);
    void LoginWithApple(LoginCallback callback);
    void Logout();
    static void SkipLogin();
    // The server's clock in the device's time zone.
    DateTime GetRealTime() const;

    // --- Saves
    void SaveDataToCloud();
    void ResolveConlictUseLocalSave();
    void ResolveConlictUseCloudSave();
    // Writes the records into the settings store: only the settings that an upload sends, and no number that does not
    // parse.
    static void LoadCloudData(const Cloud::Records& data);
    // Rewrites a date that has its day first in the form that the game writes; leaves any other text as it is.
    static std::string CheckDateFormat(const std::string& dateString);

    // --- The maker's statistics
    void SendUserData(const std::string& firstName, const std::string& lastName, const std::string& fbid,
                      const std::string& email);
    static std::string Md5Sum(std::string_view strToEncrypt);

    void OnCreate() override;
    void Update() override;
    void OnApplicationQuit() override;

private:
    using Token = platform::SocialNetwork::Token;
    using GraphAnswer = platform::SocialNetwork::GraphAnswer;

    // How far the local save has been compared with the account's. Until that is decided, an upload could destroy the
    // better of the two.
    enum class Comparison { Due, Reading, ReadFailed, Asking, Decided };

    static void LoadLocalSave();
    void StartUp();
    void LoginAutomatically();
    void Login(Cloud::Identity identity, const std::string& secret);
    void OnLoginSuccess(const std::string& playerID);
    void OnLoginFailure(const Cloud::Error& error);
    void LinkDeviceID();
    void Link(Cloud::Identity identity, const std::string& secret);
    void OnLinkSuccess(Cloud::Identity identity);
    void OnLinkFailure(Cloud::Identity identity, const Cloud::Error& error);
    void ForgetAccount();
    void EndLoginAttempt();
    void ReportSuccess() const;
    void FetchServerTime();

    void ActivateSocialNetwork();
    void OnSocialNetworkInitialized();
    void OnTokenRefreshed(const std::optional<Token>& token);
    void AuthCallback(const std::optional<Token>& token);
    void DoFacebookLoginRequest(const Token& token);
    void OnProfile(const GraphAnswer& answer);
    void LoadImage();
    void ShowProfilePicture(Sprite picture);

    void SaveData(std::string_view playerPrefKey, dataType type);
    Cloud::Records CollectRecords();
    void UploadIfAllowed();
    void OnUploadEnded();

    void ReadRecords();
    void OnGetUserDataSuccess(const Cloud::Data& result);
    void OnGetUserDataFailure(const Cloud::Error& error);
    bool IsConflict(const Cloud::Data& result) const;
    void ResolveConflict(const Cloud::Data& result);
    void OverwriteLocalDataToResolveConflict(const Cloud::Data& result);
    void LoadCloudDataIntoLocalData(const Cloud::Data& result);
    static void LoadData(std::string_view playerPrefKey, const std::string& value, dataType type);
    void EndComparison();

    LoginCallback loginFinishedCallback;
    bool waitForInternetConnection = false;
    bool isLoading = false;
    bool tryingToLoginWithFacebook = false;
    bool tryingToLoginWithApple = false;
    bool willSendUserDataForTracking = false;
    int failedLogins = 0;
    double timeOffset = 0;  // the device's UTC less the server's, in seconds

    std::vector<std::pair<std::string_view, std::string>> dataToSave;
    Cloud::Data currentResult;
    bool loadedFromCloudThisSession = false;
    bool forceConflictResolutionAfterMigration = false;
    Comparison comparison = Comparison::Due;
    int linksUnderWay = 0;
    int uploadsUnderWay = 0;
    bool uploadWanted = false;
    bool quitting = false;
    // These tell an answer whether it is still about the newest save, or the newest read.
    int saveCount = 0, readCount = 0;
};
