/*
 * Plays the celebrations at the end of a cycle, as sequences that run side by side on fixed
 * delays. At a level-up the next level's panel slides over the current one, both are refilled, and
 * the tiles flip back to their basic state; at the highest level only the fireworks and the flips
 * play. The panels read the stored level, so it must have been raised before the start.
 */
#include "engine/ui/Text.h"
#include "meta/login/LoginRewardDay.h"
#include "meta/login/LoginRewardPopup.h"
#include "toolkit/PopupMotion.h"
#include "toolkit/QLTween.h"
#include "toolkit/sound/SoundManager.h"

namespace {

constexpr std::array kFireworkDelays{0.f, 0.3f, 0.7f, 1.1f, 1.2f, 2.f, 2.2f};
// One pause for each tile. With the 0.3 seconds before the first, the last tile starts to turn
// after 1.65 seconds and the closing sound plays after 1.85.
constexpr std::array kFlickPauses{0.3f, 0.25f, 0.25f, 0.2f, 0.2f, 0.15f, 0.2f};

void Play(std::string_view sound) {
    SoundManager::instance->PlaySound(sound);
}

void Pop(Object& target, float scale, float settleSeconds = 0.5f) {
    constexpr float kSwell = 0.3f;
    QLTween::ScaleTo(target, {scale, scale, scale, kSwell, 0, QLTween::EaseType_easeOutQuad, true});
    // Delayed by the length of the swell, so the two scalings follow each other without
    // overlapping.
    QLTween::ScaleIn(target, settleSeconds, kSwell, QLTween::EaseType_easeOutBack);
}

void PopLevel(Text& level, Text& bonus, Object& horse) {
    Pop(level.object(), 1.3f);
    Pop(bonus.object(), 1.3f);
    Pop(horse, 1.1f);
}

}  // namespace

void LoginRewardPopup::ShowLevelUpAnimation() {
    ShowFireworkWithdelay(1);
    StartSequence(AnimateNewLevel(1));
}

void LoginRewardPopup::ShowMaxLevelAnimation() {
    ShowFireworkWithdelay(1);
    StartSequence(FlickCardsAnimation());
}

void LoginRewardPopup::ShowFireworkWithdelay(float delay) {
    int id = 0;
    for (float later : kFireworkDelays) StartSequence(ShowFirework(delay + later, ++id));
}

Sequence LoginRewardPopup::ShowFirework(float delay, int id) {
    co_await Seconds(delay);
    if (id < 1 || id > int(fireworks.size())) co_return;
    fireworks.at(id - 1)->SetActive(true);
    // Fireworks 1, 2, 4 and 6 share one sound, 3, 5 and 7 the other.
    Play(id == 1 || id % 2 == 0 ? SoundManager::snd_fireworks1 : SoundManager::snd_fireworks2);
}

Sequence LoginRewardPopup::AnimateNewLevel(float delay) {
    constexpr float kBeat = 0.8f;
    co_await Seconds(delay);
    Play(SoundManager::snd_GetStar1);
    QLTween::MoveTo(nextLevelPanel,
                    {WithZ(currLevelPanel->localPosition().xy()), kBeat, 0, QLTween::EaseType_easeInBack, true});
    co_await Seconds(kBeat);
    RevealCurrentLevel();
    co_await Seconds(kBeat);
    RevealNextLevel();
    SetRewardText();
    StartSequence(FlickCardsAnimation());
}

void LoginRewardPopup::RevealCurrentLevel() {
    // The next level's panel now lies over this one, so hiding it right after the refill looks as
    // if it had become the current panel.
    SetupCurrentLevelPanel();
    nextLevelPanel->SetActive(false);
    QLTween::Stop(nextLevelPanel, false);
    Play(SoundManager::snd_GetStar2);
    Pop(currLevelPanel, 1.2f, 0.6f);
    PopLevel(currLevelText, currLevelStreakBonusText, currLevelHorse);
    currLevelSunburst->SetActive(true);
    PopupMotion::ScaleIn(currLevelSunburst);
    QLTween::ScaleOut(currLevelSunburst, 0.5f, 4.5f, QLTween::EaseType_easeInBack);
}

void LoginRewardPopup::RevealNextLevel() {
    SetupNextLevelPanel();
    // Undoes the slide of AnimateNewLevel, which left the panel on top of the current one.
    nextLevelPanel->SetLocalPosition(WithZ(nextLevelPanelPos->localPosition().xy()));
    if (maxLevelPanel->activeSelf()) {
        PopupMotion::ScaleIn(maxLevelPanel);
    } else {
        PopupMotion::ScaleIn(nextLevelPanel);
        PopLevel(nextLevelText, nextLevelStreakBonusText, nextLevelHorse);
    }
    Play(SoundManager::snd_GetStar3);
}

Sequence LoginRewardPopup::FlickCardsAnimation() {
    co_await Seconds(0.3f);
    for (int i = 0; i < kDays; ++i) {
        Play(SoundManager::snd_card_flick);
        rewardDays.at(i)->PlayFlipAnimationToBasicState();
        const float pause = kFlickPauses.at(i);
        co_await Seconds(pause);
    }
    Play(SoundManager::snd_firstcall);
}
