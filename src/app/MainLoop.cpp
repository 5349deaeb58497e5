/*
 * Runs the game in real time with steps of a fixed length. Each round of RunInWindow polls the
 * input, runs the steps that are due and draws once, however many steps there were. While the
 * window has no player, WaitForThePlayer holds that loop, with engine and sound paused.
 */
#include "app/MainLoop.h"

#include <chrono>
#include <thread>

#include "app/Application.h"
#include "engine/Engine.h"
#include "engine/audio/AudioOutput.h"
#include "engine/render/Window.h"
#include "engine/time/Time.h"
#include "scenes/Scenes.h"

namespace app {
namespace {

using engine::AudioOutput, engine::Engine;
using Timer = std::chrono::steady_clock;

constexpr auto kStep = std::chrono::nanoseconds(std::chrono::seconds(1)) / engine::Time::kFramesPerSecond;
constexpr int kMostStepsAtOnce = 4;
constexpr int kPausedPollMilliseconds = 250;

void WaitForThePlayer(engine::Window& window) {
    Engine::SetPaused(true);
    AudioOutput::SetSuspended(true);
    while (!window.hasPlayer() && !window.closeRequested()) {
        window.PollEvents(kPausedPollMilliseconds);
        window.Draw();
    }
    AudioOutput::SetSuspended(false);
    if (!window.closeRequested()) Engine::SetPaused(false);
}

}  // namespace

void RunInWindow(Options options) {
    // The constructor does this again; doing it here first lets a failure surface before a window
    // appears.
    Application::Prepare(options);
    engine::Window window({.title = "Trotwell",
                           .icon = "title/icon",
                           .firstPages = scenes::TitlePages(),
                           .firstPaintings = scenes::TitlePaintings(),
                           .fullscreen = options.fullscreen});
    // Declared after the window, so it is destroyed before it.
    Application application(options);
    AudioOutput::OpenDevice();
    application.Start();

    Timer::time_point nextStep = Timer::now();
    while (!window.closeRequested()) {
        std::this_thread::sleep_until(nextStep);
        window.PollEvents();
        if (!window.hasPlayer()) {
            WaitForThePlayer(window);
            // The time away is not owed to the game. Without this the loop would take it for a
            // stall and run several steps at once.
            nextStep = Timer::now();
        }
        // After a stall the game catches up a few steps and drops the rest.
        nextStep = std::max(nextStep, Timer::now() - (kMostStepsAtOnce - 1) * kStep);
        for (const Timer::time_point now = Timer::now(); nextStep <= now; nextStep += kStep) Engine::Step();
        window.Draw();
    }
    AudioOutput::Close();
}

}  // namespace app
