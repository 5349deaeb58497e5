/*
 * Runs a popup that pays as soon as it opens instead of waiting for a button. Show asks the shared
 * rules about the date and either claims the next day or just draws the marks. GetNextDayReward
 * settles progress, reward, level, claim date and save in one go, while the sequences it starts
 * present the result seconds later. SwitchImageCurrLevel reads the level after its wait, and so
 * shows the new one.
 */
#include "meta/older/DailyRewardPopup.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "engine/text/Localization.h"
#include "engine/text/Strings.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "gamescreen/GameUI.h"
#include "map/LevelImageSwitcher.h"
#include "map/LevelSelection.h"
#include "meta/login/DailyRewardHandler.h"
#include "meta/login/NextBonusPanel.h"
#include "meta/older/DailyRewardCheckmark.h"
#include "platform/Device.h"
#include "profile/DateParser.h"
#include "profile/PlayerPrefsKeys.h"
#include "profile/StoredCounts.h"
#include "profile/UserData.h"
#include "toolkit/CanvasSpace.h"
#include "toolkit/ColorTool.h"
#include "toolkit/PopupMotion.h"
#include "toolkit/PopupOpening.h"
#include "toolkit/QLTween.h"
#include "toolkit/sound/SoundManager.h"

namespace {

using Keys = PlayerPrefsKeys;
using Rules = DailyRewardHandler;

constexpr int kRewindDay = 4, kMoreCardsDay = 7;
constexpr int kCoinIcons = 30;

int Progress() {
    return std::clamp(Settings::GetInt(Keys::DailyRewardProgress), 0, Rules::kDaysPerCycle);
}

// Compares calendar dates only, so the hour of the first session does not matter.
bool IsFirstDay() {
    const DateTime now = Rules::useDebugDate ? Rules::debugDate() : platform::device().TrustedNow();
    return DateParser::Parse(Settings::GetString(Keys::DateOfFirstSession)).date() == now.date();
}

int RewardOf(int day) {
    return Rules::GetRewardIntsForLevel(UserData::GetJockeyLevel()).at(day - 1);
}

void Credit(int day) {
    // Days 4 and 7 add to a stock of rewinds or of more cards; the other days pay coins.
    if (day != kRewindDay && day != kMoreCardsDay) return UserData::AddCoins(RewardOf(day), true);
    const Keys::Key stock = day == kRewindDay ? Keys::PurchasedRewinds : Keys::PurchasedMoreCards;
    AddToStoredCount(stock, RewardOf(day));
}

}  // namespace

void DailyRewardPopup::OnCreate() {
    if (Object* screen = Scene::Find("GameUICanvas_Camera")) gameUI = screen->Find<GameUI>();
    UserData::InitIfNeeded();
    if (!is_testing) return;
    Settings::SetInt(Keys::DailyRewardProgress, 4);
    Settings::SetInt(Keys::PlayerLevel, 2);
    Show(nullptr);
}

void DailyRewardPopup::Update() {
    if (Input::backHeld() && closeButton->activeSelf()) CloseButtonPressed();
}

void DailyRewardPopup::Show(Action updateCoins) {
    this->updateCoins = std::move(updateCoins);
    WriteCaptions();
    currLevelPanelForAnim->SetActive(false);
    // A level-up leaves this panel hidden and faded out, so both are undone for the next opening.
    currLevelPanel->SetActive(true);
    ColorTool::SetAlpha(currLevelPanel, 1);
    for (Object& firework : fireworks) firework.SetActive(false);
    SetActive(true);
    opening->Play();

    WriteLevel(currLevelStreakBonusText);
    nextBonusPanel1->SetActive(true);
    nextBonusPanel1->Init();
    nextBonusPanel2->SetActive(false);

    // Test mode skips the date check, so each opening claims a day.
    const std::string_view result = is_testing ? Rules::DATE_IS_NEXT_DAY : Rules::CanGetDailyBonus();
    if (result == Rules::DATE_IS_SAME_DAY) {
        // This branch pays nothing: on the day of the first session, the first opening only plays
        // the first mark's animation.
        firstTimeOpenedSession&& IsFirstDay() ? ShowCheckmarkGetAnimation(0) : IsSameDay();
    } else {
        result == Rules::USER_MISSED_A_DAY ? UserMissedADay() : GetNextDayReward();
    }
    firstTimeOpenedSession = false;
}

