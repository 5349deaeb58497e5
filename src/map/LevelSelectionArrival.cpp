// What happens once every dot has started: the marker is placed, and the news of the last race is shown.

#include <algorithm>

#include "challenges/ChallengeHandler.h"
#include "engine/scene/Camera.h"
#include "map/LevelDot.h"
#include "map/LevelSelection.h"
#include "meta/login/LoginRewardPopup.h"
#include "meta/options/RateUsPopup.h"
#include "profile/Achievements.h"
#include "profile/UserData.h"
#include "toolkit/sound/SoundManager.h"

namespace {

// By then the stars have popped in and the marker has walked on.
constexpr float kProgressSeconds = 3;

// The loop is silenced before the fade begins, so that the music rises from nothing instead of
// starting at full volume.
void FadeMenuMusicIn() {
    SoundManager& sounds = SoundManager::instance;
    sounds.LoopSound(SoundManager::snd_menu_music);
    sounds.ChangeVolumeSound(SoundManager::snd_menu_music, 0);
    sounds.FadeSound(SoundManager::snd_menu_music, 1, 1);
}

}  // namespace

// The arrival reads the button flags and the news reads fromStartScreen, so each is cleared only
// after its reader has run. The hand-over is reset last, which keeps a later map from showing the
// same news again.
void LevelSelection::LevelDotsInitDone() {
    SortLevelDots();
    center->SetParent(mapPartContent);
    playerPositionMarker->SetActive(true);
    // Must follow the sorting, which moves every dot to the end of the siblings; otherwise the
    // dots would cover the marker.
    playerPositionMarker->SetAsLastSibling();
    if (IsBonusMap()) {
        ArriveOnBonusMap();
    } else {
        ArriveOnMainMap();
    }
    nextButtonWasPressed = backButtonWasPressed = false;
    UpdateFastTravelButtons();
    UpdateTrackNameHolder();

    if (!mapReloaded && !fromStartScreen) FadeMenuMusicIn();
    ShowArrivalNews();
    fromStartScreen = mapReloaded = false;
    ResetHandOver();
}

// The nearer a dot is to the viewer, the later it is drawn.
void LevelSelection::SortLevelDots() {
    // Sorting upwards and then reversing puts the highest y first, so a dot at y 10 is drawn over
    // one at y 50. The list keeps this order for later searches.
    std::ranges::stable_sort(levelDots, {}, [](const Ref<LevelDot>& dot) { return dot->object().localPosition().y; });
    std::ranges::reverse(levelDots);
    for (const Ref<LevelDot>& dot : levelDots) dot->object().SetAsLastSibling();
}

void LevelSelection::ArriveOnBonusMap() {
    currentActiveLevelDot = GetLevelDotByID(Settings::GetInt(PlayerPrefsKeys::LastSelectedLevelDotBonus));
    // The stored level may have no dot here. The fallback relies on the bonus map having a dot for
    // number 1, and stores its full id.
    if (!currentActiveLevelDot) {
        currentActiveLevelDot = GetLevelDotByID(1);
        Settings::SetInt(PlayerPrefsKeys::LastSelectedLevelDotBonus, currentActiveLevelDot->ID);
    }
    // With no bonus level open the marker stays hidden and the view is not centred.
    playerPositionMarker->SetActive(HasOpenBonusLevel());
    if (!playerPositionMarker->activeSelf()) return;
    playerPositionMarker->SetLocalPosition(currentActiveLevelDot->object().localPosition());
    CenterLevelDot(currentActiveLevelDot, false);
}

