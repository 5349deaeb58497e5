#pragma once

#include "app/Options.h"

namespace app {

// The one place where engine, platform, framework and scenes are wired together. One per process.
class Application {
public:
    // Finds the content, opens the settings and installs the platform's services; nothing of the game runs yet.
    // Throws std::runtime_error with a line for the player when it cannot.
    explicit Application(Options options);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    // A normal exit.
    ~Application();

    // Asks for the first scene, which the next step loads.
    void Start();

    // What must hold before a window begins to open: the content is there, the data folder is this process's, named
    // in the options if it was not, and the screen has its size. The constructor does it too, and throws the same.
    static void Prepare(Options& options);

private:
    Options options_;
};

}  // namespace app
