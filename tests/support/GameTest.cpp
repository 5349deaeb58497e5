#include "support/GameTest.h"

#include <algorithm>
#include <filesystem>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/text/Strings.h"
#include "engine/time/Time.h"
#include "platform/desktop/Desktop.h"

namespace {

constexpr std::size_t kLogLinesShown = 25;

std::string MakeFolder() {
    std::string path = std::filesystem::temp_directory_path() / "trotwell-test-XXXXXX";
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
    return path;
}

int CountContaining(const std::vector<std::string>& lines, std::string_view part) {
    return int(std::ranges::count_if(lines, [&](const std::string& line) { return engine::Contains(line, part); }));
}

}  // namespace

EngineTest::EngineTest() : folder_(MakeFolder()), clock_(DateTime::From(2026, 3, 2, 10)) {
    Clock::SetSource(&clock_);
    platform::InstallDesktop({.simulated = true});
    Log::SetSink([this](Log::Level level, std::string_view line) {
        lines_.emplace_back(line);
        if (level == Log::Level::Error) errors_.emplace_back(line);
    });
}

EngineTest::~EngineTest() {
    EngineTest::EndRun();
    CheckErrors();
    Log::SetSink({});
    Clock::SetSource(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

void EngineTest::CheckErrors() const {
    int shown = 0;
    for (const std::string& error : errors_) {
        const bool welcome = std::ranges::any_of(
            expectedErrors_, [&](const std::string& part) { return engine::Contains(error, part); });
        if (!welcome && ++shown <= 10) ADD_FAILURE() << "Logged error: " << error;
    }
    for (const std::string& part : expectedErrors_)
        EXPECT_GT(CountContaining(errors_, part), 0) << "No error with: " << part;
    if (!HasFailure()) return;
    for (std::size_t i = lines_.size() - std::min(lines_.size(), kLogLinesShown); i < lines_.size(); ++i) {
        std::cout << "log: " << lines_[i].substr(0, 200) << '\n';
    }
}

void EngineTest::Step() {
    clock_.Advance({TimeSpan::kTicksPerSecond / Time::kFramesPerSecond + 1});
    engine::Engine::Step();
}

void EngineTest::Wait(float seconds) {
    for (int frames = engine::RoundToInt(seconds * Time::kFramesPerSecond); frames > 0; --frames) Step();
}

bool EngineTest::Logged(std::string_view part) const {
    return TimesLogged(part) > 0;
}

int EngineTest::TimesPlaying(std::string_view sound) {
    int count = 0;
    Scene::root().Visit([&](Object& object) {
        const auto* source = object.Find<AudioSource>();
        if (source && object.name() == sound) count += source->isPlaying();
    });
    return count;
}

int EngineTest::TimesLogged(std::string_view part) const {
    return CountContaining(lines_, part);
}

void EngineTest::ExpectError(std::string part) {
    expectedErrors_.push_back(std::move(part));
}

void EngineTest::EndRun() {
    if (std::exchange(ended_, true)) return;
    engine::Engine::Quit();
    Settings::Close();
}

void EngineTest::EarlierRun(const std::function<void()>& body) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        try {
            body();
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        EndRun();
        CheckErrors();
        std::fflush(nullptr);
        _exit(HasFailure() ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A body may end in SIGKILL on purpose.
    const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    if (status != 0 && !killed) throw std::runtime_error("The earlier run failed");
}

GameTest::GameTest() {
    options.dataDir = folder() + "/data";
}

GameTest::~GameTest() {
    GameTest::EndRun();
}

void GameTest::EndRun() {
    if (driver_) ended_ = true;
    driver_.reset();
}

drive::Driver& GameTest::Prepare() {
    if (!driver_) driver_ = std::make_unique<drive::Driver>(options);
    return *driver_;
}

void GameTest::Launch() {
    WaitFor("startButton");
}

void GameTest::WaitUntil(const std::function<bool()>& condition, std::string_view what, float limitSeconds) {
    if (game().WaitUntil(condition, limitSeconds)) return;
    std::string message = "Waited in vain for " + std::string(what) + " in " + Scene::activeName() + ". Within reach:";
    for (const drive::ReachableControl& control : game().Controls()) message += "\n  " + control.path;
    throw std::runtime_error(message);
}

void GameTest::WaitForScene(std::string_view name) {
    WaitUntil([&] { return Scene::activeName() == name && engine::Engine::readyToDraw(); }, name);
}

void GameTest::WaitFor(std::string_view control) {
    constexpr int kStillFrames = 4;
    std::optional<Vec2> lastPoint;
    int stillFrames = 0;
    const auto hasSettled = [&] {
        const std::optional<drive::ReachableControl> found = game().FindControl(control);
        stillFrames = found && lastPoint && Distance(found->point, *lastPoint) <= 1 ? stillFrames + 1 : 0;
        lastPoint = found ? std::optional(found->point) : std::nullopt;
        return stillFrames >= kStillFrames;
    };
    WaitUntil(hasSettled, control);
}

bool GameTest::CanPress(std::string_view control) {
    return game().FindControl(control).has_value();
}

std::vector<std::string> GameTest::ControlsIn(std::string_view object) {
    std::vector<std::string> names;
    for (const drive::ReachableControl& control : game().Controls()) {
        const std::string name = control.path.substr(control.path.rfind('/') + 1);
        if (control.path.find("/" + std::string(object) + "/") != std::string::npos && name != "backdrop")
            names.push_back(name);
    }
    return names;
}

void GameTest::Press(std::string_view control) {
    WaitFor(control);
    game().Tap(game().FindControl(control).value().point);
}

bool GameTest::Shows(std::string_view text) {
    return CountContaining(game().Texts(), text) > 0;
}
