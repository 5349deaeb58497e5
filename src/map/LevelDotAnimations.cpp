// How a dot celebrates: its unlock, new stars, a challenge that opens and one that is won.

#include <algorithm>
#include <array>

#include "challenges/ChallengeHandler.h"
#include "engine/ui/Text.h"
#include "map/BottomBarMenu.h"
#include "map/LevelDot.h"
#include "map/LevelSelection.h"
#include "platform/Device.h"
#include "profile/PlayerPrefsKeys.h"
#include "profile/UserData.h"
#include "toolkit/HapticFeedbackController.h"
#include "toolkit/PopupMotion.h"
#include "toolkit/QLTween.h"
#include "toolkit/sound/SoundManager.h"

namespace {

// Counted from the first newly won star, so stars the player already had add no wait.
constexpr float kStarInterval = 0.35f;
constexpr float kTrophyInterval = 0.1f;
// With the first prompt at level 11, the next ones fall on levels 20, 29 and 38.
constexpr int kLevelsBetweenReviewPrompts = 9;

// The star is a pointer to member, so one constant table serves every dot; it is resolved against
// the dot at the moment of use.
struct StarFeedback {
    Ref<Object> LevelDot::*star;
    std::string_view sound;
    HapticKind pulse;
};
constexpr std::array<StarFeedback, 3> kStarFeedback{{
    {&LevelDot::star1, SoundManager::snd_GetStar1, HapticKind::Selection},
    {&LevelDot::star2, SoundManager::snd_GetStar2, HapticKind::LightImpact},
    {&LevelDot::star3, SoundManager::snd_GetStar3, HapticKind::MediumImpact},
}};

void PlayLater(std::string_view sound, float delay) {
    SoundManager::instance->PlaySoundWithDelay(sound, delay);
}

}  // namespace

// Starts everything at once and returns before the tweens end. The unlock is therefore recorded as
// shown even if the player leaves the map halfway through.
void LevelDot::ShowUnlockAnimation() {
    EnableButtons(true);
    ShowBackground(dotBasic, OpenSprite());
    PopupMotion::FadeIn(dotBasic, 0.5f);
    PopupMotion::ScaleIn(dotBasic);
    PlayLater(SoundManager::snd_unlock1, 0.1f);
    PlayLater(SoundManager::snd_firstcall, 0.5f);
    // The current x and z are passed back into the tween, so that the number changes only its
    // height.
    const Vec3 text = levelText->object().localPosition();
    QLTween::MoveTo(levelText->object(),
                    {text.x, levelTextUnlockedPosY, text.z, 0.25f, 0, QLTween::EaseType_easeInOutQuad, true});
    UserData::ModuleUnlockedAnimationDone(ID, true);
    AskForRating();
}

// The test for zero or more is needed because a negative multiple also leaves no remainder: level
// 2 gives -9, and -9 % 9 is 0.
void LevelDot::AskForRating() {
    const int sinceFirstPrompt = ID - LevelSelection::kRateUsLevel;
    if (sinceFirstPrompt == 0) levelSelection->ShowRateUsPopup(2);
    if (sinceFirstPrompt >= 0 && sinceFirstPrompt % kLevelsBetweenReviewPrompts == 0 &&
        platform::device().CanRequestStoreReview()) {
        StartSequence(ShowRateBoxWithDelay(1));
    }
}

// Asks the device again after the wait, since its answer may have changed since the caller's
// check.
Sequence LevelDot::ShowRateBoxWithDelay(float delay) {
    co_await Seconds(delay);
    if (platform::device().CanRequestStoreReview()) platform::device().RequestStoreReview();
}

// Going from 1 star to 3 with a delay of 1 shows the first star at once, pops the second in at 1 s
// and the third at 1.35 s.
void LevelDot::ShowStarProgressAnimation(int prevStars, float delay) {
    const std::vector<Ref<Object>> stars = EarnedStars();
    // An unknown old amount arrives as -1; left as it is, it would delay the first star by one
    // interval.
    const int known = std::max(prevStars, 0);
    for (int i = 0; i < std::ssize(stars); ++i) {
        stars[i]->SetActive(true);
        if (i >= known) ShowStarAnimation(stars[i], delay + kStarInterval * float(i - known));
    }
}

