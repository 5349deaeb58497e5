// What the map teaches once: the icons, the club, the challenges and where to begin.

#include "challenges/ChallengeHandler.h"
#include "kitebridge/KTB.h"
#include "map/LevelDot.h"
#include "map/LevelSelection.h"
#include "profile/PlayerPrefsKeys.h"
#include "services/FirebaseEventCreator.h"
#include "toolkit/PopupMotion.h"
#include "toolkit/QLTween.h"

namespace {

constexpr float kAppearSeconds = 0.25f;

void ReportStep(std::string step) {
    FirebaseEventCreator::LogEvent("tutorial", {"step", std::move(step)});
}

// Fades in the one of the two holders that suits the device, and lets it settle from above.
void ShowHolder(Object& forTablet, Object& forPhone) {
    Object& holder = CurrentPlatform::instance().device == CurrentPlatform::TABLET ? forTablet : forPhone;
    holder.SetActive(true);
    PopupMotion::FadeIn(holder, kAppearSeconds);
    // The resting place is read before the holder is lifted, so the tween ends exactly where the
    // layout had put it.
    const Vec3 place = holder.position();
    holder.SetPosition(place + Vec3{0, 0.5f, 0});
    QLTween::MoveTo(holder, {place, kAppearSeconds, 0, QLTween::EaseType_easeInOutQuad, false});
}

void HideAll(std::initializer_list<Ref<Object>> objects) {
    for (const Ref<Object>& object : objects) {
        // Unset references are skipped, so the hide methods can run on a map that lacks some of
        // these objects, and also when nothing is showing.
        if (object) object->SetActive(false);
    }
}

}  // namespace

void LevelSelection::StartIconTutorialWithDelay(float delay) {
    StartSequence(ShowIconTutorialWithDelay(delay));
}

Sequence LevelSelection::ShowIconTutorialWithDelay(float delay) {
    // Raised before the wait, so that a level popup falling due in the meantime is cancelled.
    // ShowLevelPopupWithDelay clears the flag as it reads it, which is why ShowIconTutorial raises
    // it once more.
    dontShowLevelPopupAutomatically = true;
    co_await Seconds(delay);
    ShowIconTutorial();
}

void LevelSelection::ShowIconTutorial() {
    ReportStep("8");
    dontShowLevelPopupAutomatically = true;
    ShowHolder(tutorialHolder1, tutorialHolderLarge1);
    levelDotItemTutorial->ShowItemTutorialArrow();
}

// The marker goes back to idling here, so whatever ends this tutorial should come through this
// method and not hide the objects one by one.
void LevelSelection::HideIconTutorial() {
    HideAll({tutorialHolder1, tutorialHolderLarge1, itemTutorialArrow});
    SetMarkerIdling(true);
}

void LevelSelection::StartJockeyClubTutorialWithDelay(float delay) {
    StartSequence(ShowJockeyClubTutorialWithDelay(delay));
}

Sequence LevelSelection::ShowJockeyClubTutorialWithDelay(float delay) {
    // Same pattern as the icon tutorial: the flag holds off the automatic level popup during the
    // wait, and is raised again on showing in case it has been used up.
    dontShowLevelPopupAutomatically = true;
    co_await Seconds(delay);
    ShowJockeyClubTutorial();
}

void LevelSelection::ShowJockeyClubTutorial() {
    ReportStep("12");
    dontShowLevelPopupAutomatically = true;
    ShowHolder(tutorialHolderJockeyClub, tutorialHolderJockeyClubLarge);
    jockeyClubTutorialArrow->SetActive(true);
}

void LevelSelection::HideJockeyClubTutorial() {
    HideAll({tutorialHolderJockeyClub, tutorialHolderJockeyClubLarge, jockeyClubTutorialArrow});
}

// False when the tutorial has been given before. Otherwise the screen is held until it shows.
bool LevelSelection::ScheduleChallengeTutorial(std::string_view doneKey) {
    if (Settings::GetInt(doneKey) == 1) return false;
    // Marked as done when scheduled and not when shown, so a player who leaves the map during the
    // delay does not get it again.
    Settings::SetInt(doneKey, 1);
    // Every true result must be matched by one ReleaseTouchesAfterTutorial, because
    // RemoveTouchBlocker does nothing while this count is above 0. With two tutorials scheduled,
    // the first to show lowers it to 1 and the screen stays held; the second brings it to 0.
    ++tutorialsOnTheirWay;
    touchBlocker->SetActive(true);
    dontShowLevelPopupAutomatically = true;
    return true;
}

void LevelSelection::ReleaseTouchesAfterTutorial() {
    // Counted down before the sequence starts, as RemoveTouchBlocker looks at the count after its
    // delay. The check keeps it from going below 0 when a tutorial is shown without having been
    // scheduled.
    if (tutorialsOnTheirWay > 0) --tutorialsOnTheirWay;
    StartSequence(RemoveTouchBlocker(kAppearSeconds));
}

