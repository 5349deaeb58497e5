// Measures the game's speed and memory against their limits, and prints the table of docs/performance.md.
// Arguments pick measurements by name; see kMeasurements.

#include <ctime>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include <fmt/core.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/BareSdl.h"
#include "bench/Measure.h"
#include "cardtable/GameCore.h"
#include "challenges/ChallengeHandler.h"
#include "drive/Driver.h"
#include "drive/RacePlayer.h"
#include "drive/TableView.h"
#include "engine/Engine.h"
#include "engine/render/Window.h"
#include "engine/scene/Camera.h"
#include "engine/time/Time.h"
#include "map/LevelSelection.h"
#include "meta/login/DailyRewardHandler.h"
#include "meta/options/OptionsPopup.h"
#include "meta/store/GlobalStoreHandler.h"
#include "profile/UserData.h"

namespace {

using namespace bench;

constexpr int kRaceLevel = 40;
// In milliseconds, draw calls, milliseconds and MiB.
constexpr double kFrameWorkLimit = 1, kDrawCallLimit = 50, kSceneChangeLimit = 100, kMemoryLimit = 140;

// Set once in main before the first fork, so that every measurement inherits the same folder.
std::string scratchFolder;

// The measurements share the folder, so the data of the one before is deleted for each new game to
// begin without a profile.
app::Options FreshInstall(int width, int height) {
    std::filesystem::remove_all(scratchFolder + "/data");
    return {.dataDir = scratchFolder + "/data", .width = width, .height = height};
}

// The game with a finished profile, on its title screen.
class Game : public drive::Driver {
public:
    explicit Game(int width = 1920, int height = 1080, Window window = Window::WhenUsed)
        : Driver(FreshInstall(width, height), window) {
        Wait(1);
        ChallengeHandler::EnsureInstance().CompleteAllChallenges();
        UserData::AddCoins(1000000, false);
        UserData::SavePlayerProgress();
        OptionsPopup::LoadLevelData(LevelSelection::levelAmount);
        // Sets the reward's date to the current one. StillScreens moves the clock on by a day when
        // it wants the popup.
        DailyRewardHandler::SetCurrentDate();
        Wait(1);
    }

    void Open(const std::string& scene) {
        Scene::Load(scene);
        Wait(2);
    }

    void Press(std::string_view control) {
        // Popups may take a while to show their controls. The control is looked up again after the
        // wait, so that the tap goes to where it is then.
        WaitUntil([&] { return FindControl(control).has_value(); }, 5);
        Tap(FindControl(control).value().point);
    }

    void Race() {
        UserData::RestockAllHorseshoes();
        drive::OpenRace(*this, kRaceLevel);
    }

    // Replays the level until a race ends with a result of at least 3 and an empty board. The
    // empty board is also what FrameWork takes as the sign of the fireworks.
    void RaceUntilFireworks() {
        do Race();
        while (drive::RacePlayer(*this).PlayToEnd() < 3 || !Scene::Get("GameCore").Get<GameCore>().board.empty());
    }

    void ScrollTheMap() {
        const Vec2 size = Screen::windowSize();
        // Twenty drags of 0.6 s, all to the right: in a window of 1920x1080 from (480, 864) to
        // (1440, 864).
        for (int i = 0; i < 20; ++i) Drag(size * Vec2{0.25f, 0.8f}, size * Vec2{0.75f, 0.8f}, 0.6f);
    }

    void ChooseLevel(int level) {
        // The dot is brought to the centre first, so that Press finds it on the screen.
        LevelSelection::instance->CenterLevelDot(*LevelSelection::instance->GetLevelDotByID(level), false);
        Press("LevelDot" + std::to_string(level));
    }

    void OpenShop() {
        LevelSelection::instance->CoinShopButtonPressed();
        Wait(2);
    }

    void BuyTheLargestCoinPack() {
        GlobalStoreHandler::instance->Purchase("coins6");
        Press("acceptButton");
        // These seconds are part of the play, so the frames that follow the purchase are measured
        // too.
        Wait(4);
    }

