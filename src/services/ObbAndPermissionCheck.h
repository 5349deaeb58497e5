#pragma once

#include "engine/Names.h"

// Holds the title screen back until the expansion file is there, asking for the storage permission when it must.
// Lives with the title screen, and does nothing on Fire OS.
class ObbAndPermissionCheck : public engine::Component {
public:
    static inline bool obbFileNotAvailable = false;

    Ref<Object> permissionPopup, permissionDeniedPopup;
    Ref<Object> noDownloaderLabel;

    void OnGrantButtonPress();
    void QuitButtonPressed();

    void Start() override;
    void LateUpdate() override;

private:
    static constexpr std::string_view STORAGE_PERMISSION = "android.permission.READ_EXTERNAL_STORAGE";

    void CheckOBBFiles();
    static bool CheckPermissions();
    void PermissionGranted();
    void OpenDeniedPopup();
};