void DailyRewardPopup::WriteCaptions() {
    for (int day = 1; day <= int(checkmarks.size()); ++day) {
        const std::string caption = engine::Translate(day == kRewindDay ? "older_text_rewinds" : "older_text_coins",
                                                      "$x", engine::FormatNumber(RewardOf(day)));
        checkmarks.at(day - 1)->whiteText->SetText(caption);
        checkmarks.at(day - 1)->greenText->SetText(caption);
    }
}

void DailyRewardPopup::WriteLevel(Text& streakBonusText) {
    const int level = UserData::GetJockeyLevel();
    streakBonusText.SetText(fmt::format("{}%", Rules::streakBonusPerc.at(level - 1)));
    // At level 10 there is no next level, and the text is left as it was.
    if (level < Rules::maxPlayerLevel)
        nextLevelOnDay5Text->SetText(engine::Translate("older_text_nextLevel", "$x", std::to_string(level + 1)));
}

void DailyRewardPopup::ShowCheckmarks(int collected) {
    for (int i = 0; i < int(checkmarks.size()); ++i)
        i < collected ? checkmarks.at(i)->ShowActiveState() : checkmarks.at(i)->ShowInactiveState();
}

void DailyRewardPopup::ShowCheckmarkGetAnimation(int checkmarkNum) {
    ShowCheckmarks(checkmarkNum);
    // The cycle can have more days than the popup has marks; a day beyond them gets no animation.
    if (checkmarkNum < int(checkmarks.size())) checkmarks.at(checkmarkNum)->ShowInAnimation();
}

void DailyRewardPopup::IsSameDay() {
    // At the highest level all the marks stay on, whatever the progress; ShowLevelUpAnimation
    // likewise leaves them on when that level is reached.
    ShowCheckmarks(UserData::GetJockeyLevel() == Rules::maxPlayerLevel ? int(checkmarks.size()) : Progress());
}

void DailyRewardPopup::UserMissedADay() {
    // Reset first, since GetNextDayReward works out the day from the stored progress.
    Rules::ResetDailyProgress();
    GetNextDayReward();
}

void DailyRewardPopup::GetNextDayReward() {
    // The remainder turns a stored 7 into day 1; 0 also gives day 1, and 4 gives day 5.
    const int day = Progress() % Rules::kDaysPerCycle + 1;
    const bool endsCycle = day == Rules::kDaysPerCycle;
    ShowCheckmarkGetAnimation(day - 1);
    // Day 7 stores 0, so the next claim begins a new cycle.
    Settings::SetInt(Keys::DailyRewardProgress, endsCycle ? 0 : day);
    StartSequence(GiveReward(1.8f, day));
    // Reward and level come with the claim, so that closing the popup or the game before they are shown loses nothing.
    Credit(day);
    // Comes after Credit, which pays by the old level, and before the save. The animation starts
    // ahead of the increase because it compares the current level plus one with the highest.
    if (endsCycle && UserData::GetJockeyLevel() < Rules::maxPlayerLevel) {
        ShowLevelUpAnimation();
        Rules::IncreasePlayerLevel();
    }
    Rules::DailyRewardCollected();
    UserData::SavePlayerProgress();
}

Sequence DailyRewardPopup::GiveReward(float delay, int day) {
    const int reward = RewardOf(day);  // before a level-up changes it
    // From here on it is presentation only: Credit has already paid the reward when this wait
    // ends.
    co_await Seconds(delay);
    for (int i = 0; i < kCoinIcons; ++i) Instantiate(coinIcon, object(), nextBonusPanel1->object().position());
    SoundManager::instance->PlaySound(SoundManager::snd_coins);
    Log::Info(fmt::format("DAY= {}", day));
    Log::Info(fmt::format("REWARD= {}", reward));
    if (updateCoins) updateCoins();
}