// The star is recognised by identity, not by index. One that is missing from the table still
// scales in, but without sound or pulse.
void LevelDot::ShowStarAnimation(Object& star, float delay) {
    PopupMotion::ScaleIn(star, 0.5f, delay);
    for (const StarFeedback& feedback : kStarFeedback) {
        if (this->*feedback.star != &star) continue;
        PlayLater(feedback.sound, delay + 0.4f);
        StartSequence(HapticFeedbackWithDelay(delay, feedback.pulse));
    }
}

Sequence LevelDot::HapticFeedbackWithDelay(float delay, HapticKind type) {
    co_await Seconds(delay);
    TriggerHaptic(type);
}

void LevelDot::ShowChallengeUnlockAnimation(float delay) {
    if (isBonusLevel) return;
    ShowBubbleTrophy();
    PopupMotion::ScaleIn(bubble, 0.5f, delay);
    PlayLater(SoundManager::snd_challenge_playable, delay + 0.45f);
    levelSelection->CheckForChallenge1Tutorial(delay + 0.5f, *this);
}

// The timeline in seconds: the bubble grows and rises from 1, shrinks from 1.5 while the wings
// unfold, and the trophies fly from 2.
void LevelDot::ShowChallengeCompletedAnimation() {
    ShowBubbleTrophy();
    PlayLater(SoundManager::snd_challenge_unlocked, 1.25f);
    QLTween::ScaleTo(bubble, {1.5f, 1.5f, 1.5f, 0.5f, 1, QLTween::EaseType_easeOutBack, true});
    QLTween::MoveTo(bubble, {0, 200, 0, 0.25f, 1, QLTween::EaseType_easeOutQuad, true});
    QLTween::ScaleOut(bubble, 0.5f, 1.5f, QLTween::EaseType_easeOutQuad);

    wingHolder->SetActive(true);
    // Flattened right away, so that the active wings stay unseen until their tween starts.
    wingHolder->SetLocalScale({1, 0, 1});
    QLTween::ScaleIn(wingHolder, 0.5f, 1.5f, QLTween::EaseType_easeOutQuad);

    // A reward of 3 launches single trophies at 2, 2.1 and 2.2 s, all from the position the dot
    // has now.
    const int reward = ChallengeHandler::instance->GetRewardAmount(ID);
    for (int i = 0; i < reward; ++i) {
        StartSequence(TrophyGetAnimation(2 + kTrophyInterval * float(i), object().position(), 1));
    }
    AnnounceTrophies(reward);
}

Sequence LevelDot::TrophyGetAnimation(float delay, Vec3 position, int amount) {
    co_await Seconds(delay);
    levelSelection->ShowGetTrophies(amount, position, false);
}

// Finds out whether the reward opened another challenge by comparing the highest open one before
// and after. The subtraction relies on the trophy count already including the reward.
void LevelDot::AnnounceTrophies(int reward) {
    const ChallengeHandler& challenges = *ChallengeHandler::instance;
    const int openBefore = challenges.GetMaxUnlockedModuleID(challenges.GetTrophyQuantity() - reward);
    // The messages wait longer for a bigger reward: 3 trophies add 0.3 s, which puts the tutorial
    // at 2.8 s and the bubble at 3.3 s.
    const float flights = kTrophyInterval * float(reward);
    if (openBefore == challenges.GetMaxUnlockedModuleID(-1)) {
        levelSelection->CheckForChallenge3Tutorial(2.5f + flights);
        return;
    }
    Settings::SetInt(PlayerPrefsKeys::ShowChallengeBubble, 1);
    levelSelection->bottomBarMenu->AnimateInBubble(3 + flights);
    levelSelection->CheckForChallenge2Tutorial(2.5f + flights);
}
