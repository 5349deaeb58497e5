#pragma once

// The one-time coins for signing in with the social network. The title screen, the cheque, the shop and the options
// all offer the same bonus.
namespace SignInBonus {

bool IsDue();
// Credits the coins, marks the bonus as paid and saves. False, and no change, when it was paid before.
// The sound, the flying coins and the counter are the screen's own.
bool Pay();

}  // namespace SignInBonus
