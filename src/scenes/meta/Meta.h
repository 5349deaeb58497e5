#pragma once

#include "scenes/kit/Kit.h"

class AdCoinsButton;
class CoinCounter;
class GiftReminderPopup;
class LoginRewardPopup;
class OptionsPopup;
class RateUsPopup;

// The builders of the rewards, the store and the options. Every popup starts inactive.
namespace scenes {

// The caller sets its coinCounter and, on a map, its levelSelection and the badges that show the jockey level.
LoginRewardPopup& AddLoginRewardPopup(Object& canvas);
OptionsPopup& AddOptionsPopup(Object& canvas);
RateUsPopup& AddRateUsPopup(Object& canvas);
GiftReminderPopup& AddGiftReminderPopup(Object& canvas);

// "AdCoinsButton", about 130 units square, with the control "videoButton". Its coins fly on the given canvas.
AdCoinsButton& AddAdCoinsButton(Object& parent, const Place& place, Object& coinCanvas, CoinCounter& counter,
                                bool isGamePlayButton);

// The store router with all its screens; they outlive scenes.
void AddStore(Object& root);

// A coin that bursts away from where it is made (CoinDailyReward), tagged "ShopIcon".
Template BurstingCoin();

}  // namespace scenes
