/*
 * Plays the coin sound once and creates ten coins at the position of their source.
 */
#include "map/SignInCoins.h"

#include "toolkit/sound/SoundManager.h"

void ShowSignInCoins(const Template& coin, Object& source) {
    constexpr int kCoins = 10;
    SoundManager::instance->PlaySound(SoundManager::snd_coins);
    for (int i = 0; i < kCoins; ++i) Instantiate(coin, source, source.position());
}
