#pragma once

#include <gtest/gtest.h>

#include "drive/Driver.h"
#include "engine/settings/Settings.h"

// Every test runs in a process of its own, so static state needs no reset.

// The engine alone, with no scene, and the settings and the platform in memory: for rules and single components.
// A logged error fails the test unless it was expected.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    virtual void Step();
    void Wait(float seconds);

    bool Logged(std::string_view part) const;
    // How many sources of this sound, copies included, play now or wait to.
    static int TimesPlaying(std::string_view sound);
    int TimesLogged(std::string_view part) const;
    // Errors that contain this are welcome, and there must be one.
    void ExpectError(std::string part);

    // An empty folder, removed after the test.
    const std::string& folder() const { return folder_; }

    // Runs the body in a child process, as an earlier run of the game on the same folder. The child then ends normally.
    // Only before this process has started the game.
    void EarlierRun(const std::function<void()>& body);
    virtual void EndRun();

    // At 2026-03-02 10:00:00, a Monday; moves with the frames.
    virtual engine::SimulatedClock& clock() { return clock_; }

    bool ended_ = false;

private:
    void CheckErrors() const;

    std::string folder_;
    engine::SimulatedClock clock_;
    std::vector<std::string> lines_, errors_, expectedErrors_;
};

// The whole game, played through real taps, on a fresh data folder.
class GameTest : public EngineTest {
protected:
    GameTest();
    ~GameTest() override;

    app::Options options;  // change them before anything else

    // Opens the settings store and installs the platform, so that a test can prepare both before the game starts.
    drive::Driver& Prepare();
    drive::Driver& game() { return Prepare(); }
    // Starts the game and waits for the title screen's start button.
    void Launch();

    void Step() override { game().Step(); }
    // These three fail the test, and end it, when what they wait for has not come within the limit (game time).
    void WaitUntil(const std::function<bool()>& condition, std::string_view what, float limitSeconds = 30);
    void WaitForScene(std::string_view name);
    // Until a tap would reach the control (named as for Driver::FindControl) and it has stopped moving.
    void WaitFor(std::string_view control);

    bool CanPress(std::string_view control);
    // The last names of the controls a tap would reach now inside this object, the backdrop left out.
    std::vector<std::string> ControlsIn(std::string_view object);
    // Waits for the control, then taps it.
    void Press(std::string_view control);
    void Back() { game().Back(); }
    // Whether a visible text contains this.
    bool Shows(std::string_view text);
    void Shot(const std::string& path) { game().Shot(path); }

    void EndRun() override;
    engine::SimulatedClock& clock() override { return game().clock(); }

private:
    std::unique_ptr<drive::Driver> driver_;
};
