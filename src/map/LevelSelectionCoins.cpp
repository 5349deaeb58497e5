// The map's coin counter, and the coins that fly to it.

#include "engine/base/Random.h"
#include "engine/scene/Camera.h"
#include "gamescreen/CoinCounter.h"
#include "gamescreen/FlyingRewards.h"
#include "map/LevelSelection.h"
#include "profile/UserData.h"
#include "toolkit/sound/SoundManager.h"

namespace {
// The counter waits for the flying coins to arrive.
constexpr float kCountDelay = 1, kCountSeconds = 0.5f;
constexpr int kCoinsPerReward = 10;
}  // namespace

// Sets the counter outright, with no counting, so it suits a total that was changed elsewhere and
// is already in UserData.
void LevelSelection::UpdateCoins() {
    coinCounter->SetCoinAmount(float(UserData::coins));
}

// Moves both the display and the stored balance, then saves. Callers must not add the same amount
// to UserData themselves, or it is counted twice.
void LevelSelection::AddCoins(int amount) {
    coinCounter->AddCoins(amount, kCountDelay, kCountSeconds, false);
    UserData::AddCoins(amount, true);
    UserData::SavePlayerProgress();
}

void LevelSelection::RemoveCoins(int amount) {
    coinCounter->RemoveCoins(amount);
}

// Unlike AddCoins, this leaves the balance in UserData as it is: it animates the counter and
// saves. The amount must have been credited already.
void LevelSelection::AddCoinsToCoinCounter(int amount) {
    coinCounter->AddCoins(amount, kCountDelay, kCountSeconds, true);
    UserData::SavePlayerProgress();
}

void LevelSelection::UpdateCoinsCountingUp(int coins) {
    coinCounter->AddCoins(coins, 0.8f, 1, false);
}

void LevelSelection::ShowGetCoinsLabel(int amount, Vec3 position, bool /*playSound*/) {
    AddCoins(amount);
    SoundManager::instance->PlaySound(SoundManager::snd_coins);
    const Vec3 source = uiCanvas->LocalToWorld(position);
    // The number of flying coins is fixed, whatever the amount: a reward of 50 and one of 5000
    // both send ten, and the label carries the true figure.
    for (int i = 0; i < kCoinsPerReward; ++i) Instantiate(coinTemplate, uiCanvas, source);
    Instantiate(addCoinsLabelTemplate, uiCanvas, source).Get<AddCoinsLabel>().coinsAmount = amount;
}

void LevelSelection::CreateCoins(int coinIconAmount, Vec3 position) {
    // Each coin waits in a sequence of its own for a random part of a second, so they appear as a
    // trickle. This is show only; no balance changes here.
    for (int i = 0; i < coinIconAmount; ++i) StartSequence(CreateCoinWithDelay(Random::Range(0.0f, 1.0f), position));
}

Sequence LevelSelection::CreateCoinWithDelay(float delay, Vec3 position) {
    co_await Seconds(delay);
    const Vec2 scatter{Random::Range(-100.0f, 100.0f), Random::Range(-40.0f, 40.0f)};
    Object& object = Instantiate(coinTemplate, itemIconCanvas);
    // The world position is converted after the wait, so the coin appears where that point lies on
    // screen by then, even if the camera or canvas has moved meanwhile.
    object.SetAnchoredPosition(WorldToCanvasPosition(itemIconCanvas, Camera::main(), position) + scatter);
    auto& coin = object.Get<UICoin>();
    coin.spread = 0;
    coin.endDelay = 0;
}
