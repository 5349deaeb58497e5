#pragma once

namespace app {

class Application;

// Opens the window and the sound device, starts the game and runs it in real time until the window is closed.
void RunInWindow(Application& application);

}  // namespace app
