/*
 * Chooses the badge's picture anew whenever the component is enabled or started, preferring a
 * loaded profile picture unless this badge opts out.
 */
#include "map/LevelImageSwitcher.h"

#include "engine/ui/Image.h"
#include "profile/PlayerPrefsKeys.h"
#include "profile/UserData.h"
#include "profile/cloud/PlayFabHandler.h"

void LevelImageSwitcher::UpdateImage() {
    if (Settings::GetInt(PlayerPrefsKeys::PlayerLevel) == 0) Settings::SetInt(PlayerPrefsKeys::PlayerLevel, 1);
    const Ref<PlayFabHandler>& cloud = PlayFabHandler::instance;
    const bool showsProfile = cloud && cloud->profilePic && !dontShowFacebookProfilePic;
    // Level 1 takes images[0]; a level without a picture makes at() throw.
    targetImage->sprite = showsProfile ? cloud->profilePic : images.at(UserData::GetJockeyLevel() - 1);
}
