// The galloping horse, the flying rewards and the end-of-stock panel.
#include "cardtable/GameCore.h"
#include "cardtable/powerups/SprintPowerupButton.h"
#include "engine/base/Random.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Control.h"
#include "gamescreen/FlyingRewards.h"
#include "gamescreen/GameUI.h"
#include "gamescreen/StreakPanel.h"
#include "profile/PlayerPrefsKeys.h"
#include "toolkit/PopupMotion.h"
#include "toolkit/QLTween.h"
#include "toolkit/sound/SoundManager.h"

namespace {

struct Gait {
    int fromStreak;
    std::string_view sound;
};

// The entries must stay in order of rising streak, because GaitFor keeps the last one whose
// threshold is reached.
constexpr std::array<Gait, 3> kGaits{
    {{5, SoundManager::snd_galloping1}, {11, SoundManager::snd_galloping2}, {14, SoundManager::snd_galloping3}}};
constexpr int kFirstParticlesStreak = 8, kSecondParticlesStreak = 11, kLongestStreak = 14;
constexpr float kGallopSeconds = 5;
constexpr int kCoinsPerShower = 10;
constexpr float kPanelSeconds = 0.5f;

// Streaks of 5 to 10 get the first gait, 11 to 13 the second, 14 and more the third. Anything
// below 5 falls back to the first, so there is a sound for every streak.
const Gait& GaitFor(int streak) {
    const Gait* reached = &kGaits.front();
    for (const Gait& gait : kGaits) {
        if (streak >= gait.fromStreak) reached = &gait;
    }
    return *reached;
}

void LoopOnly(const Gait& chosen) {
    // The chosen one too: after a rewind it may still be running, and would be heard twice.
    GameUI::StopGallopingSounds();
    SoundManager::instance->LoopSound(chosen.sound);
}

// Snaps the horse to the given tilt, then turns it back upright over the given time.
void SettleFromTilt(Object& horse, float degrees, float time, std::string_view ease) {
    horse.SetLocalEulerAngles({0, 0, degrees});
    QLTween::RotateTo(horse, {0, 0, 0, time, 0, ease, true});
}

}  // namespace

// Each call restarts the five-second countdown, so the horse gallops until five seconds pass
// without another call. The medal images are swapped and tilted only on the call that starts the
// gallop.
void GameUI::ShowStreakAnimation(int streakNum) {
    stopStreakAnimationMethod.Stop();
    stopStreakAnimationMethod = After(kGallopSeconds, [this] { StopStreakAnimation(); });
    if (!streakAnimationPlaying) {
        horseMedalImage1->SetActive(false);
        horseMedalImage2->SetActive(true);
        SettleFromTilt(horseMedalImage2, 16, 0.5f, QLTween::EaseType_easeOutBack);
    }

    const Gait& gait = GaitFor(streakNum);
    // A running loop is left alone between thresholds: a streak of 12 keeps the sound that 11
    // started, and 14 changes it. A gallop that starts at 12 still gets its sound, through the
    // first half of the test.
    const bool gaitChanges = !streakAnimationPlaying || streakNum == gait.fromStreak;
    if (gaitChanges && !SprintPowerupButton::sprintAnimationActive) LoopOnly(gait);
    // Set even when a sprint kept the loop silent, so the sound then waits for the next threshold
    // or the next gallop.
    streakAnimationPlaying = true;

    // From 14 on, the particles stay as earlier calls left them.
    if (streakNum >= kLongestStreak) return;
    streakParticles3->SetActive(streakNum >= kFirstParticlesStreak);
    streakParticles4->SetActive(streakNum >= kSecondParticlesStreak);
}

void GameUI::StopStreakAnimation() {
    stopStreakAnimationMethod.Stop();
    StopGallopingSounds();
    horseMedalImage1->SetActive(true);
    horseMedalImage2->SetActive(false);
    // The flag must be read before it is cleared below: without a running gallop the images are
    // reset, but nothing swings.
    if (streakAnimationPlaying) SettleFromTilt(horseMedalImage1, -10, 0.2f, QLTween::EaseType_easeOutQuad);
    streakAnimationPlaying = false;
}

void GameUI::StopGallopingSounds() {
    // Nothing records which gait is looping, so all of them are stopped.
    for (const Gait& gait : kGaits) SoundManager::instance->StopSound(gait.sound);
}

// The position is local to the overlay canvas. The copy is returned so that callers can set it up
// further.
Object& GameUI::Spawn(const Template& effect, Vec3 position) {
    Object& copy = Instantiate(effect, OverlayCanvas);
    copy.SetLocalPosition(position);
    return copy;
}

void GameUI::ShowSreak(int streak, int coins, bool doublerActive) {
    streakPanel->Show(streak, coins, doublerActive);
    // The panel takes half a second to drop in, so the coins burst out as it arrives.
    After(0.5f, [this] {
        SoundManager::instance->PlaySound(SoundManager::snd_coins);
        const Vec3 start = Scene::Get("CoinStartPositionStreak").localPosition();
        for (int i = 0; i < kCoinsPerShower; ++i) Spawn(CoinTemplate, start);
    });
}

void GameUI::AddCardBlur(Vec3 position, Vec3 rotation) {
    Spawn(CardBlurTemplate, position).SetLocalEulerAngles(rotation);
}

