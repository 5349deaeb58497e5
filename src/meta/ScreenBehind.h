#pragma once

// Has the map or the race, whichever is loaded, show the player's balance as it is now.
void RefreshCoinsOnScreen();
