/*
 * Wires the engine, settings, platform and scenes together in a fixed order and takes them down
 * again. The constructor runs Prepare first, which fills in empty folder options, so that the
 * settings and the platform see final paths. Start asks the installed platform for its runtime, so
 * it needs a finished constructor.
 */
#include "app/Application.h"

#include <cstdlib>
#include <random>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/base/Content.h"
#include "engine/base/Random.h"
#include "engine/scene/Camera.h"
#include "engine/settings/Settings.h"
#include "map/StartScreen.h"
#include "platform/Device.h"
#include "platform/desktop/Desktop.h"
#include "scenes/Scenes.h"
#include "scenes/system/System.h"

namespace app {
namespace {

std::string DefaultDataDir() {
    // A relative path here is ignored, and HOME is tried instead.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') return std::string(xdg) + "/trotwell";
    if (const char* home = std::getenv("HOME"); home && home[0]) return std::string(home) + "/.local/share/trotwell";
    throw std::runtime_error("there is no home folder to save in; name a folder with --data-dir");
}

}  // namespace

Application::Application(Options options) : options_(std::move(options)) {
    Prepare(options_);
    Settings::Open(options_.dataDir);
    // A given seed of 0 counts; only an absent one draws from the random device.
    Random::Seed(options_.seed ? *options_.seed : std::random_device()());
    platform::InstallDesktop({options_.dataDir, options_.cloudDir, options_.platform, options_.offline,
                              options_.developer, options_.now.has_value(), options_.locale});
    scenes::InstallSystemScreens();
    scenes::RegisterScenes();
}

Application::~Application() {
    // The engine quits first, while the settings and the platform are still there.
    engine::Engine::Quit();
    Settings::Close();
    platform::Installed() = {};
}

void Application::Prepare(Options& options) {
    if (options.dataDir.empty()) options.dataDir = DefaultDataDir();
    // Built from the data folder, which must be settled by now.
    if (options.cloudDir.empty()) options.cloudDir = options.dataDir + "/cloud";
    engine::Content::root();
    Settings::Claim(options.dataDir);
    Screen::SetWindow(options.width, options.height);
    Screen::SetDpi(options.dpi);
}

void Application::Start() {
    const bool onAndroid = platform::device().runtime() == platform::Device::Runtime::Android;
    Scene::Load(onAndroid ? AndroidPreStartScreen::kSceneName : StartScreen::kSceneName);
}

}  // namespace app
