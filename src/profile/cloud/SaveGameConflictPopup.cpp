/*
 * Fills two columns of texts with the summaries it is given, the device's in the fields ending in
 * 1 and the cloud's in those ending in 2. Each button passes its choice to PlayFabHandler and then
 * closes the popup. Hide alone reports no choice.
 */
#include "profile/cloud/SaveGameConflictPopup.h"

#include "engine/ui/Text.h"
#include "profile/cloud/PlayFabHandler.h"
#include "toolkit/PopupOpening.h"
#include "toolkit/sound/SoundManager.h"

void SaveGameConflictPopup::Show(const Summary& local, const Summary& cloud) {
    SetActive(true);
    level1->SetText(local.level);
    stars1->SetText(local.stars);
    trophies1->SetText(local.trophies);
    coins1->SetText(local.coins);
    date1->SetText(local.date);
    level2->SetText(cloud.level);
    stars2->SetText(cloud.stars);
    trophies2->SetText(cloud.trophies);
    coins2->SetText(cloud.coins);
    date2->SetText(cloud.date);

    opening->Play();
}

void SaveGameConflictPopup::Hide() {
    SetActive(false);
}

void SaveGameConflictPopup::UseCloudSaveButtonPressed() {
    PlayButtonSound();
    PlayFabHandler::instance->ResolveConlictUseCloudSave();
    Hide();
}

void SaveGameConflictPopup::UseLocalSaveButtonPressed() {
    PlayButtonSound();
    PlayFabHandler::instance->ResolveConlictUseLocalSave();
    Hide();
}
