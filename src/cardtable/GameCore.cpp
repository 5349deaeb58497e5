// The start of a level run, and the small operations that the controller's other files share.
#include "cardtable/GameCore.h"

#include <array>

#include <fmt/core.h>

#include "cardtable/CardRanks.h"
#include "cardtable/LevelBuilder.h"
#include "cardtable/LevelLayouts.h"
#include "cardtable/TouchRayCaster.h"
#include "cardtable/editor/LevelEditor.h"
#include "challenges/ChallengeHandler.h"
#include "engine/Engine.h"
#include "engine/base/Random.h"
#include "engine/scene/Camera.h"
#include "gamescreen/GameUI.h"
#include "kitebridge/KTB.h"
#include "map/LevelSelection.h"
#include "profile/Achievements.h"
#include "profile/PlayerPrefsKeys.h"
#include "profile/UserData.h"
#include "services/FirebaseEventCreator.h"
#include "toolkit/CanvasSpace.h"
#include "toolkit/sound/SoundManager.h"

using Keys = PlayerPrefsKeys;

namespace {

// Suits 1 to 4 make up the ordinary deck. CardFaces also has faces for suits 5 and 6, which
// OnCreate never puts into the deck.
constexpr int kSuits = 4;

// A deck less the eleven cards whose ranks the tutorial fixes.
constexpr std::array kTutorialValues{3, 4, 5, 9, 10, 11, 13, 2, 3,  6,  7,  8,  9,  10, 14,  //
                                     2, 3, 4, 5, 6,  7,  8,  9, 10, 11, 12, 13, 14,          //
                                     2, 3, 4, 5, 6,  7,  8,  9, 10, 11, 12, 13, 14};

TouchRayCaster& RayCaster() {
    return Camera::main().object().Get<TouchRayCaster>();
}

}  // namespace

// Builds the deck as two parallel lists of 52, where entry i of one belongs to entry i of the
// other: entry 13 is the two of suit 2. Nothing is cleared first, as each run has its own
// controller.
void GameCore::OnCreate() {
    for (int suit = 1; suit <= kSuits; ++suit) {
        for (int rank = ranks::kTwo; rank <= ranks::kAce; ++rank) {
            cardValues.push_back(rank);
            cardSuits.push_back(suit);
        }
    }
    // Levels count from 1, and the track arithmetic below relies on that.
    if (levelID == 0) levelID = 1;
    if (!UserData::isInitialized) {
        UserData::Init();
        UserData::LoadPlayerProgress();
    }
    engine::Engine::LayOut();
}

// The order matters. The bonus flag is read by ArmChallenge and the tracking methods, the screen
// must be found before BeginTutorial hides parts of it, and the tutorial must replace the deck
// before BuildLevel is started.
void GameCore::Start() {
    NoteRetry();
    isBonusRound = levelID >= ChallengeHandler::bonusIDOffset;
    ArmChallenge();
    levelBuilder = object().Get<LevelBuilder>();
    gameUI = Scene::Get(GameUI::kObjectName).Get<GameUI>();
    levelLayouts = Scene::Get(LevelLayouts::kObjectName).Get<LevelLayouts>();
    if (levelID == 1 && Settings::GetInt(Keys::TutorialIntroDone) == 0) BeginTutorial();
    StartSequence(BuildLevel());

    if (!LevelEditor::IsActive()) {
        SoundManager::instance->StopSound(SoundManager::snd_menu_music);
        SoundManager::instance->StopSound(SoundManager::snd_race_ambient);
        SoundManager::instance->LoopSound(SoundManager::snd_race_ambient, Random::Range(0.0f, 20.0f));
    }
    LevelSelection::showUnlockAnimationForID = -1;
    LevelSelection::oldStarAmount = -1;
    TrackTrackStart();
    StoreLastPlayed();
    TrophiesAchievements::UpdateTrophiesAchievement();
}

void GameCore::NoteRetry() {
    // The exchange stores this level and hands back the one before, so playing level 7 twice
    // running makes the second run a retry. The initial -1 keeps the first run from counting as
    // one.
    currentLevelIsRetry = std::exchange(lastLevelID, levelID) == levelID;
    if (currentLevelIsRetry) {
        FirebaseEventCreator::LogEvent("retries", {"level", std::to_string(levelID)});
    } else {
        // Cleared only on a change of level, so a retry keeps the mark from the run before.
        Settings::SetInt(Keys::VideoRefillUsed, 0);
    }
}

void GameCore::ArmChallenge() {
    ChallengeHandler& challenges = ChallengeHandler::EnsureInstance();
    challenges.SetUI(challengeUI);
    challenges.SetGameCore(this);
    // A level still marked for its first-time animation gets no challenge yet, even with three
    // stars.
    const bool justWon = LevelSelection::showLevelDoneFirstTimeAnimationForID == levelID;
    if (UserData::GetStars(levelID) == 3 && !justWon && !isBonusRound) {
        challenges.SelectChallenge(levelID);
    } else {
        challenges.NoChallenge();
    }
}

