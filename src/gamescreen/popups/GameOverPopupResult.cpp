// The level popup after a won race: the medal, the stars and their coins, and the way back to the map.

#include <array>

#include "cardtable/GameCore.h"
#include "engine/ui/Control.h"
#include "gamescreen/CoinCounter.h"
#include "gamescreen/FlyingRewards.h"
#include "gamescreen/GameUI.h"
#include "gamescreen/popups/GameOverPopup.h"
#include "gamescreen/popups/InterstitialGate.h"
#include "gamescreen/popups/ResultMedal.h"
#include "kitebridge/KTB.h"
#include "map/LevelSelection.h"
#include "map/SponsorshipHandler.h"
#include "profile/CoinAmounts.h"
#include "profile/UserData.h"
#include "toolkit/HapticFeedbackController.h"
#include "toolkit/PopupMotion.h"
#include "toolkit/QLTween.h"
#include "toolkit/sound/SoundManager.h"

namespace {

// What one star brings when it is revealed. The table below is indexed by the star's number less
// one, so its order must stay that of the stars.
struct StarReward {
    int coins;
    std::string_view sound;
    HapticKind haptic;
};

constexpr std::array<StarReward, 3> kStarRewards{{
    {CoinAmounts::rewardRoundDone1Star, SoundManager::snd_GetStar1, HapticKind::Selection},
    {CoinAmounts::rewardRoundDone2Star, SoundManager::snd_GetStar2, HapticKind::LightImpact},
    {CoinAmounts::rewardRoundDone3Star, SoundManager::snd_GetStar3, HapticKind::MediumImpact},
}};

// Seconds from the opening of the popup.
constexpr float kMedalTime = 1.5f;
constexpr float kFirstStarTime = 3;
constexpr float kStarInterval = 0.4f;

}  // namespace

// Two IDs left in LevelSelection decide what is animated. A first completion counts all its stars
// as new; a replay with more stars counts those above oldStarAmount and never unlocks a purse. If
// neither ID matches, the stored stars stay as Show left them and only the sound plays.
void GameOverPopup::ShowResult() {
    const int levelID = FullLevelID();
    if (levelID == LevelSelection::showLevelDoneFirstTimeAnimationForID) {
        // The last level of a track is a multiple of its length: with 10 levels to a track, 10 and
        // 20 are final and 11 is not.
        const bool isFinal = currLevelID % LevelSelection::levelsPerTrack == 0;
        ShowUnlockAnimation(levelID, isFinal && !SponsorshipHandler::HasGotPurseForTrackID(currentTrackID), 0);
    } else if (levelID == LevelSelection::showProgressStarAnimation) {
        ShowUnlockAnimation(levelID, false, LevelSelection::oldStarAmount);
    }
    SoundManager::instance->PlaySound(SoundManager::snd_win);
}

void GameOverPopup::ShowUnlockAnimation(int levelID, bool unlockPurse, int prevStars) {
    // Undoes the choice of ShowStoredStars, which takes the second holder for three stars.
    topHolder1->SetActive(true);
    topHolder2->SetActive(false);
    const int stars = UserData::GetStars(levelID);
    // Nothing is revealed or paid, and the buttons stay as ShowButtons set them.
    if (stars == 0) return;

    // Going from 1 star to 3 with a track total of 12 gives 2 new stars and a total of 10 before.
    // Stars 2 and 3 appear at 3.0 and 3.4 seconds with totals of 11 and 12, their coins burst at
    // 3.9 and 4.3, and the buttons follow at 4.65.
    const int newStars = stars - prevStars;
    const int trackStarsBefore = SponsorshipHandler::GetStarsForTrack(currentTrackID) - newStars;
    const float allStarsSeconds = kStarInterval * float(newStars);
    UpdateRewardBox(trackStarsBefore, false);
    RevealMedal(stars);
    for (int i = 0; i < newStars; ++i) {
        const float time = kFirstStarTime + kStarInterval * float(i);
        RevealStar(prevStars + 1 + i, time, trackStarsBefore + 1 + i);
        PayStar(prevStars + 1 + i, time + allStarsSeconds + 0.1f);
    }
    RevealButtons(unlockPurse, kFirstStarTime + 2 * allStarsSeconds + 0.05f);
    // PayStar has already credited each star by now, although the first coins are seconds from
    // being seen, so this save includes them.
    UserData::SavePlayerProgress();
}

// The result has no challenge card, so only the first holder's medal is on screen; the other would sound a second time.
void GameOverPopup::RevealMedal(int stars) {
    medal1->Show(stars, true, kMedalTime);
    // ShowStoredStars switched the background off; it is needed again to fade out beneath the
    // arriving medal.
    medalBackground->SetActive(true);
    QLTween::FadeOut(medalBackground, 0.2f, kMedalTime + 0.2f, QLTween::EaseType_linear, 0);
    PopupMotion::ScaleIn(Headline(stars), 0.5f, kMedalTime);
}

void GameOverPopup::RevealStar(int number, float delay, int trackStars) {
    const StarReward& reward = kStarRewards.at(number - 1);
    PopupMotion::ScaleIn(Star(number), 0.5f, delay);
    SoundManager::instance->PlaySoundWithDelay(reward.sound, delay + 0.1f);
    TriggerHapticWithDelay(*this, reward.haptic, delay + 0.25f);
    // The box moves on together with its star, or it would give the result away early.
    After(delay, [this, trackStars] { UpdateRewardBox(trackStars, true); });
}

