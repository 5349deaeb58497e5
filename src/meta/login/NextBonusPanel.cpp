/*
 * Fills a panel with the bonus and coins of the next jockey level, or switches to its
 * highest-level content, and times its effects. Init reads the level when it is called, so the
 * owner has to call it again after a level-up; the other methods take a delay in seconds.
 */
#include "meta/login/NextBonusPanel.h"

#include "engine/text/Strings.h"
#include "engine/ui/Text.h"
#include "map/LevelImageSwitcher.h"
#include "meta/login/DailyRewardHandler.h"
#include "profile/UserData.h"
#include "toolkit/ColorTool.h"
#include "toolkit/PopupMotion.h"
#include "toolkit/QLTween.h"
#include "toolkit/sound/SoundManager.h"

void NextBonusPanel::Init() {
    sunburst->SetActive(false);
    imageSwitcherNextLevel->UpdateImage();
    const int level = UserData::GetJockeyLevel();
    const bool highest = level >= DailyRewardHandler::maxPlayerLevel;
    nextLevelContentHolder->SetActive(!highest);
    maxLevelContentHolder->SetActive(highest);
    if (highest) return;
    // The tables start at level 1, so the current level is the index of the next one: level 2
    // reads index 2, 30% and 2,000 coins. Level 10 would run past the end, hence the return above.
    nextLevelStreakBonusText->SetText(std::to_string(int(DailyRewardHandler::streakBonusPerc.at(level))) +
                                      "% STREAK\nBONUS");
    nextLevelCoinsText->SetText(engine::FormatNumber(DailyRewardHandler::coinsPerLevelUp.at(level)));
}

void NextBonusPanel::JumpAnimation(float delay) {
    QLTween::ScaleTo(object(), {1.3f, 1.3f, 1.3f, 0.25f, delay, QLTween::EaseType_easeInOutQuad, true});
    QLTween::ScaleIn(object(), 0.5f, delay + 0.25f, QLTween::EaseType_easeOutBack);

    PopupMotion::Flare(sunburst, delay, 0.75f);
    SoundManager::instance->PlaySoundWithDelay(SoundManager::snd_crowd_good_large, delay);
    SoundManager::instance->PlaySoundWithDelay(SoundManager::snd_GetStar2, delay);
}

void NextBonusPanel::FadeIn(float delay) {
    // Cleared at once, not after the delay, so an active panel stays unseen while it waits.
    ColorTool::SetAlpha(object(), 0);
    After(delay, [this] { ColorTool::SetAlpha(object(), 1); });
    QLTween::ScaleTo(object(), {1.1f, 1.1f, 1.1f, 0.2f, delay, QLTween::EaseType_easeOutQuad, true});
    QLTween::ScaleIn(object(), 0.5f, delay + 0.2f, QLTween::EaseType_easeOutBack);
    QLTween::FadeIn(object(), 0.25f, delay, QLTween::EaseType_linear, 1);
    SoundManager::instance->PlaySoundWithDelay(SoundManager::snd_round_start, delay);
}

void NextBonusPanel::FadeOut(float delay) {
    // No tween here: the panel vanishes in one step.
    After(delay, [this] { SetActive(false); });
}
