/*
 * Supplies the steps from which a module button builds its look, its level start and its
 * animations. The derived class decides when to call them and fills in StartLevel and
 * AccompanyStar, so a press or a star runs from here into the derived class and back. The timing
 * is all in seconds from the call, and steps that belong together share a delay. OnCreate must
 * have found the two scene objects before a level is loaded or a collectible looked up.
 */
#include "map/older/ModuleButtonBase.h"

#include "cardtable/GameCore.h"
#include "cardtable/LevelLayouts.h"
#include "engine/ui/Text.h"
#include "map/LevelImageSwitcher.h"
#include "map/LevelSelection.h"
#include "profile/CoinAmounts.h"
#include "profile/UserData.h"
#include "toolkit/ColorTool.h"
#include "toolkit/PopupMotion.h"
#include "toolkit/QLTween.h"
#include "toolkit/sound/SoundManager.h"

void ModuleButtonBase::OnCreate() {
    levelSelection = Scene::Get("LevelSelection").Get<LevelSelection>();
    levelLayouts = Scene::Get(LevelLayouts::kObjectName).Get<LevelLayouts>();
}

void ModuleButtonBase::ModuleButtonPressed() {
    PlayButtonSound();
    StartLevel();
}

// Goes straight to LoadLevel, so whatever the derived StartLevel does first is left out.
void ModuleButtonBase::ContinueButtonPressed() {
    PlayButtonSound();
    LoadLevel();
}

void ModuleButtonBase::LoadLevel() {
    GameCore::levelID = ID;
    // No level popup stands between this button and the race to say where the way back leads.
    LevelSelection::lastMapScene = Scene::activeName();
    levelSelection->LoadLevel();
}

void ModuleButtonBase::UpdatePlayerImage() {
    playerIconSwitcher->UpdateImage();
}

// The remainder picks the name: 1 gives QUALIFIER, 2 gives ROUND 1, and 6 gives 0, which is FINAL.
void ModuleButtonBase::ShowNumberAndName(int number) {
    ModuleNumberText->SetText(std::to_string(number));
    ModuleNameText->SetText(moduleNames.at(number % kModulesPerTrack));
}

// Module 2 covers the indices 3 to 5. A module past the end of the list finds nothing, and empty
// entries are skipped, but the number must be at least 1, since 0 would ask for index -3 and
// throw.
ModuleButtonBase::Collectibles ModuleButtonBase::CollectiblesOf(int number, bool bonus) const {
    Collectibles found;
    const std::vector<LevelLayout>& layouts = bonus ? levelLayouts->bonusLayouts : levelLayouts->layouts;
    for (int index = 3 * number - 3; index < std::min(3 * number, int(layouts.size())); ++index) {
        const LevelLayout& layout = layouts.at(index);
        if (!layout) continue;
        found = {found.coin || layout->containsGoldCard, found.wild || layout->containsWildCard,
                 found.sprint || layout->containsSprintCard};
    }
    return found;
}

int ModuleButtonBase::ShowStars() {
    const int stars = UserData::GetStars(ID);
    Stars0->SetActive(true);
    Star1->SetActive(stars >= 1);
    Star2->SetActive(stars >= 2);
    Star3->SetActive(stars >= 3);
    if (stars >= 3) {
        ItemIcon_Coins->SetActive(false);
        ItemIcon_Wildcard->SetActive(false);
    }
    return stars;
}

void ModuleButtonBase::PopIn(Object& object, float delay) {
    PopupMotion::ScaleIn(object, 0.5f, delay);
}

void ModuleButtonBase::PlayStarSound(int star, float delay) {
    constexpr std::array kSounds{SoundManager::snd_GetStar1, SoundManager::snd_GetStar2, SoundManager::snd_GetStar3};
    SoundManager::instance->PlaySoundWithDelay(kSounds.at(star - 1), delay);
}