    void DrawFrame() {
        window().Draw();
        window().Finish();
    }
};

// Everything but the rasterising, in the frames that count.
void ReportFrameWork(
    Game& game, const std::string& what, const Action& play,
    const std::function<bool()>& counts = [] { return true; }) {
    Samples work;
    std::size_t drawCalls = 0;
    // Uses the window once outside the timing, so that whatever its first use costs does not land
    // in the first frame measured.
    game.window();
    // The hook gets each step as an action and must run it itself. It composes the picture without
    // showing it, which yields the batches to count while leaving the rasteriser out.
    game.aroundStep = [&](const Action& step) {
        std::size_t batches = 0;
        const double time = Milliseconds([&] {
            step();
            batches = game.window().Compose().batches().size();
        });
        // Asked after the step, when the frame's state is known. Frames that do not count are
        // still stepped and composed.
        if (!counts()) return;
        work.Add(time);
        drawCalls = std::max(drawCalls, batches);
    };
    play();
    // The hook refers to the local samples and counters, so it must be gone before they are.
    game.aroundStep = {};
    Report("Own work in a frame, p99: " + what, work.Percentile(99), kFrameWorkLimit, " ms");
    Report("Most draw calls: " + what, double(drawCalls), kDrawCallLimit, "");
}

void FrameWork() {
    Game game;
    // The core is looked up anew for each frame because scenes come and go during the play. The
    // started flag rules out a board that is empty only because the race has not begun.
    const auto celebrating = [] {
        const GameCore* core = Scene::FindComponent<GameCore>();
        return core && core->raceHasStarted && core->board.empty();
    };
    ReportFrameWork(
        game, "fireworks", [&] { game.RaceUntilFireworks(); }, celebrating);
    // The order matters: the shop is opened through the map's LevelSelection, so the map has to be
    // loaded before it.
    game.Open(LevelSelection::mapSceneNames[0]);
    ReportFrameWork(game, "scrolling 180 dots", [&] { game.ScrollTheMap(); });
    game.OpenShop();
    ReportFrameWork(game, "230-coin purchase", [&] { game.BuyTheLargestCoinPack(); });
}

void WholeFrame() {
    // Taken in a separate process before the game exists, so that the two never share SDL's state.
    // The limit is twice this: 6 ms bare would allow 12 ms.
    const double bare = InOwnProcess([] { return BareFrameMilliseconds(1920, 1080); });
    Game game;
    const auto report = [&](const std::string& what, const Action& play) {
        Samples frames;
        // Unlike ReportFrameWork, this includes showing the picture and waiting until it is
        // finished.
        game.aroundStep = [&](const Action& step) {
            frames.Time([&] {
                step();
                game.window().Compose();
                game.window().Show();
                game.window().Finish();
            });
        };
        play();
        game.aroundStep = {};
        Report("Whole frame at 1920x1080, median: " + what, frames.Percentile(50), 2 * bare, " ms");
    };
    // Opened before the hook is set, so that only the 8 s of racing are timed and not the way
    // there.
    game.Race();
    report("race", [&] { game.Wait(8); });
    game.Open(LevelSelection::mapSceneNames[0]);
    report("scrolling the map", [&] { game.ScrollTheMap(); });
    game.OpenShop();
    report("shop", [&] { game.Wait(2); });
}

void Launch() {
    // The clock runs inside the child, so the cost of forking is left out. As the game is emplaced
    // there too, the parent's optional stays empty and each turn is a first launch.
    const auto time = [](const Action& start) { return InOwnProcess([&] { return Milliseconds(start); }); };
    std::optional<drive::Driver> game;  // outlives the timing, so that its shutdown is not counted
    // In turns, so that a machine that grows busier or quieter meanwhile weighs on both alike.
    Samples empty, title;
    for (int i = 0; i < 9; ++i) {
        empty.Add(time([] { ShowEmptyWindow(1280, 720); }));
        title.Add(time([&] {
            game.emplace(FreshInstall(1280, 720), drive::Driver::Window::First);
            game->Start();
            game->window().Draw();
            game->window().Finish();
        }));
    }
    // Each median is the fifth of nine times. An empty window that takes 100 ms would allow the
    // title 140 ms.
    Report("Launch to the title picture", title.Percentile(50), 1.4 * empty.Percentile(50), " ms");
}

void SceneChanges() {
    Game game(1280, 720);
    // Draws once beforehand, so that the window's first picture is not charged to the first scene
    // change.
    game.DrawFrame();
    // The Game scene is loaded by its name alone, so the level has to be chosen ahead of it.
    GameCore::levelID = kRaceLevel;
    for (const std::string& scene : {LevelSelection::mapSceneNames[0], std::string("Game"),
                                     LevelSelection::mapSceneNames[4], std::string("StartScreen")}) {
        Scene::Load(scene);
        const double work = Milliseconds([&] {
            game.Wait(2 * Time::kStep);
            game.DrawFrame();
        });
        Report("Scene change with its first picture: " + scene, work, kSceneChangeLimit, " ms");
        // Lets the new scene settle untimed, so that its opening seconds do not weigh on the next
        // change.
        game.Wait(2);
    }
}

void Save() {
    Game game;
    Samples saves;
    for (int i = 0; i < 200; ++i) {
        // Changes the profile outside the timing, so that each save has something new to write.
        UserData::AddCoins(1, false);
        saves.Time([&] {
            UserData::SavePlayerProgress();
            // Two steps are timed along with the save, since the row covers the upload as well.
            game.Wait(2 * Time::kStep);
        });
    }
    Report("A save with its upload, finished profile, median", saves.Percentile(50), 2, " ms");
}

void Memory() {
    constexpr int kRaces = 600, kFramesBetweenPictures = 30;
    Game game(1280, 720);
    // A picture every 30 frames brings what drawing needs into the memory figure without the cost
    // of rasterising every frame.
    game.aroundStep = [&](const Action& step) {
        step();
        if (Time::frameCount() % kFramesBetweenPictures == 0) game.DrawFrame();
    };
    // The entries build on each other and must be opened in this order: the shop lies over the
    // map, and the race first goes back out of the shop.
    const std::pair<std::string, Action> screens[] = {
        {"title", [&] { game.Open("StartScreen"); }},
        {"map", [&] { game.Open(LevelSelection::mapSceneNames[0]); }},
        {"shop", [&] { game.OpenShop(); }},
        {"race", [&] { game.Back(), game.Wait(1), game.Race(), game.Wait(6); }},
    };
    std::vector<double> first;
    for (const auto& [name, open] : screens) {
        open();
        Report("Memory (PSS) at 1280x720: " + name, first.emplace_back(PssMebibytes()), kMemoryLimit, " MiB");
    }
    // The hook is taken off for the long run, where each race is drawn once at its end, and put
    // back for the second round of readings.
    const auto drawing = std::exchange(game.aroundStep, {});
    for (int race = 1; race <= kRaces; ++race) {
        UserData::RestockAllHorseshoes();
        drive::OpenRace(game, race);
        drive::RacePlayer(game).PlayToEnd();
        game.Wait(1);
        game.DrawFrame();
    }
    game.aroundStep = drawing;
    // Opens the same screens in the same order, so that each reading meets its own first one. A
    // screen that took 100 MiB at first may take 105 now.
    for (std::size_t i = 0; i < std::size(screens); ++i) {
        screens[i].second();
        Report("Memory after 600 races: " + screens[i].first, PssMebibytes(), 1.05 * first[i], " MiB");
    }
}

// An X server of its own with no graphics card, where OpenGL is rasterised on the processor, as long as it lives.
class Display {
public:
    Display(int width, int height) {
        // Takes the first display number from 90 up that has no socket yet.
        for (number_ = 90; std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(number_)); ++number_) {
        }
        const std::string name = ":" + std::to_string(number_), screen = fmt::format("{}x{}x24", width, height);
        const char* arguments[] = {"Xvfb", name.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp", nullptr};
        if (posix_spawnp(&server_, "Xvfb", nullptr, nullptr, const_cast<char**>(arguments), environ) != 0)
            throw std::runtime_error("the still screens need Xvfb");
        // The socket appears once the server is ready to be reached. A hundred waits of 50 ms give
        // it about 5 s.
        for (int tries = 0; !std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(number_)); ++tries) {
            if (tries == 100) throw std::runtime_error("Xvfb did not start");
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        // Games forked from here on inherit the variable and open their windows on this server.
        setenv("DISPLAY", name.c_str(), 1);
    }
    ~Display() {
        kill(server_, SIGTERM);
        // Waits for the server to be gone, so that it is neither left as a zombie nor still
        // running when the next display starts.
        waitpid(server_, nullptr, 0);
    }

private:
    int number_ = 0;
    pid_t server_ = 0;
};

// The processor time of this process and all its threads, in seconds. The clock counts nanoseconds, where the
// kernel's accounts in /proc count hundredths of a second: a tenth of the five seconds measured.
double ProcessorSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// Leaves the screen alone in a real window for a while, stepping and drawing in real time as the game's own frame
// loop does, then measures the next five seconds.
double ShareOfACoreLeftAlone(Game& game) {
    constexpr double kSettleSeconds = 4, kSeconds = 5;
    using Timer = std::chrono::steady_clock;
    const auto step = std::chrono::nanoseconds(std::chrono::seconds(1)) / Time::kFramesPerSecond;
    Timer::time_point next = Timer::now();
    double start = 0;
    for (int frame = 0; frame < (kSettleSeconds + kSeconds) * Time::kFramesPerSecond; ++frame) {
        // Reads the clock at the first frame after the settling time, so that loading and opening
        // animations stay out of the share.
        if (frame == kSettleSeconds * Time::kFramesPerSecond) start = ProcessorSeconds();
        // The deadlines are counted from the start and not from the frame before, so one late
        // frame does not push back all that follow.
        std::this_thread::sleep_until(next += step);
        game.window().PollEvents();
        game.Step();
        game.window().Draw();
    }
    // A tenth of a second of processor time within the 5 s is a share of 2%, the limit of the race
    // screens. Several busy threads can bring it above 100%.
    return 100 * (ProcessorSeconds() - start) / kSeconds;
}

void StillScreens() {
    struct Still {
        std::string what;
        double limit;  // at 1280x720
        std::function<void(Game&)> open;
    };
    const auto map = [](int part) {
        // The part is captured by value because the returned opener outlives this call.
        return [part](Game& game) { game.Open(LevelSelection::mapSceneNames[std::size_t(part)]); };
    };
    const auto overMap = [](const std::function<void(Game&)>& open) {
        return [open](Game& game) {
            game.Open(LevelSelection::mapSceneNames[0]);
            open(game);
            game.Wait(2);
        };
    };
    const Still screens[] = {
        {"title", 40, [](Game& game) { game.Open("StartScreen"); }},
        {"map, part 1", 25, map(0)},
        {"map, part 3", 25, map(2)},
        {"bonus map", 25, map(4)},
        {"level popup over the map", 25, overMap([](Game& game) { game.ChooseLevel(kRaceLevel); })},
        {"shop over the map", 25, overMap([](Game& game) { game.OpenShop(); })},
        {"options over the map", 25, overMap([](Game& game) { game.Press("menuButton"); })},
        {"daily reward over the map", 25,
         [](Game& game) {
             // A day later the reward is due again. Going through the title loads the map afresh,
             // and the wait lasts until its popup is there.
             game.clock().Advance(TimeSpan::FromDays(1));
             game.Open("StartScreen");
             game.Open(LevelSelection::mapSceneNames[0]);
             game.WaitUntil([] { return Scene::Find("LoginRewardPopup") != nullptr; }, 5);
         }},
        {"race that waits for the player", 2,
         [](Game& game) {
             game.Race();
             drive::RacePlayer(game).WaitForTurn();
         }},
        {"paused race", 2,
         [](Game& game) {
             game.Race();
             drive::RacePlayer(game).WaitForTurn();
             game.Press("menuButton");
             game.Wait(2);
         }},
    };
    // The larger size has 2.25 times the pixels but only twice the limit: the title may take 40%
    // and then 80%.
    for (const auto& [width, height, times] : {std::tuple{1280, 720, 1}, std::tuple{1920, 1080, 2}}) {
        // Declared outside the loop over the screens, so the server outlasts every game that draws
        // on it.
        const Display display(width, height);
        for (const Still& still : screens) {
            const double share = InOwnProcess([&] {
                Game game(width, height, drive::Driver::Window::OnScreen);
                still.open(game);
                return ShareOfACoreLeftAlone(game);
            });
            Report(fmt::format("Left alone at {}x{}, share of a core: {}", width, height, still.what), share,
                   times * still.limit, "%");
        }
    }
}

// The measurements run in this order, whatever the order of the arguments.
constexpr std::pair<std::string_view, void (*)()> kMeasurements[] = {
    {"work", FrameWork}, {"frame", WholeFrame},   {"launch", Launch}, {"scenes", SceneChanges},
    {"save", Save},      {"still", StillScreens}, {"memory", Memory},
};

}  // namespace

int main(int argc, char** argv) try {
    const std::set<std::string_view> wanted(argv + 1, argv + argc);
    scratchFolder = std::filesystem::temp_directory_path() / "trotwell-bench-XXXXXX";
    // mkdtemp replaces the six X in place, so afterwards the string holds the real name of the
    // folder.
    if (!mkdtemp(scratchFolder.data())) throw std::runtime_error("cannot make " + scratchFolder);
    // Errors go to the error stream, which leaves standard output to the table.
    Log::SetSink([](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) fmt::print(stderr, "error: {}\n", line);
    });

    fmt::print("| what | measured | limit | met |\n|---|---|---|---|\n");
    for (const auto& measurement : kMeasurements) {
        if (!wanted.empty() && !wanted.contains(measurement.first)) continue;
        // The measurements print their own rows, and the 0.0 only satisfies InOwnProcess. This
        // parent opens no window itself, so graphics files mapped in a child for drawing count in
        // full in PssMebibytes.
        InOwnProcess([&] { return measurement.second(), 0.0; });
    }
    std::filesystem::remove_all(scratchFolder);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "trotwell-bench: {}\n", error.what());
    return 1;
}
