#include "meta/login/ObjectSwitcher.h"

#include "engine/settings/Settings.h"
#include "profile/PlayerPrefsKeys.h"

void ObjectSwitcher::UpdateObject() {
    for (Object& each : objects) each.SetActive(false);
    objects.at(Settings::GetInt(PlayerPrefsKeys::PlayerLevel) - 1)->SetActive(true);
}
