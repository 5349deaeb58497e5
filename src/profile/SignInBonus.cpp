#include "profile/SignInBonus.h"

#include "profile/CoinAmounts.h"
#include "profile/PlayerPrefsKeys.h"
#include "profile/UserData.h"

using engine::Settings;

bool SignInBonus::IsDue() {
    return Settings::GetInt(PlayerPrefsKeys::UserGotLoginCoins) != 1;
}

bool SignInBonus::Pay() {
    if (!IsDue()) return false;
    UserData::AddCoins(CoinAmounts::rewardFbInvite, false);
    // Before the save, so that the cloud never holds the coins without the mark.
    Settings::SetInt(PlayerPrefsKeys::UserGotLoginCoins, 1);
    UserData::SavePlayerProgress();
    return true;
}
