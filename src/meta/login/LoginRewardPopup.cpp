/*
 * Runs the login reward popup from opening to closing. Show draws the cycle from the stored
 * progress, which counts the days already claimed, and offers either the claim button or the close
 * button. A claim moves the progress on, pays the day's reward, stamps and saves it, then starts
 * Hide with a delay that leaves time for the celebration. The closing handle lets Show cancel a
 * pending close and CloseButtonPressed ignore a second one.
 */
#include "meta/login/LoginRewardPopup.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "engine/settings/Settings.h"
#include "engine/text/Localization.h"
#include "engine/text/Strings.h"
#include "engine/ui/Control.h"
#include "engine/ui/Text.h"
#include "gamescreen/CoinCounter.h"
#include "gamescreen/GameUI.h"
#include "gamescreen/RewardAnimation.h"
#include "map/LevelImageSwitcher.h"
#include "map/LevelSelection.h"
#include "meta/login/DailyRewardHandler.h"
#include "meta/login/LoginRewardDay.h"
#include "profile/Achievements.h"
#include "profile/PlayerPrefsKeys.h"
#include "profile/StoredCounts.h"
#include "profile/UserData.h"
#include "toolkit/CanvasSpace.h"
#include "toolkit/PopupOpening.h"
#include "toolkit/QLTween.h"
#include "toolkit/sound/SoundManager.h"

namespace {

constexpr int kRewindDay = 4, kMoreCardsDay = 7;
constexpr int kCoinIcons = 30;
// How long Hide waits after each kind of claim. At a level-up the sunburst is gone 6.8 seconds
// after the claim: 1 second of delay, 0.8 of sliding, 4.5 of waiting and 0.5 of shrinking.
constexpr float kClaimSeconds = 1.5f, kMaxLevelSeconds = 5, kLevelUpSeconds = 9;
constexpr float kScaleOutSeconds = 0.5f;

// A stored value out of range, from a damaged save, would have the claim pick a day that does not exist.
int Progress() {
    return std::clamp(Settings::GetInt(PlayerPrefsKeys::DailyRewardProgress), 0, LoginRewardPopup::kDays);
}

std::string WithNumber(std::string_view term, int number) {
    return engine::Translate(term, "$x", engine::FormatNumber(number));
}

// Levels count from 1 and the table from 0: level 3 reads index 2 and shows 30. A level outside 1
// to 10 makes at() throw.
void DescribeLevel(int level, Text& levelText, Text& bonusText) {
    levelText.SetText(WithNumber("dailyBonus_text_levelX", level));
    bonusText.SetText(
        WithNumber("dailyBonus_text_xStreakBonus", int(DailyRewardHandler::streakBonusPerc.at(level - 1))));
}

}  // namespace

void LoginRewardPopup::OnCreate() {
    if (Object* screen = Scene::Find("GameUICanvas_Camera")) gameUI = screen->Find<GameUI>();
    if (is_testing) {
        Settings::SetInt(PlayerPrefsKeys::DailyRewardProgress, 4);
        Settings::SetInt(PlayerPrefsKeys::PlayerLevel, 2);
    }
    if (!UserData::isInitialized) UserData::Init();
    if (is_testing) Show(nullptr);
}

void LoginRewardPopup::Update() {
    if (Input::backHeld() && closeButton->activeSelf()) CloseButtonPressed();
}

void LoginRewardPopup::Show(Action updateCoins) {
    // A close still waiting from an earlier opening would otherwise hide the popup that is being
    // shown.
    closing.Stop();
    currLevelSunburst->SetActive(false);
    nextLevelSunburst->SetActive(false);
    for (Object& firework : fireworks) firework.SetActive(false);
    this->updateCoins = std::move(updateCoins);
    SetActive(true);

    SetRewardText();
    SetupCurrentLevelPanel();
    SetupNextLevelPanel();
    opening->Play();

    const auto today = DailyRewardHandler::CanGetDailyBonus();
    // Has to come before UpdateBestStreak and ShowDays, which read the two values it sets to zero.
    if (!is_testing && today == DailyRewardHandler::USER_MISSED_A_DAY) UserMissedADay();
    // After a missed day there is a claim too, as day 1 of a new cycle.
    const bool claimable = is_testing || today != DailyRewardHandler::DATE_IS_SAME_DAY;
    claimButton->SetActive(claimable);
    closeButton->SetActive(!claimable);
    comeBack->SetActive(!claimable);
    UpdateBestStreak();
    ShowDays(claimable);
}

