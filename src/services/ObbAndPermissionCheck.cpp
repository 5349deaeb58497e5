/*
 * Checks for the main expansion file at start and again in LateUpdate, clearing
 * obbFileNotAvailable once its path is known. Without the file it fetches it, or opens the
 * permission popup first; a grant reloads the scene, so that Start runs the check afresh, and any
 * other answer leads to the denied popup.
 */
#include "services/ObbAndPermissionCheck.h"

#include "kitebridge/KTB.h"
#include "platform/Config.h"
#include "platform/Device.h"
#include "platform/ExpansionFiles.h"

namespace {

using platform::expansionFiles;

bool UsesExpansionFile() {
    return CurrentPlatform::instance().platform != CurrentPlatform::FIREOS;
}

}  // namespace

void ObbAndPermissionCheck::Start() {
    if (!UsesExpansionFile()) return;
    obbFileNotAvailable = true;
    expansionFiles().SetPublicKey(platform::Config::Get("expansionFiles.publicKey"));
    // Now as well as in every frame, so that a title screen whose file is there never shows that it waits.
    CheckOBBFiles();
}

void ObbAndPermissionCheck::LateUpdate() {
    // The check rests while the player is deciding in the permission popup.
    if (UsesExpansionFile() && !permissionPopup->activeSelf()) CheckOBBFiles();
}

void ObbAndPermissionCheck::CheckOBBFiles() {
    noDownloaderLabel->SetActive(!expansionFiles().hasDownloader());
    // With no downloader or no directory the flag stays as it is and nothing is fetched.
    if (!expansionFiles().hasDownloader() || expansionFiles().directory().empty()) return;
    if (!expansionFiles().mainFilePath().empty()) {
        obbFileNotAvailable = false;
    } else if (CheckPermissions()) {
        expansionFiles().Fetch();
    } else if (!permissionDeniedPopup->activeSelf()) {
        // Once refused, the question is not put again while the denied popup is open, or it would
        // return with the next frame.
        permissionPopup->SetActive(true);
    }
}

bool ObbAndPermissionCheck::CheckPermissions() {
    return expansionFiles().HasPermission(STORAGE_PERMISSION);
}

void ObbAndPermissionCheck::OnGrantButtonPress() {
    using Permission = platform::ExpansionFiles::Permission;
    expansionFiles().RequestPermission(STORAGE_PERMISSION, Bind(this, [this](Permission answer) {
                                           answer == Permission::Granted ? PermissionGranted() : OpenDeniedPopup();
                                       }));
}

void ObbAndPermissionCheck::PermissionGranted() {
    permissionPopup->SetActive(false);
    Scene::Load(Scene::activeName());
}

void ObbAndPermissionCheck::OpenDeniedPopup() {
    permissionPopup->SetActive(false);
    permissionDeniedPopup->SetActive(true);
}

void ObbAndPermissionCheck::QuitButtonPressed() {
    platform::device().Quit();
}