void LevelSelection::ArriveOnMainMap() {
    currentActiveLevelDot = GetLevelDotByID(GetSelectedLevel());
    // The selected level lies on another part, for example 200 while levels 1 to 180 are shown.
    // The view goes to this part's end if the player has got that far.
    if (!currentActiveLevelDot) {
        playerPositionMarker->SetActive(false);
        CenterOnLevel(UserData::currActiveModule >= LastLevelOfPart() ? LastLevelOfPart() : kNone);
        return;
    }

    playerPositionMarker->SetLocalPosition(currentActiveLevelDot->object().localPosition());
    // A won challenge outranks the travel buttons, as its dot must be in view for the celebration.
    if (showChallengeCompletedAnimation != kNone) {
        CenterOnLevel(showChallengeCompletedAnimation);
        if (ChallengeHandler::instance->GetAmountOfFinishedChallenges() == 1) {
            MoveOnAfterFirstChallenge(showChallengeCompletedAnimation);
        }
    } else if (backButtonWasPressed) {
        CenterOnLevel(LastLevelOfPart());
    } else {
        CenterOnLevel(nextButtonWasPressed ? FirstLevelOfPart() : currentActiveLevelDot->ID);
    }
}

// The marker steps aside to show the dot's new wings. After the very last level it has nowhere to go, and stays.
void LevelSelection::MoveOnAfterFirstChallenge(int levelID) {
    // On the first part level 180 hops to the next map. Level 612 fails this test, because its
    // part nominally ends at 720, and then finds no dot 613.
    if (levelID == LastLevelOfPart()) {
        HopMarkerToNextMapPart(kProgressSeconds);
    } else if (GetLevelDotByID(levelID + 1)) {
        MovePlayerMarkerToLevelDot(levelID + 1, kProgressSeconds, false);
    }
}

// One thing at most, the most pressing first.
void LevelSelection::ShowArrivalNews() {
    // Popups wait longer after a won challenge, to leave time for the dot's animation.
    const float popupDelay = showChallengeCompletedAnimation != kNone ? 2.5f : 0.5f;
    if (showUnlockAnimationForID != kNone || showProgressStarAnimation != kNone ||
        showLevelDoneFirstTimeAnimationForID != kNone) {
        ShowRaceProgress();
    } else if (replayLevelWithID != kNone) {
        StartSequence(ShowAskedForLevelPopupWithDelay(replayLevelWithID, 1));
    } else if (showDailyRewardPopup && fromStartScreen) {
        showDailyRewardPopup = false;
        StartSequence(ShowShowDailyRewardPopupWithDelay(popupDelay));
    } else {
        ShowDueOffer(popupDelay);
    }
}

void LevelSelection::ShowRaceProgress() {
    if (IsBonusMap()) BlockTouches(kProgressSeconds);
    ShowLevelDotProgressAnimation(1);
    if (showUnlockAnimationForID == kIconTutorialLevel) StartIconTutorialWithDelay(kProgressSeconds);
    if (showUnlockAnimationForID == kClubLevel) {
        // OnCreate reads this key, so the club stays visible the next time a map opens.
        Settings::SetInt(PlayerPrefsKeys::TutorialJockeyClubDone, 1);
        jockeyClubHolder->SetActive(true);
        StartJockeyClubTutorialWithDelay(kProgressSeconds);
    }
    // LevelDotsInitDone has just updated these buttons; they are hidden again while the progress
    // plays.
    ShowFastTravelButtons(false, false);
    if (std::exchange(showDailyRewardPopup, false)) StartSequence(ShowShowDailyRewardPopupWithDelay(kProgressSeconds));
}

Sequence LevelSelection::ShowShowDailyRewardPopupWithDelay(float delay) {
    co_await Seconds(delay);
    // The player may have begun to leave during the wait.
    if (IsBeingLeft()) co_return;
    ShowDailyRewardPopup();
    SoundManager::instance->PlaySound(SoundManager::snd_get_purse);
}