void LoginRewardPopup::ShowDays(bool claimable) {
    // The count is also the index of the next tile: with 4 claimed, tiles 0 to 3 show as claimed,
    // tile 4 as claimable, 5 and 6 as basic. With nothing to claim today, tile 4 is basic too.
    const int claimed = Progress();
    for (int i = 0; i < kDays; ++i) {
        LoginRewardDay& tile = rewardDays.at(i);
        if (i < claimed) {
            tile.ShowClaimedState();
        } else if (i == claimed && claimable) {
            tile.ShowClaimableState();
        } else {
            tile.ShowBasicState();
        }
    }
}

// The amounts depend on the jockey level, so AnimateNewLevel calls this again after a level-up.
void LoginRewardPopup::SetRewardText() {
    const auto rewards = DailyRewardHandler::GetRewardIntsForLevel(UserData::GetJockeyLevel());
    for (int day = 1; day <= kDays; ++day) {
        const char* term = day == kRewindDay      ? "dailyBonus_text_xFreeRewind"
                           : day == kMoreCardsDay ? "dailyBonus_text_xFreePlus5"
                                                  : "dailyBonus_text_xCoins";
        rewardDays.at(day - 1)
            ->rewardText->Child("RewardText")
            .Get<Text>()
            .SetText(WithNumber(term, rewards.at(day - 1)));
    }
}

void LoginRewardPopup::SetupCurrentLevelPanel() {
    DescribeLevel(UserData::GetJockeyLevel(), currLevelText, currLevelStreakBonusText);
    currLevelHorse->Get<LevelImageSwitcher>().UpdateImage();
    for (const auto& badge : {playerPositionMarkerIcon, travelLeftIcon, travelRightIcon, horseMedal1, horseMedal2}) {
        if (badge) badge->UpdateImage();
    }
    const bool highest = UserData::GetJockeyLevel() >= DailyRewardHandler::maxPlayerLevel;
    currLevelArrow->SetActive(!highest);
    currLevelMaxText->SetText(engine::Translate(highest ? "dailyBonus_text_currentMax" : "dailyBonus_text_current"));
}

void LoginRewardPopup::SetupNextLevelPanel() {
    const bool highest = UserData::GetJockeyLevel() >= DailyRewardHandler::maxPlayerLevel;
    // At level 10 there is no entry for level 11, and DescribeLevel would throw.
    if (!highest) {
        nextLevelHorse->Get<LevelImageSwitcher>().UpdateImage();
        DescribeLevel(UserData::GetJockeyLevel() + 1, nextLevelText, nextLevelStreakBonusText);
    }
    maxLevelPanel->SetActive(highest);
    nextLevelPanel->SetActive(!highest);
}

void LoginRewardPopup::UserMissedADay() {
    rewardDays.front()->ShowClaimableState();
    Settings::SetInt(PlayerPrefsKeys::DailyRewardProgress, 0);
    // The new run starts with its first claim, which is still to come.
    Settings::SetInt(PlayerPrefsKeys::DayStreakCurrent, 0);
}

// Stores the larger of the current streak and the record, so a streak set back to zero leaves the
// record as it was.
void LoginRewardPopup::UpdateBestStreak() {
    const int best =
        std::max(Settings::GetInt(PlayerPrefsKeys::DayStreakCurrent), Settings::GetInt(PlayerPrefsKeys::DayStreakMax));
    Settings::SetInt(PlayerPrefsKeys::DayStreakMax, best);
    bestStreakText->SetText(WithNumber(best == 1 ? "dailyBonus_text_day" : "dailyBonus_text_days", best));
}

void LoginRewardPopup::ClaimButtonPressed() {
    // The button is hidden once a claim goes through, so a second press in the same opening pays
    // nothing.
    if (!claimButton->activeSelf()) return;
    // A cloud save that arrived while the popup was open may already hold today's claim.
    if (!is_testing && DailyRewardHandler::CanGetDailyBonus() == DailyRewardHandler::DATE_IS_SAME_DAY) {
        Show(updateCoins);
        return;
    }

    // Progress 4 gives day 5; a stored 7 starts over at day 1.
    const int day = Progress() < kDays ? Progress() + 1 : 1;
    // Stored before PayReward, which on day 7 sets it back to 0.
    Settings::SetInt(PlayerPrefsKeys::DailyRewardProgress, day);
    AddToStoredCount(PlayerPrefsKeys::DayStreakCurrent, 1);
    UpdateBestStreak();

    PlayButtonSound();
    claimButton->SetActive(false);
    rewardDays.at(day - 1)->ShowClaimAnimation();
    const float showSeconds = PayReward(day);

    // Stamped first, so that the save which carries the reward carries its claim too.
    DailyRewardHandler::DailyRewardCollected();
    UserData::SavePlayerProgress();
    MarkClaimedOnMap();
    LoginRewardAchievement::UpdateJockeyLevelAchievements();
    // Both buttons are hidden by now, so this delayed Hide is what closes the popup.
    closing = StartSequence(Hide(showSeconds));
}