void DailyRewardPopup::ShowLevelUpAnimation() {
    // Update checks this button too, so back cannot close the popup until ActivateCloseButton
    // shows it again after 8 seconds.
    closeButton->SetActive(false);
    nextBonusPanel1->JumpAnimation(1.8f);
    QLTween::FadeOut(currLevelPanel, 0.5f, 3.1f, QLTween::EaseType_linear, 0);
    StartSequence(SwitchImageCurrLevel(2.85f));
    // The level is still the old one here. Going from 8 to 9 clears the marks one by one, from 5.2
    // seconds on; going from 9 to 10 leaves them.
    if (UserData::GetJockeyLevel() + 1 < Rules::maxPlayerLevel) {
        for (int k = 1; k <= int(checkmarks.size()); ++k) checkmarks.at(k - 1)->ShowOutAnimation(5 + 0.2f * float(k));
    }
    // Active from now on but transparent, as FadeIn clears it at once; SwitchImageCurrLevel fills
    // it at 2.85 seconds, before the panels swap at 6.5.
    nextBonusPanel2->SetActive(true);
    nextBonusPanel1->FadeOut(6.5f);
    nextBonusPanel2->FadeIn(6.5f);
    StartSequence(ActivateCloseButton(8));
}

Sequence DailyRewardPopup::SwitchImageCurrLevel(float delay) {
    co_await Seconds(delay);
    currLevelPanelForAnim->SetActive(true);
    currLevelPanel->SetActive(false);
    QLTween::FadeIn(currLevelPanelForAnim, 0.5f, 0, QLTween::EaseType_linear, 1);
    QLTween::ScaleTo(currLevelPanelForAnim, {1.2f, 1.2f, 1.2f, 0.2f, 0, QLTween::EaseType_easeOutQuad, true});
    QLTween::ScaleIn(currLevelPanelForAnim, 0.5f, 0.2f, QLTween::EaseType_easeOutBack);
    SoundManager::instance->PlaySound(SoundManager::snd_GetStar3);
    SoundManager::instance->PlaySoundWithDelay(SoundManager::snd_firstcall, 0.2f);
    PopupMotion::Flare(sunburst, 0, 0.75f);

    WriteLevel(currLevelStreakBonusTextForAnim);
    imageSwitcherCurrLevel->UpdateImage();
    arrowParticles->Play();
    nextBonusPanel2->Init();
    int id = 0;
    // Ids run from 1 to 7 in order of delay; the last goes off 5.05 seconds after the claim.
    for (const float later : {0.0f, 0.2f, 0.6f, 1.0f, 1.2f, 2.0f, 2.2f}) StartSequence(ShowFirework(later, ++id));
    for (Object& badge : Scene::FindWithTag(LevelImageSwitcher::kTag)) badge.Get<LevelImageSwitcher>().UpdateImage();
    if (levelSelection) levelSelection->PlayerLeveledUp();
}

Sequence DailyRewardPopup::ShowFirework(float delay, int id) {
    co_await Seconds(delay);
    fireworks.at(id - 1)->SetActive(true);
    SoundManager::instance->PlaySound(id == 1 || id % 2 == 0 ? SoundManager::snd_fireworks1
                                                             : SoundManager::snd_fireworks2);
}

Sequence DailyRewardPopup::ActivateCloseButton(float delay) {
    co_await Seconds(delay);
    closeButton->SetActive(true);
    PopupMotion::FadeIn(closeButton, 0.2f);
}

void DailyRewardPopup::CloseButtonPressed() {
    PlayButtonSound();
    Hide();
}

void DailyRewardPopup::Hide() {
    // A second call would tell the screens behind twice.
    if (!activeSelf()) return;
    if (gameUI && !Scene::Find("GiftReminderPopup")) gameUI->PopupClosed();
    if (levelSelection) levelSelection->DailyRewardPopupClosed();
    for (Object& coin : Scene::FindWithTag("ShopIcon")) coin.Destroy();
    // Runs the callback even if the popup is closed before GiveReward reaches it; after a longer
    // stay it runs a second time.
    if (updateCoins) updateCoins();
    SetActive(false);
}

Vec2 DailyRewardPopup::WorldToCanvasPosition(const Object& canvas, const Camera& camera, Vec3 position) {
    return WorldToCanvas(canvas, camera, position);
}
