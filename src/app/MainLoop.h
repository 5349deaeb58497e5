#pragma once

namespace app {

struct Options;

// Opens the window, sets the game up while it opens, opens the sound device, starts the game and runs it in real time
// until the window is closed.
void RunInWindow(Options options);

}  // namespace app