void GameOverPopup::PayStar(int number, float delay) {
    const int coins = kStarRewards.at(number - 1).coins;
    Credit(coins);
    // The delay holds back the display alone; the coins themselves were credited in the line
    // above.
    After(delay, [this, number, coins] { ShowCreditedCoins(coins, Star(number), false); });
}

void GameOverPopup::RevealButtons(bool unlockPurse, float delay) {
    // ShowButtons has already switched on a set; it is cleared so that just the two chosen here
    // appear.
    for (Button& button : {replayButton, replayPurseButton, purseButton, nextButton, nextButton2})
        button.SetActive(false);
    const Ref<Button> replay = unlockPurse ? replayPurseButton : replayButton;
    const Ref<Button> onward = unlockPurse ? *purseButton : FittingNextButton();
    for (Button& button : {replay, onward}) {
        button.SetActive(true);
        PopupMotion::ScaleIn(button.object(), 0.5f, delay);
    }
}

void GameOverPopup::Credit(int amount) {
    UserData::AddCoins(amount, true);
    // Remembers how far the visible counter is behind the real balance, until CountUpCreditedCoins
    // catches up.
    uncountedCoins += amount;
}

void GameOverPopup::ShowCreditedCoins(int amount, const Object& source, bool purse) {
    // The coins and the label become children of uiCanvas, so the source's position is turned into
    // that canvas's own coordinates.
    ShowGetCoinsLabel(amount, uiCanvas->WorldToLocal(source.position()), purse);
    CountUpCreditedCoins();
}

// The count starts a second later, by when the last star's coins have burst as well.
void GameOverPopup::CountUpCreditedCoins() {
    // Takes the whole sum and leaves 0, so no coin is counted twice. With three new stars the
    // display of the first, at 4.3 seconds, counts the coins of all three; those at 4.7 and 5.1
    // show their own labels but find nothing to count.
    const int amount = std::exchange(uncountedCoins, 0);
    if (amount == 0) return;
    if (gameUI) {
        gameUI->coinCounter->AddCoins(amount, 1, 0.7f, true);
    } else if (levelSelection) {
        levelSelection->coinCounter->AddCoins(amount, 1, 0.5f, true);
    }
}

void GameOverPopup::ShowGetCoinsLabel(int amount, Vec3 position, bool purse) {
    SoundManager::instance->PlaySound(SoundManager::snd_coins);
    const auto spawn = [&](const Template& effect) -> Object& {
        Object& copy = Instantiate(effect, uiCanvas);
        copy.SetLocalPosition(position);
        return copy;
    };
    for (int i = 0; i < (purse ? 20 : 8); ++i) {
        auto& coin = spawn(CoinTemplate).Get<UICoin>();
        coin.targetPosGOName.clear();
        coin.spread = purse ? 3 : 1;
        coin.spreadSpeed = purse ? 0.75f : 0.25f;
    }
    spawn(AddCoinsLabelTemplate).Get<AddCoinsLabel>().coinsAmount = amount;
}

void GameOverPopup::NextButtonPressed() {
    if (!buttonPressed) LeaveForMap();
}

void GameOverPopup::ReplayButtonPressed() {
    if (buttonPressed) return;
    // Replay also goes by way of the map. The ID left here, bonus offset included, is what tells
    // it from a plain return.
    LevelSelection::replayLevelWithID = GameCore::levelID;
    LeaveForMap();
}

void GameOverPopup::LeaveForMap() {
    buttonPressed = true;
    PlayButtonSound();
    for (std::string_view sound : {SoundManager::snd_loose, SoundManager::snd_win, SoundManager::snd_gameover_medal,
                                   SoundManager::snd_GetStar2}) {
        SoundManager::instance->FadeSound(sound, 0, 0.25f);
    }
    const int nextID = GameCore::levelID + 1;
    const bool hasNext = !isBonusLevel && GameCore::levelID != LevelSelection::levelAmount;
    // The unlock animation is asked for only if the following level is the player's current one
    // and still locked, so replaying an older level does not set it off. Bonus levels and the last
    // level have no next one.
    if (hasNext && nextID == UserData::currActiveModule && !UserData::IsModuleUnlocked(nextID)) {
        LevelSelection::showUnlockAnimationForID = nextID;
    }
    InterstitialGate::PassToMap(object(), fader, InterstitialGate::Race::Won);
}

void GameOverPopup::ShowTutorial() {
    for (Button& button : {playButton, replayButton}) button.SetActive(false);
    const bool isTablet = CurrentPlatform::instance().device == CurrentPlatform::TABLET;
    (isTablet ? tutorialHolder : tutorialHolderLarge)->SetActive(true);
    // Both holders get the fade, though just one was switched on. It begins at 3.5 seconds and
    // ends at 3.75, well before the buttons return at 4.5.
    for (Object& holder : {tutorialHolder, tutorialHolderLarge}) PopupMotion::FadeIn(holder, 0.25f, 1, 3.5f);
    After(4.5f, [this] {
        for (Button& button : {playButton, replayButton}) {
            button.SetActive(true);
            PopupMotion::FadeIn(button.object(), 0.25f);
        }
    });
}