void LevelSelection::CheckForChallenge1Tutorial(float delay, LevelDot& mb) {
    const bool momentIsTaken = showUnlockAnimationForID == kSlowUnlockLevel || showUnlockAnimationForID == kRateUsLevel;
    // These checks must come before ScheduleChallengeTutorial, which would mark the tutorial as
    // done even if it then gave way. Dots of the first track do not qualify: with 10 levels to a
    // track, level 11 is the first that can.
    if (momentIsTaken || mb.ID <= levelsPerTrack) return;
    if (ScheduleChallengeTutorial(PlayerPrefsKeys::TutorialChallenge1Done)) {
        StartSequence(ShowChallengeTutorial1WithDelay(delay, mb));
    }
}

// The dot is held by value as a Ref, because a coroutine's reference parameter could outlive what
// it refers to during the wait.
Sequence LevelSelection::ShowChallengeTutorial1WithDelay(float delay, Ref<LevelDot> mb) {
    co_await Seconds(delay);
    ShowChallengeTutorial1(mb);
}

void LevelSelection::ShowChallengeTutorial1(LevelDot& levelDot) {
    ReportStep("6");
    SetMarkerIdling(false);
    ShowHolder(tutorialHolder2, tutorialHolderLarge2);
    levelDot.ShowTutorialArrowChallenge();
    ReleaseTouchesAfterTutorial();
}

void LevelSelection::HideChallengeTutorial1() {
    HideAll({tutorialHolder2, tutorialHolderLarge2});
    // Which dot got the arrow is not remembered, so it is switched off on all of them.
    for (const Ref<LevelDot>& dot : levelDots) dot->tutorialArrowChallenge->SetActive(false);
    SetMarkerIdling(true);
}

void LevelSelection::CheckForChallenge2Tutorial(float delay) {
    if (!ScheduleChallengeTutorial(PlayerPrefsKeys::TutorialChallenge2Done)) return;
    // Sent after the schedule check, so it goes out once along with the done mark, and before the
    // tutorial itself appears.
    KTB::analytics->TrackEvent(AnalyticsHandlerAdjust::CHALLENGE_TUTORIAL_COMPLETE);
    After(delay, [this] { ShowChallengeTutorial2(); });
}

void LevelSelection::ShowChallengeTutorial2() {
    ReportStep("10");
    ShowHolder(tutorialHolder3, tutorialHolderLarge3);
    tutorialArrow2->SetActive(true);
    PopupMotion::FadeIn(tutorialArrow2, kAppearSeconds);
    ReleaseTouchesAfterTutorial();
}

void LevelSelection::HideChallengeTutorial2() {
    HideAll({tutorialHolder3, tutorialHolderLarge3, tutorialArrow2});
}

void LevelSelection::CheckForChallenge3Tutorial(float delay) {
    if (!ScheduleChallengeTutorial(PlayerPrefsKeys::TutorialChallenge3Done)) return;
    After(delay, [this] { ShowChallengeTutorial3(); });
}

void LevelSelection::ShowChallengeTutorial3() {
    ReportStep("11");
    // With 0 or 1 trophies the first pair of holders is used, from 2 on the second.
    if (ChallengeHandler::instance->GetTrophyQuantity() < 2) {
        ShowHolder(tutorialHolder4_1, tutorialHolderLarge4_1);
    } else {
        ShowHolder(tutorialHolder4_2, tutorialHolderLarge4_2);
    }
    ReleaseTouchesAfterTutorial();
}

void LevelSelection::HideChallengeTutorial3() {
    // Both pairs are hidden, since the trophy count may have changed since the tutorial was shown
    // and no longer tells which pair is up.
    HideAll({tutorialHolder4_1, tutorialHolderLarge4_1, tutorialHolder4_2, tutorialHolderLarge4_2});
}

// The marker stands still, so that the arrow has the player's eye.
void LevelSelection::ShowArrow(Object& arrow) {
    arrow.SetActive(true);
    SetMarkerIdling(false);
}

void LevelSelection::ShowFirstLevelTutorialArrow() {
    ShowArrow(firstLevelTutorialArrow);
}

void LevelSelection::ShowFirstLevelTutorialArrowBonus() {
    ShowArrow(firstLevelTutorialArrowBonus);
}

void LevelSelection::ShowItemTutorialArrow() {
    ShowArrow(itemTutorialArrow);
}

void LevelSelection::ShowBonusMapTutorial() {
    tutorialBonusPopup->SetActive(true);
    // The animation applies to the child named Holder alone, so the rest of the popup is there at
    // full size from the start. The prefab has to keep a child of that name.
    PopupMotion::ScaleIn(tutorialBonusPopup->Child("Holder"));
}

void LevelSelection::HideBonusMapTutorial() {
    tutorialBonusPopup->SetActive(false);
}
