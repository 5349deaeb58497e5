/*
 * Runs the game frame by frame on a clock that moves when told to, and feeds it input between
 * frames. Game time passes through Step, which advances the clock by one frame and then runs the
 * engine once. Start is called on demand, so callers need not do it first. Each press and each
 * release gets a step of its own, so that the game sees both.
 */
#include "drive/Driver.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/TreeWalk.h"
#include "engine/render/Window.h"
#include "engine/scene/Camera.h"
#include "engine/text/Strings.h"
#include "engine/time/Time.h"
#include "engine/ui/Control.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/Text.h"
#include "scenes/Scenes.h"

namespace drive {
namespace {

// Rounds to the nearest frame: at 60 frames a second, 0.3 seconds are 18 frames and 0.005 seconds
// are none.
int FramesIn(float seconds) {
    return engine::RoundToInt(seconds * Time::kFramesPerSecond);
}

}  // namespace

bool ReachableControl::Matches(std::string_view names) const {
    // A quick refusal before the splitting. It is not enough alone, since "Button" also ends
    // "playButton"; the whole last names are compared below.
    if (!path.ends_with(names.substr(names.rfind('/') + 1))) return false;
    const std::vector<std::string> have = engine::Split(path, '/'), wanted = engine::Split(names, '/');
    if (have.back() != wanted.back()) return false;
    std::size_t found = 0;
    for (const std::string& name : have) {
        // Each wanted name is taken at its first chance. In "a/b/c", "a/c" finds both its names
        // and matches; "b/a/c" finds b, never reaches its a, and fails.
        if (found < wanted.size() && name == wanted[found]) ++found;
    }
    return found == wanted.size();
}

Driver::Driver(app::Options options, Window window) : clock_(options.now.value_or(DateTime::From(2026, 3, 2, 10))) {
    if (!options.zone.empty()) clock_.SetTimeZone(options.zone);
    // The simulated clock is in place before any part of the game is set up, so nothing there
    // reads the real time. The fixed default time and seed make runs repeatable.
    Clock::SetSource(&clock_);
    options.now = clock_.UtcNow();
    options.seed = options.seed.value_or(1);
    onScreen_ = window == Window::OnScreen;
    if (window != Window::WhenUsed) {
        app::Application::Prepare(options);
        // The parameter hides the method of the same name, hence this->. The method reads
        // onScreen_, which has to be set by now.
        this->window();
    }
    application_ = std::make_unique<app::Application>(std::move(options));
}

Driver::~Driver() {
    // The application goes while the clock can still be read; the source is then cleared because
    // clock_ dies with this object.
    application_.reset();
    Clock::SetSource(nullptr);
}

void Driver::Start() {
    // Marked as started before the first step, because Step calls Start again and would otherwise
    // recurse without end.
    if (std::exchange(started_, true)) return;
    application_->Start();
    Step();
    SettleSceneChange();
}

void Driver::Step() {
    Start();
    // A step is not a whole number of ticks, and sixty of them must make exactly one second.
    const auto ticksAt = [](std::int64_t frame) { return frame * TimeSpan::kTicksPerSecond / Time::kFramesPerSecond; };
    // Takes the difference of two rounded-down positions, so that fractions do not pile up. With
    // 100 ticks to a second and 60 frames, the steps would be 1, 2, 2 and so on, adding up to 100.
    clock_.Advance({ticksAt(Time::frameCount() + 1) - ticksAt(Time::frameCount())});
    // A hook has to call the step it is given: the clock has moved already, and nothing else runs
    // that frame.
    aroundStep ? aroundStep(engine::Engine::Step) : engine::Engine::Step();
}

void Driver::SettleSceneChange() {
    Start();
    while (!engine::Engine::readyToDraw()) Step();
}

void Driver::Wait(float seconds) {
    Start();
    for (int frames = FramesIn(seconds); frames > 0; --frames) Step();
}

bool Driver::WaitUntil(const std::function<bool()>& condition, float limitSeconds) {
    Start();
    // The condition is tested before the first step and again after the last. A limit of 6 frames
    // allows 6 steps and 7 tests; a limit of 0 tests once.
    for (int frames = FramesIn(limitSeconds); !condition(); --frames) {
        if (frames <= 0) return false;
        Step();
    }
    return true;
}

void Driver::Tap(Vec2 point) {
    Drag(point, point, 0);
}

void Driver::Drag(Vec2 from, Vec2 to, float seconds) {
    Start();
    Input::MovePointer(Screen::FromWindowPoint(from));
    Input::SetPointerDown(true);
    Step();
    // A drag that moves gets at least one frame, or the pointer would never reach its end. Without
    // movement the seconds are how long the pointer is held; a tap has 0 and skips the loop, so it
    // takes two steps.
    const int frames = from == to ? FramesIn(seconds) : std::max(FramesIn(seconds), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        Input::MovePointer(Screen::FromWindowPoint(Lerp(from, to, float(frame) / float(frames))));
        Step();
    }
    Input::SetPointerDown(false);
    Step();
}

void Driver::Back() {
    Start();
    for (const bool down : {true, false}) {
        Input::SetBackDown(down);
        Step();
    }
}

void Driver::Type(const std::string& text) {
    Start();
    Input::Type(text);
    Step();
}

void Driver::Resize(int width, int height) {
    window_.reset();
    Screen::SetWindow(width, height);
    Step();
}

std::vector<ReachableControl> Driver::Controls() {
    Start();
    std::vector<ReachableControl> controls;
    for (const auto& [control, point] : engine::PointerRouter::ReachableControls())
        controls.push_back({control->object().path(), point});
    return controls;
}

std::optional<ReachableControl> Driver::FindControl(std::string_view names) {
    std::optional<ReachableControl> topmost;
    for (const ReachableControl& control : Controls()) {
        // No early exit: the last match wins, which relies on the topmost control being listed
        // last.
        if (control.Matches(names)) topmost = control;
    }
    return topmost;
}

std::vector<Ref<Text>> Driver::VisibleTexts() {
    Start();
    std::vector<Ref<Text>> texts;
    for (const engine::Placed& placed : engine::TreeWalk::Flatten(engine::TreeWalk::Purpose::Drawing)) {
        auto* text = dynamic_cast<Text*>(placed.object->graphic());
        // A zero determinant means that the text is scaled down to nothing. Being covered by
        // something drawn later is not tested here.
        if (!text || text->text().empty() || placed.toPixels.determinant() == 0) continue;
        if (placed.toPixels.Bounds(placed.object->rect().Grown(1)).Overlaps(placed.clip)) texts.emplace_back(text);
    }
    return texts;
}

std::vector<std::string> Driver::Texts() {
    std::vector<std::string> texts;
    for (const Ref<Text>& text : VisibleTexts()) texts.push_back(text->plainText());
    return texts;
}

Vec2 Driver::ToWindowPoint(Vec3 worldPoint) {
    return Screen::ToWindowPoint(Camera::main().WorldToScreenPoint(worldPoint));
}

void Driver::Shot(const std::string& path) {
    SettleSceneChange();
    window().SavePng(path);
}

engine::Window& Driver::window() {
    if (!window_) {
        engine::Window::Config config{.title = "Trotwell", .offscreen = !onScreen_};
        // Once the game has started, a new window is no longer given the title's pages and
        // paintings.
        if (!started_) config.firstPages = scenes::TitlePages(), config.firstPaintings = scenes::TitlePaintings();
        window_ = std::make_unique<engine::Window>(config);
    }
    return *window_;
}

}  // namespace drive