float LoginRewardPopup::PayReward(int day) {
    // Read before IncreasePlayerLevel, so day 7 pays by the level held when it was claimed.
    const int amount = DailyRewardHandler::GetRewardIntsForLevel(UserData::GetJockeyLevel()).at(day - 1);
    if (day == kRewindDay) {
        PayItems(day, PlayerPrefsKeys::PurchasedRewinds, amount);
        return kClaimSeconds;
    }
    if (day != kMoreCardsDay) {
        PayCoins(day, amount);
        return kClaimSeconds;
    }

    PayItems(day, PlayerPrefsKeys::PurchasedMoreCards, amount);
    // Starts the next cycle whether or not there is a level left to gain.
    Settings::SetInt(PlayerPrefsKeys::DailyRewardProgress, 0);
    if (UserData::GetJockeyLevel() >= DailyRewardHandler::maxPlayerLevel) {
        ShowMaxLevelAnimation();
        return kMaxLevelSeconds;
    }
    // The level goes up before the animation, whose panels read it from UserData when they are
    // revealed.
    DailyRewardHandler::IncreasePlayerLevel();
    ShowLevelUpAnimation();
    return kLevelUpSeconds;
}

void LoginRewardPopup::PayCoins(int day, int coins) {
    coinCounter->AddCoins(coins, 0.3f, 2.2f, false);
    UserData::AddCoins(coins, true);
    SoundManager::instance->PlaySound(SoundManager::snd_coins);
    // The tile's position goes through canvas space, and all 30 icons start from that one point.
    const Vec2 start = WorldToCanvasPosition(object(), Camera::main(), rewardDays.at(day - 1)->object().position());
    for (int i = 0; i < kCoinIcons; ++i) Instantiate(coinIcon, object(), object().LocalToWorld(WithZ(start)));
}

void LoginRewardPopup::PayItems(int day, std::string_view key, int count) {
    SoundManager::instance->PlaySound(SoundManager::snd_purchaseCompleted);
    AddToStoredCount(key, count);
    Object& label = rewardDays.at(day - 1)->object().Child("RewardObjectAnimation");
    label.SetActive(true);
    label.Get<RewardAnimation>().AnimateReward("+ " + std::to_string(count));
}

void LoginRewardPopup::MarkClaimedOnMap() {
    if (!levelSelection) return;
    Object& button = levelSelection->dailyRewardButton;
    button.SetActive(true);
    button.Child("NewRewardNotification").SetActive(false);
}

void LoginRewardPopup::CloseButtonPressed() {
    // Update can call this on every frame while back is held, so repeats are dropped while a close
    // runs.
    if (closing.running()) return;
    PlayButtonSound();
    closing = StartSequence(Hide(0));
}

Sequence LoginRewardPopup::Hide(float delay) {
    co_await Seconds(delay);
    TellScreenBehind();
    for (Object& coin : Scene::FindWithTag("ShopIcon")) coin.Destroy();
    QLTween::ScaleOut(contentHolder, kScaleOutSeconds, 0, QLTween::EaseType_easeInBack);
    co_await Seconds(kScaleOutSeconds);
    // Show does not touch the info popup, so if left open here it would still be open next time.
    infoPopup->SetActive(false);
    SetActive(false);
}

void LoginRewardPopup::TellScreenBehind() {
    // The play screen is not told while a GiftReminderPopup is in the scene; the map is told
    // either way.
    if (gameUI && !Scene::Find("GiftReminderPopup")) gameUI->PopupClosed();
    if (levelSelection) levelSelection->DailyRewardPopupClosed();
}

void LoginRewardPopup::InfoButtonPressed() {
    PlayButtonSound();
    infoPopup->SetActive(true);
    infoPopupOpening->Play();
}

void LoginRewardPopup::CloseInfoButtenPressed() {
    PlayButtonSound();
    infoPopup->SetActive(false);
}

Vec2 LoginRewardPopup::WorldToCanvasPosition(const Object& canvas, const Camera& camera, Vec3 position) {
    return WorldToCanvas(canvas, camera, position);
}
