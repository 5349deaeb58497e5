#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/Application.h"
#include "engine/Names.h"
#include "engine/time/Clock.h"

namespace engine {
class Window;
}

namespace drive {

// A control that a tap would reach now, and a window point at which it does.
struct ReachableControl {
    std::string path;
    Vec2 point;

    // Whether the names stand in the path in this order, the last of them at its end.
    bool Matches(std::string_view names) const;
};

// The real game with no window and no sound device, stepped on a simulated clock. Points are window pixels from the
// top left. The game starts with the first frame that is asked for. One per process.
class Driver {
public:
    // The hidden window is made when it is first used, or at once, before the game sets itself up, as the game's own
    // window is; or the window is the game's own, on the display, and made at once.
    enum class Window { WhenUsed, First, OnScreen };

    explicit Driver(app::Options options, Window window = Window::WhenUsed);
    ~Driver();

    // Loads the first scene and runs its first frame, unless that has happened.
    void Start();
    void Step();
    void Wait(float seconds);
    // Steps until the condition holds; false when it has not within that much game time.
    bool WaitUntil(const std::function<bool()>& condition, float limitSeconds);

    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to, float seconds);
    void Back();
    void Type(const std::string& text);
    void Resize(int width, int height);

    std::vector<ReachableControl> Controls();
    std::vector<Ref<Text>> VisibleTexts();
    std::vector<std::string> Texts();
    // The reachable control whose path is, or ends in, these names: "playButton", "gameOverPopup/content/playButton".
    // Names may be left out in between. Of several, the topmost.
    std::optional<ReachableControl> FindControl(std::string_view names);
    static Vec2 ToWindowPoint(Vec3 worldPoint);

    // Saves the frame as a PNG; throws std::runtime_error when it cannot.
    void Shot(const std::string& path);
    // The hidden window that frames are drawn into, made on first use.
    engine::Window& window();

    // When set, it is handed every step to run: for timing it, or drawing after it.
    std::function<void(const Action& step)> aroundStep;

    engine::SimulatedClock& clock() { return clock_; }

private:
    void SettleSceneChange();

    engine::SimulatedClock clock_;
    std::unique_ptr<app::Application> application_;
    std::unique_ptr<engine::Window> window_;
    bool started_ = false;
    bool onScreen_ = false;
};

}  // namespace drive
