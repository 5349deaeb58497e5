/*
 * Switches the badge's icons on and off to follow the armed challenge. Show stores the challenge
 * and sets up the counter and the timer that suit its type; UpdateUI then shows the trophy or the
 * progress, or leaves the icons alone after a failure. Success and failure replace the icons
 * through After. Timer and Counter need currentChallenge, so StartTimer and ChallengeFinished
 * belong between Show and Hide.
 */
#include "challenges/ChallengeUI.h"

#include "cardtable/GameCore.h"
#include "challenges/Challenge.h"
#include "challenges/ChallengeHandler.h"
#include "challenges/UIChallengeCounter.h"
#include "challenges/UITimer.h"
#include "engine/ui/Text.h"
#include "toolkit/PopupMotion.h"
#include "toolkit/sound/SoundManager.h"

namespace {

using Type = Challenge::Type;

// The scale gets the same 0.5 for each icon; only the fade's time and the shared delay vary.
void PopIn(Object& icon, float fadeTime, float delay) {
    PopupMotion::FadeIn(icon, fadeTime, 1, delay);
    PopupMotion::ScaleIn(icon, 0.5f, delay);
}

bool IsLevelsChallengeFinished() {
    return ChallengeHandler::instance->IsChallengeFinished(GameCore::levelID);
}

}  // namespace

Ref<UITimer> ChallengeUI::Timer() const {
    if (currentChallenge->challengeType == Type::Time) return uiTimer_single;
    if (currentChallenge->challengeType == Type::QuantityAndTime) return uiTimer_group;
    return nullptr;
}

Ref<UIChallengeCounter> ChallengeUI::Counter() const {
    if (currentChallenge->challengeType == Type::Quantity) return challengeCounter_single;
    if (currentChallenge->challengeType == Type::QuantityAndTime) return challengeCounter_group;
    return nullptr;
}

void ChallengeUI::Show(Challenge& currentChallenge) {
    // Set first, as Counter, Timer and UpdateUI all read it.
    this->currentChallenge = &currentChallenge;
    hasFailed = false;
    SetActive(true);
    HideIconElements();
    challengeDescriptionText->SetText(currentChallenge.description);
    if (const auto counter = Counter()) counter->Init(currentChallenge.targetQuantity);
    if (const auto timer = Timer()) timer->SetTime(currentChallenge.availableTime);
    UpdateUI();
}

void ChallengeUI::Hide() {
    SetActive(false);
    // UpdateUI does nothing from here until the next Show.
    currentChallenge = nullptr;
}

void ChallengeUI::UpdateUI() {
    if (!currentChallenge) return;
    // The finished state wins over hasFailed. A failed challenge keeps its cross because
    // ShowProgress, which would bring the counter or timer back, is skipped.
    if (IsLevelsChallengeFinished()) {
        ShowTrophy();
    } else if (!hasFailed) {
        ShowProgress();
    }
    CheckBackground();
}

void ChallengeUI::ShowTrophy() {
    icon_trophy_text->SetText(std::to_string(ChallengeHandler::instance->GetRewardAmount(GameCore::levelID)));
    icon_trophy->SetActive(true);
}

void ChallengeUI::ShowProgress() {
    if (const auto counter = Counter()) {
        counter->SetActive(true);
        counter->UpdateQuantity(currentChallenge->currentQuantity);
    }
    if (const auto timer = Timer()) timer->SetActive(true);
    if (currentChallenge->challengeType == Type::Binary) checkbox->SetActive(true);
}

void ChallengeUI::StartTimer(DateTime startTime) {
    if (const auto timer = Timer()) timer->StartTimer(startTime, currentChallenge->availableTime, *currentChallenge);
}

void ChallengeUI::ChallengeFinished() {
    if (const auto timer = Timer()) timer->StopTimer();
    After(0.3f, [this] { ShowSuccess(); });
}

// The description and its background stay for now; the next UpdateUI, such as the one after a
// draw, swaps them through CheckBackground.
void ChallengeUI::ShowSuccess() {
    SoundManager::instance->PlaySound(SoundManager::snd_challenge_completed);
    HideIconElements();
    ShowTrophy();
    PopIn(icon_trophy, 0.5f, 0);
}

void ChallengeUI::ChallengeFailed() {
    Log::Info("ChallengeFailed");
    After(0, [this] { ShowFailure(); });
}

void ChallengeUI::ShowFailure() {
    SoundManager::instance->PlaySound(SoundManager::snd_gameover_no_medal);
    hasFailed = true;
    // Read before HideIconElements clears it. A binary challenge already shows the checkbox, so
    // there just the cross pops in; for the others the box comes first and the cross follows with
    // a delay of 0.25.
    const bool hadCheckbox = checkbox->activeSelf();
    HideIconElements();
    checkbox->SetActive(true);
    checkbox_cross->SetActive(true);
    if (!hadCheckbox) PopIn(checkbox, 0.25f, 0);
    PopIn(checkbox_cross, 0.25f, 0.25f);
}

void ChallengeUI::HideIconElements() {
    for (Object& icon : {checkbox, checkbox_cross, icon_trophy}) icon.SetActive(false);
    for (UITimer& timer : {uiTimer_single, uiTimer_group}) timer.SetActive(false);
    for (UIChallengeCounter& counter : {challengeCounter_single, challengeCounter_group}) counter.SetActive(false);
}

void ChallengeUI::CheckBackground() {
    const bool trophyOnly = icon_trophy->activeInHierarchy();
    background1->SetActive(!trophyOnly);
    background2->SetActive(trophyOnly);
    challengeDescriptionText->SetActive(!trophyOnly);
}