// The shower is ten coins whatever the amount; only the label shows the real number. Coins for
// remaining stack cards appear one by one within half a second, without spread or end delay, while
// others appear at once with the template's own values.
void GameUI::ShowGetCoinsLabel(int amount, Vec3 position, bool fromRemainingStackCards) {
    SoundManager::instance->PlaySound(SoundManager::snd_coins);
    for (int i = 0; i < kCoinsPerShower; ++i) {
        if (!fromRemainingStackCards) {
            Spawn(CoinTemplate, position);
            continue;
        }
        After(Random::Range(0.0f, 0.5f), [this, position] {
            auto& coin = Spawn(CoinTemplate, position).Get<UICoin>();
            coin.spread = 0;
            coin.endDelay = 0;
        });
    }
    Spawn(AddCoinsLabelTemplate, position).Get<AddCoinsLabel>().coinsAmount = amount;
}

void GameUI::FlyItems(const Template& item, int amount, Vec3 position, float spread, const std::string& target,
                      bool mayClank) {
    for (int i = 0; i < amount; ++i) {
        // The copy is made after this function has returned, so the callback captures its
        // arguments by value. The random delay keeps the items from leaving as one clump.
        After(Random::Range(0.0f, 0.2f), [=, this] {
            Object& copy = Spawn(item, position);
            auto& flight = copy.Get<UIHorseshoeGame>();
            flight.spread = spread;
            flight.endDelay = 0.25f;
            flight.targetPosGOName = target;
            // Only ever switched off here; otherwise the template's own setting stands.
            if (!mayClank) flight.playClankSound = false;
            copy.SetLocalScale(0);
            QLTween::ScaleIn(copy, 0.25f, 0, QLTween::EaseType_easeOutQuad);
        });
    }
}

void GameUI::ShowGetSilverHorseshoe(int amount, Vec3 position, float spread, bool playSound) {
    FlyItems(HorseshoeSilverTemplate, amount, position, spread, "HorseshoeTargetPosition", playSound);
}

void GameUI::ShowGetGoldenHorseshoe(int amount, Vec3 position, float spread) {
    FlyItems(HorseshoeGoldTemplate, amount, position, spread, "HorseshoeTargetPositionGold", true);
}

void GameUI::ShowGetSprint(int amount, Vec3 position, float spread) {
    FlyItems(SprintTemplate, amount, position, spread, "SprintTargetPosition", true);
}

// Swaps the stock counter for the extra cards offer and slides the end panel in with the button
// that fits the medal. A hint follows only if the player has no matching card, no tutorial step is
// pending and the level is still running.
void GameUI::ShowGameOverInterface() {
    UpdateExtraCardsButton();
    Object& offer = addCardsButton->object();
    offer.SetActive(true);
    offer.SetLocalScale(0);
    PopupMotion::FadeIn(offer, 0.25f);
    QLTween::ScaleIn(offer, 0.25f, 0, QLTween::EaseType_easeOutQuad);
    stockCardCounter->SetActive(false);
    ShowFittingEndLevelButton();
    QLTween::MoveTo(EndGamePanel, {EndGamePanelInPos, kPanelSeconds, 0, QLTween::EaseType_easeOutBack, true});

    // A hint must neither replace one that still waits for its button nor come after the last card.
    if (gameCore->DoesWastePileTopCardMatchesABoardCard() || TutorialWaitsForButton() || IsLevelOver()) return;
    // The extra cards hint is shown once per player; later calls may offer the sprint instead.
    if (Settings::GetInt(PlayerPrefsKeys::TutorialExtraCardsDone) == 0) {
        ShowTutorialExtraCards();
        Settings::SetInt(PlayerPrefsKeys::TutorialExtraCardsDone, 1);
    } else {
        OfferSprintNearBronze();
    }
}

// Leaves exactly one of the two buttons active, the first while the medal ID is 0.
void GameUI::ShowFittingEndLevelButton() {
    endLevelButton1->SetActive(currPlayerMedalID == 0);
    endLevelButton2->SetActive(currPlayerMedalID != 0);
}

void GameUI::HideGameOverInterface() {
    addCardsButton->SetActive(false);
    stockCardCounter->SetActive(true);
    // The second half of a button swap may be queued, and would bring the panel back.
    QLTween::Stop(EndGamePanel, false);
    QLTween::MoveTo(EndGamePanel, {EndGamePanelOutPos, kPanelSeconds, 0, QLTween::EaseType_easeInBack, true});
}

// Swaps the end button when the medal changes while the panel is up. The panel slides out for half
// a second, the buttons change out of view, and it slides back in during the next half second.
void GameUI::UpdateGameOverInterface() {
    const Button& misfit = currPlayerMedalID == 0 ? endLevelButton2 : endLevelButton1;
    // The extra cards button tells whether the interface is up. If the misfit is not active, the
    // right button is already showing.
    if (!addCardsButton->activeSelf() || !misfit.activeSelf()) return;
    QLTween::MoveTo(EndGamePanel, {EndGamePanelOutPos, kPanelSeconds, 0, QLTween::EaseType_easeInBack, true});
    After(kPanelSeconds, [this] { ShowFittingEndLevelButton(); });
    QLTween::MoveTo(EndGamePanel,
                    {EndGamePanelInPos, kPanelSeconds, kPanelSeconds, QLTween::EaseType_easeOutBack, true});
}

void GameUI::EndGameButtonPressed() {
    PlayButtonSound();
    ActivateTouchBlocker();
    // A second press still clicks and blocks touches, but PlayerEndsGame is called only once.
    if (gameEnded) return;
    gameEnded = true;
    gameCore->PlayerEndsGame();
}
