/*
 * Sets up a bonus module's button from its ID: the collectible card, the trophies it requires and
 * whether it is open. ChallengeHandler works with the module number, which is the ID less the
 * bonus offset, while UserData takes the full ID.
 */
#include "map/older/BonusModuleButton.h"

#include "challenges/ChallengeHandler.h"
#include "engine/ui/Control.h"
#include "engine/ui/Text.h"
#include "map/LevelSelection.h"
#include "profile/UserData.h"
#include "toolkit/ColorTool.h"

void BonusModuleButton::Start() {
    const int number = ID - ChallengeHandler::bonusIDOffset;
    ShowNumberAndName(number);
    ShowCollectible(number);
    ShowRequirement(number);
    ShowStars();
    // Comes before the return below, so that it also starts for buttons without a star animation.
    StartSequence(SpendTheNewsAtEndOfFrame());
    if (ID != LevelSelection::showProgressStarAnimation) return;
    // Stars held before call for the progress animation; with none before, the plain star
    // animation plays.
    LevelSelection::oldStarAmount != 0 ? ShowProgressStarAnimation() : ShowStarAnimation();
}

// The wild card wins if a module has both: the coin card is then logged as an error and not shown.
void BonusModuleButton::ShowCollectible(int number) {
    const Collectibles cards = CollectiblesOf(number, true);
    if (cards.wild) {
        (UserData::IsWildCardCollected(ID) ? ItemIcon_Wildcard_Done : ItemIcon_Wildcard)->SetActive(true);
        if (cards.coin) Log::Error("Coin Card and Wild Card in a single module.");
    } else if (cards.coin) {
        (UserData::IsCoinCardCollected(ID) ? ItemIcon_Coins_Done : ItemIcon_Coins)->SetActive(true);
    }
}

// With 4 as the highest open module, 1 to 4 can be pressed, 5 is dimmed beneath its overlay, and
// the player icon stands on 4.
void BonusModuleButton::ShowRequirement(int number) {
    const ChallengeHandler& challenges = ChallengeHandler::EnsureInstance();
    const std::string required = std::to_string(challenges.GetRequiredTrophysForID(number));
    trophyText->SetText(required);
    unlockText->SetText(required);

    const int highestOpen = challenges.GetMaxUnlockedModuleID(-1);
    const bool open = number <= highestOpen;
    if (!open) ColorTool::SetBrightness(contentHolder, overlaySaturation);
    object().Get<Button>().SetInteractable(open);
    unlockOverlay->SetActive(!open);
    trophyHolder->SetActive(open);
    PlayerIcon->SetActive(number == highestOpen);
}

void BonusModuleButton::StartLevel() {
    // Cleared before loading, so that no unlock animation stays requested.
    LevelSelection::showUnlockAnimationForID = -1;
    LoadLevel();
}

void BonusModuleButton::ShowUnlockAnimation() {
    AnimateUnlock(1);
    // Undoes the dimming that ShowRequirement gave the locked module.
    ColorTool::SetBrightness(contentHolder, 1);
}
