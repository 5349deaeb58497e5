/*
 * Hides the whole list, then shows one: level 3 picks index 2.
 */
#include "meta/login/ObjectSwitcher.h"

#include "profile/UserData.h"

void ObjectSwitcher::UpdateObject() {
    for (Object& each : objects) each.SetActive(false);
    objects.at(UserData::GetJockeyLevel() - 1)->SetActive(true);
}
