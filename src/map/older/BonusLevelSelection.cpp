/*
 * Keeps the background in step with the page of bonus modules being scrolled to. A page change
 * waits briefly, then the new background is laid on top and faded in over the old one, while those
 * further below are switched off. TurnTo holds the current page for both the instant and the
 * fading change. The sibling order of the images decides what covers what, so nothing else may
 * reorder them.
 */
#include "map/older/BonusLevelSelection.h"

#include <algorithm>

#include "cardtable/GameCore.h"
#include "challenges/ChallengeHandler.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "map/LevelSelection.h"
#include "toolkit/ColorTool.h"
#include "toolkit/QLTween.h"
#include "toolkit/sound/SoundManager.h"

namespace {

// -1 for module 0.
int PageOf(int module) {
    // Modules count from 1 and pages from 0: with six to a page, modules 1 to 6 give page 0 and
    // module 7 gives (7 + 5) / 6 - 1 = 1.
    return (module + BonusLevelSelection::modulesPerPage - 1) / BonusLevelSelection::modulesPerPage - 1;
}

int OpenModules() {
    return ChallengeHandler::EnsureInstance().GetMaxUnlockedModuleID(-1);
}

void SettleAt(Object& background, float alpha) {
    // The tween must stop first, or a fade still running would overwrite the alpha set here.
    QLTween::Stop(background, false);
    ColorTool::SetAlpha(background, alpha);
}

void BringToFront(Object& background, float alpha) {
    background.SetAsLastSibling();
    background.SetActive(true);
    SettleAt(background, alpha);
}

}  // namespace

void BonusLevelSelection::OnCreate() {
    maxUnlockedModuleID = OpenModules();
    travelLeftButton->SetActive(false);
    travelRightButton->SetActive(false);
    for (const Ref<Image>& image : backgroundImages) image->SetActive(false);

    // Positive only after a bonus level: 100008 gives module 8 and so page 1. An ordinary level or
    // -1 gives a negative number, and the highest open module decides.
    const int lastPlayed = GameCore::levelID - ChallengeHandler::bonusIDOffset;
    ChangeBackgroundImageInstant(PageOf(lastPlayed > 0 ? lastPlayed : maxUnlockedModuleID));
    // Uses currentPageID, which TurnTo has raised to 0 where PageOf gave -1.
    scrollContent->GoToPage(currentPageID, false);
}

bool BonusLevelSelection::TurnTo(int page) {
    page = std::max(page, 0);
    return std::exchange(currentPageID, page) != page;
}

// Null for a page beyond the images. TurnTo must have run before, as the initial -1 would pass
// this check.
Object* BonusLevelSelection::CurrentBackground() const {
    return currentPageID < int(backgroundImages.size()) ? &backgroundImages.at(currentPageID)->object() : nullptr;
}

void BonusLevelSelection::ChangeBackgroundImageInstant(int page) {
    if (!TurnTo(page)) return;
    changeBackgroundImageMethod.Stop();
    if (Object* background = CurrentBackground()) BringToFront(*background, 1);
    HideCoveredBackgrounds();
}

// Run by the delayed sequence, so unlike the instant change it does not stop that sequence.
void BonusLevelSelection::ChangeBackgroundImage(int page) {
    if (!TurnTo(page)) return;
    // Ends a fade cut short by the next page, so the old background is opaque beneath the new one.
    if (currBackgroundImage) SettleAt(currBackgroundImage, 1);
    currBackgroundImage = CurrentBackground();
    // An image already on top needs no fade, as when the scroll went to a page without an image
    // and came back.
    if (currBackgroundImage && currBackgroundImage->siblingIndex() < currBackgroundImage->parent()->childCount() - 1) {
        BringToFront(currBackgroundImage, 0);
        QLTween::FadeIn(currBackgroundImage, 0.25f, 0, QLTween::EaseType_linear, 1);
    }
    HideCoveredBackgrounds();
}

// The one under the top stays, to show through while the top fades in.
void BonusLevelSelection::HideCoveredBackgrounds() {
    for (const Ref<Image>& image : backgroundImages) {
        // Of four children, those at 0 and 1 are switched off and those at 2 and 3 are left alone.
        if (image->object().siblingIndex() < image->object().parent()->childCount() - 2) image->SetActive(false);
    }
}

void BonusLevelSelection::ContentPageChanged(int page) {
    if (!activeInHierarchy()) return;
    // Dropping the earlier wait means that pages passed within 0.15 seconds start no fade of their
    // own.
    changeBackgroundImageMethod.Stop();
    changeBackgroundImageMethod = StartSequence(ChangeBackgroundImageWithDelay(0.15f, page));
    UpdateFastTravelButtons();
}

Sequence BonusLevelSelection::ChangeBackgroundImageWithDelay(float delay, int page) {
    co_await Seconds(delay);
    ChangeBackgroundImage(page);
}

void BonusLevelSelection::UpdateFastTravelButtons() {
    // With no module open PageOf gives -1, and without the check for 0 the left button would show
    // on page 0.
    const bool mayTravel = !levelSelection->touchBlocker->activeSelf() && OpenModules() != 0;
    travelLeftButton->SetActive(mayTravel && scrollContent->currentPage() > PageOf(maxUnlockedModuleID));
    travelRightButton->SetActive(mayTravel && scrollContent->currentPage() < PageOf(maxUnlockedModuleID));
}

// Serves both buttons, since the target is the page of the highest open module whichever side it
// lies on.
void BonusLevelSelection::TravelLeftButtonPressed() {
    PlayButtonSound();
    scrollContent->GoToPage(PageOf(OpenModules()));
}