void GameCore::BeginTutorial() {
    FirebaseEventCreator::LogEvent("tutorial", FirebaseEventCreator::Parameter{"step", "1"});
    isTutorial = true;
    rewindAvailable = powerupsAvailable = false;
    gameUI->HideUIForTutorial();
    // Only the ranks are replaced: 41 values now stand beside the 52 suits, so the two lists
    // differ in length from here on.
    cardValues.assign(kTutorialValues.begin(), kTutorialValues.end());
}

void GameCore::TrackTrackStart() {
    // Goes on only for the first level of a track. If a track had ten levels, level 11 would give
    // 10 % 10 = 0 and track 10 / 10 + 1 = 2.
    if (isBonusRound || (levelID - 1) % LevelSelection::levelsPerTrack != 0) return;
    const int track = (levelID - 1) / LevelSelection::levelsPerTrack + 1;
    TrackProgressEvent(std::string(AnalyticsHandlerAdjust::TokenOf(fmt::format("TRACK_{}_STARTED", track))));
}

// Once per installation.
void GameCore::TrackProgressEvent(const std::string& id) {
    const std::string key = id + "tracked";
    if (Settings::GetInt(key) != 0) return;
    Settings::SetInt(key, 1);
    KTB::analytics->TrackEvent(id);
}

void GameCore::StoreLastPlayed() {
    const int number = LevelNumber();
    const int track = (number - 1) / LevelSelection::levelsPerTrack + 1;
    // Compared before the new values are stored below, since afterwards they would always match
    // and the retry count would never start again from zero.
    if (Settings::GetInt(Keys::LastPlayedTrack) != track || Settings::GetInt(Keys::LastPlayedLevel) != number) {
        Settings::SetInt(Keys::LastPlayedRaceRetries, 0);
    }
    Settings::SetInt(Keys::LastPlayedTrack, track);
    Settings::SetInt(Keys::LastPlayedLevel, number);
    Settings::SetInt(Keys::LastPlayedTrackBonus, isBonusRound ? 1 : 0);
    if (LevelEditor::IsActive()) return;
    // Place within the track, from 1: with ten levels to a track, level 11 on track 2 gives 11 -
    // 10 = 1.
    const int levelInTrack = number - LevelSelection::levelsPerTrack * (track - 1);
    Log::Info(
        fmt::format("CURRENT RACE: Level {} Retries: {}", levelInTrack, Settings::GetInt(Keys::LastPlayedRaceRetries)));
}

int GameCore::LevelNumber() const {
    // Takes the offset off a bonus id, so that offset + 3 is stored and tracked as level 3.
    return isBonusRound ? levelID - ChallengeHandler::bonusIDOffset : levelID;
}

void GameCore::Update() {
    // The counter follows the stock frame by frame only while cards are on their way; FollowStock
    // opens that spell.
    if (stockCardsMoving) gameUI->UpdateStockCardCount(int(stock.size()));
}

Sequence GameCore::StockCardsMoving(float duration) {
    // A run that is stopped during the wait never reaches the reset below. The flag then stays up
    // until the run that replaced it has waited its own full duration.
    stockCardsMoving = true;
    co_await Seconds(duration);
    stockCardsMoving = false;
}

// Takes the place of a spell that is still running, which would otherwise end this one early.
void GameCore::FollowStock(float duration) {
    stockCardsMovingMethod.Stop();
    stockCardsMovingMethod = StartSequence(StockCardsMoving(duration));
}

void GameCore::EnableInputs() {
    if (!levelHasEnded) RayCaster().enable();
}

void GameCore::DisableInputs() {
    RayCaster().disable();
}

Sequence GameCore::EnableInputsWithDelay(float seconds) {
    co_await Seconds(seconds);
    // Goes through the screen instead of calling EnableInputs, because a popup may have opened
    // during the wait.
    gameUI->ResumeBoardInput();
}

bool GameCore::InputsEnabled() const {
    return RayCaster().enableRaycast;
}

void GameCore::AddCoins(int amount, float extraDelay) {
    gameUI->AddCoins(amount, extraDelay);
    UserData::AddCoins(amount, true);
    // Comes after the balance has changed, here and in RemoveCoins, so the button is refreshed
    // against the new amount.
    gameUI->ShowRewindButton();
}

void GameCore::RemoveCoins(int amount) {
    gameUI->RemoveCoins(amount);
    UserData::RemoveCoins(amount);
    gameUI->ShowRewindButton();
}

Vec2 GameCore::WorldToCanvasPosition(const Object& canvas, const Camera& camera, Vec3 position) {
    return WorldToCanvas(canvas, camera, position);
}

Vec3 GameCore::OnOverlay(Vec3 worldPosition) {
    return WithZ(WorldToCanvasPosition(Scene::Get("GameUICanvas_Overlay"), Camera::main(), worldPosition));
}