// With a delay of 1 the stars pop at 1 s, the marker leaves at 2.5, the new dot unlocks at 3, a
// challenge bubble appears at 3.5 and the level popup opens at 5.
void LevelSelection::ShowLevelDotProgressAnimation(float delay) {
    const int highest = UserData::currActiveModule;
    const int unlocked = showUnlockAnimationForID;

    // Without a level named for star progress, the one before the highest open level is taken as
    // just finished.
    if (LevelDot* dot = GetLevelDotByID(showProgressStarAnimation != kNone ? showProgressStarAnimation : highest - 1)) {
        dot->ShowStarProgressAnimation(oldStarAmount, delay);
        if (UserData::GetStars(dot->ID) == 3) dot->ShowChallengeUnlockAnimation(delay + 2.5f);
    }

    // Once the highest level exceeds 612 there is no further dot to move to.
    const bool movesOn = (unlocked != kNone || showLevelDoneFirstTimeAnimationForID != kNone) && highest <= levelAmount;
    // A requested replay comes first, so the marker does not walk on.
    if (replayLevelWithID != kNone) {
        StartSequence(ShowAskedForLevelPopupWithDelay(replayLevelWithID, delay + 2.5f));
    } else if (movesOn && (unlocked == LastLevelOfPart() + 1 || highest > LastLevelOfPart())) {
        delay += 2;
        AdvanceToNextMapPart(delay);
    } else if (movesOn && !IsBonusMap() && GetLevelDotByID(highest)) {
        // The longer delay also reaches the unlock below, which keeps marker, dot and popup in
        // step: 5.5, 6 and 8 s for level 4.
        if (unlocked == kSlowUnlockLevel) delay += 3;
        MovePlayerMarkerToLevelDot(highest, delay + 1.5f, false);
        StartSequence(ShowLevelPopupWithDelay(highest, delay + 4));
    }

    if (LevelDot* dot = GetLevelDotByID(highest); dot && unlocked != kNone) {
        StartSequence(UnlockNewDotWithDelay(dot, delay + 2));
    }
}

// The new level's dot is on the next map, so its unlock cannot play here. It is marked as shown,
// and stored as the selected level for the next map to place the marker on.
void LevelSelection::AdvanceToNextMapPart(float delay) {
    if (showUnlockAnimationForID != kNone) {
        UserData::ModuleUnlockedAnimationDone(showUnlockAnimationForID, true);
        Settings::SetInt(PlayerPrefsKeys::LastSelectedLevelDot, showUnlockAnimationForID);
    }
    HopMarkerToNextMapPart(delay);
}

Sequence LevelSelection::UnlockNewDotWithDelay(Ref<LevelDot> levelDot, float delay) {
    co_await Seconds(delay);
    levelDot->ShowUnlockAnimation();
}

void LevelSelection::ShowRateUsPopup(float delay) {
    StartSequence(ShowRateUsPopupWithDelay(delay));
}

Sequence LevelSelection::ShowRateUsPopupWithDelay(float delay) {
    // Set before the wait, because the level popup falls due at the same time: level 11 unlocks at
    // 3 s, and both popups would open at 5 s.
    dontShowLevelPopupAutomatically = true;
    co_await Seconds(delay);
    rateUsPopup->Show();
}

// If the content stood at x -100 on start and stands at -300 now, the point moves by -200. The
// absolute values give this difference for positions at or below zero.
void LevelSelection::ShowGetTrophies(int amount, Vec3 position, bool /*playSound*/) {
    // The dot noted its position before the map was scrolled.
    position.x += std::abs(contentHolderStartPosX) - std::abs(mapPartContent->position().x);
    const Vec2 point = WorldToCanvasPosition(uiCanvas, Camera::main(), position);
    for (int i = 0; i < amount; ++i) Instantiate(trophyTemplate, uiCanvas, uiCanvas->LocalToWorld(WithZ(point)));
    StartSequence(CheckForChallengeAchievements());
}

// Every call of ShowGetTrophies starts one of these, so a reward of 3 flown singly updates the
// achievements three times.
Sequence LevelSelection::CheckForChallengeAchievements() {
    co_await Seconds(1);
    TrophiesAchievements::UpdateTrophiesAchievement();
}
