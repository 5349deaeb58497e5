/*
 * Lets the player put a wild card into play, paying with a held wild card or, failing that, coins
 * at the current price band. The achievement, the tracking, the card and the disabled button
 * follow only a successful payment.
 */
#include "cardtable/powerups/GoldenHorseshoePowerupButton.h"

#include "cardtable/GameCore.h"
#include "gamescreen/PowerupUse.h"
#include "kitebridge/KTB.h"
#include "profile/Achievements.h"
#include "profile/CoinAmounts.h"
#include "profile/UserData.h"
#include "toolkit/sound/SoundManager.h"

int GoldenHorseshoePowerupButton::GetPrice() const {
    return CoinAmounts::goldenHS.at(PowerupUse::PriceBand());
}

int GoldenHorseshoePowerupButton::HeldCount() const {
    return UserData::GetNumberOfWildCards();
}

void GoldenHorseshoePowerupButton::UseHeldItem() {
    UserData::RemoveWildCards(1);
}

void GoldenHorseshoePowerupButton::ButtonPressed() {
    using Events = AnalyticsHandlerAdjust;
    PlayButtonSound();
    if (Pay()) {
        ConsumeablesAchievements::UpdateGoldenHorseshoesAchievements();
        // The post-increment passes the number of earlier uses: 0 for the first press that is paid
        // for, 1 for the second.
        PowerupUse::Track(
            amountGoldenHorseshoesUsed++,
            {Events::GOLDEN_HORSESHOE_1X, Events::GOLDEN_HORSESHOE_2X, Events::GOLDEN_HORSESHOE_3X,
             Events::GOLDEN_HORSESHOE_4X, Events::GOLDEN_HORSESHOE_5X, Events::GOLDEN_HORSESHOE_BIGGER_THEN_5X});
        gameCore->CreateWildCard();
        SetButtonInteractable(false);
        PowerupUse::LogForLevel("gold_horseshoes");
    }
    UpdateButtonText();
}