void ModuleButtonBase::InAnimateStar(Object& star, float delay) {
    constexpr std::array kCoins{CoinAmounts::rewardRoundDone1Star, CoinAmounts::rewardRoundDone2Star,
                                CoinAmounts::rewardRoundDone3Star};
    PopIn(star, delay);
    // The star is recognised by its address. An object that is none of the three still pops in,
    // but without sound or coins.
    const int number = Star1 == &star ? 1 : Star2 == &star ? 2 : Star3 == &star ? 3 : 0;
    if (number == 0) return;
    AccompanyStar(number, delay);
    StartSequence(GetCoinsForStar(delay + 0.25f, star.anchoredPosition(), kCoins.at(number - 1)));
}

// A star's position is relative to its button, so the button's own is added: (10, 20) on a button
// at (100, 200) with offset (0, -1) gives (110, 219).
Vec2 ModuleButtonBase::OnTheMap(Vec2 position, Vec2 offset) const {
    return position + object().anchoredPosition() + offset;
}

Sequence ModuleButtonBase::GetCoinsForStar(float delay, Vec2 position, int coins) {
    co_await Seconds(delay);
    levelSelection->ShowGetCoinsLabel(coins, WithZ(OnTheMap(position, {0, -1})), false);
}

// Waiting lets the other buttons' start steps read the news first. Several buttons may each run
// this in the same frame, so the reset has to bear repeating.
Sequence ModuleButtonBase::SpendTheNewsAtEndOfFrame() {
    co_await EndOfFrame();
    LevelSelection::ResetHandOver();
}

void ModuleButtonBase::ShowStarAnimation() {
    const int stars = UserData::GetStars(ID);
    if (stars >= 1) InAnimateStar(Star1, 1);
    if (stars >= 2) InAnimateStar(Star2, 1.5f);
    if (stars >= 3) InAnimateStar(Star3, 2);
    Stars0->SetActive(true);
}

// Going from one star to three brings in stars 2 and 3 half a second apart. Otherwise just the
// highest star appears, and with fewer than two stars none does.
void ModuleButtonBase::ShowProgressStarAnimation() {
    const int stars = UserData::GetStars(ID);
    if (stars == 3 && LevelSelection::oldStarAmount == 1) {
        InAnimateStar(Star2, 1.5f);
        InAnimateStar(Star3, 2);
    } else if (stars >= 2) {
        InAnimateStar(stars == 2 ? Star2 : Star3, 1);
    }
    Stars0->SetActive(true);
}

// The way back starts 0.25 seconds after the delay, so time should not exceed 0.25 or the two
// scale tweens would overlap.
void ModuleButtonBase::PulseAt(float delay, float scale, float time) {
    QLTween::ScaleTo(object(), {scale, scale, scale, time, delay, QLTween::EaseType_easeInOutQuad, true});
    QLTween::ScaleTo(object(),
                     {normalScale, normalScale, normalScale, 0.5f, delay + 0.25f, QLTween::EaseType_easeOutBack, true});
}

void ModuleButtonBase::AnimateUnlock(float delay) {
    SoundManager::instance->PlaySoundWithDelay(SoundManager::snd_unlock1, delay);
    SoundManager::instance->PlaySoundWithDelay(SoundManager::snd_firstcall, delay + 0.5f);
    object().SetAsLastSibling();

    // The icon stays invisible until it pops in, 0.75 seconds after the flare and the pulse begin.
    ColorTool::SetAlphaForGO(PlayerIcon, 0);
    PopIn(PlayerIcon, delay + 0.75f);
    QLTween::FadeIn(PlayerIcon, 0.1f, delay + 0.75f, QLTween::EaseType_linear, 1);

    PopupMotion::Flare(Sunburst, delay, 0.5f);
    PulseAt(delay, 1.5f, 0.25f);
}

void ModuleButtonBase::ShowTrackFinishedAnimation() {
    constexpr float kAllTogether = 5;
    object().SetAsLastSibling();
    // With 7 unlocked, button 1 pulses at 3.7 seconds and button 6 at 4.2, which ends at 4.95,
    // just before all six pulse together at 5.
    PulseAt(kAllTogether + 0.1f * float(ID - 7 - LevelSelection::showUnlockAnimationForID), 1.2f, 0.22f);
    PulseAt(kAllTogether, 1.1f, 0.22f);
}
