#pragma once

#include "scenes/kit/Kit.h"

// The builders of the services' own objects and popups.
namespace scenes {

// The framework's configuration and helpers, consent, notifications and the cloud, in the order in which they start.
void AddServices(Object& root);
// The cloud handler with its conflict popup; part of AddServices.
void AddCloud(Object& root);
// The expansion-file check with its two popups, on a canvas of its own.
void AddExpansionFileCheck(Object& root);
// Lets the platform's stand-ins show their dialogs and lists.
void InstallSystemScreens();

// A coin of the sign-in bonus (CoinFacebook).
Template SignInCoin();

}  // namespace scenes
