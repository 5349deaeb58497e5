// Measures the game's speed and memory against their limits, and prints the table of docs/performance.md.
// Arguments pick measurements by name; see kMeasurements.

#include <filesystem>
#include <set>

#include <fmt/core.h>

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
constexpr double kFrameWorkLimit = 1, kDrawCallLimit = 50, kSceneChangeLimit = 100, kMemoryLimit = 140;

std::string scratchFolder;

app::Options FreshInstall(int width, int height) {
    std::filesystem::remove_all(scratchFolder + "/data");
    return {.dataDir = scratchFolder + "/data", .width = width, .height = height};
}

// The game with a finished profile, on its title screen.
class Game : public drive::Driver {
public:
    explicit Game(int width = 1920, int height = 1080) : Driver(FreshInstall(width, height)) {
        Wait(1);
        ChallengeHandler::EnsureInstance().CompleteAllChallenges();
        UserData::AddCoins(1000000, false);
        UserData::SavePlayerProgress();
        OptionsPopup::LoadLevelData(LevelSelection::levelAmount);
        DailyRewardHandler::SetCurrentDate();
        Wait(1);
    }

    void Open(const std::string& scene) {
        Scene::Load(scene);
        Wait(2);
    }

    void Press(std::string_view control) {
        WaitUntil([&] { return FindControl(control).has_value(); }, 5);
        Tap(FindControl(control).value().point);
    }

    void Race() {
        UserData::RestockAllHorseshoes();
        drive::OpenRace(*this, kRaceLevel);
    }

    void RaceUntilFireworks() {
        do Race();
        while (drive::RacePlayer(*this).PlayToEnd() < 3 || !Scene::Get("GameCore").Get<GameCore>().board.empty());
    }

    void ScrollTheMap() {
        const Vec2 size = Screen::windowSize();
        for (int i = 0; i < 20; ++i) Drag(size * Vec2{0.25f, 0.8f}, size * Vec2{0.75f, 0.8f}, 0.6f);
    }

    void OpenShop() {
        LevelSelection::instance->CoinShopButtonPressed();
        Wait(2);
    }

    void BuyTheLargestCoinPack() {
        GlobalStoreHandler::instance->Purchase("coins6");
        Press("acceptButton");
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
    game.window();
    game.aroundStep = [&](const Action& step) {
        std::size_t batches = 0;
        const double time = Milliseconds([&] {
            step();
            batches = game.window().Compose().batches().size();
        });
        if (!counts()) return;
        work.Add(time);
        drawCalls = std::max(drawCalls, batches);
    };
    play();
    game.aroundStep = {};
    Report("Own work in a frame, p99: " + what, work.Percentile(99), kFrameWorkLimit, " ms");
    Report("Most draw calls: " + what, double(drawCalls), kDrawCallLimit, "");
}

void FrameWork() {
    Game game;
    const auto celebrating = [] {
        const GameCore* core = Scene::FindComponent<GameCore>();
        return core && core->raceHasStarted && core->board.empty();
    };
    ReportFrameWork(
        game, "fireworks", [&] { game.RaceUntilFireworks(); }, celebrating);
    game.Open(LevelSelection::mapSceneNames[0]);
    ReportFrameWork(game, "scrolling 180 dots", [&] { game.ScrollTheMap(); });
    game.OpenShop();
    ReportFrameWork(game, "230-coin purchase", [&] { game.BuyTheLargestCoinPack(); });
}

void WholeFrame() {
    const double bare = InOwnProcess([] { return BareFrameMilliseconds(1920, 1080); });
    Game game;
    const auto report = [&](const std::string& what, const Action& play) {
        Samples frames;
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
    game.Race();
    report("race", [&] { game.Wait(8); });
    game.Open(LevelSelection::mapSceneNames[0]);
    report("scrolling the map", [&] { game.ScrollTheMap(); });
    game.OpenShop();
    report("shop", [&] { game.Wait(2); });
}

void Launch() {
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
    Report("Launch to the title picture", title.Percentile(50), 1.4 * empty.Percentile(50), " ms");
}

void SceneChanges() {
    Game game(1280, 720);
    game.DrawFrame();
    GameCore::levelID = kRaceLevel;
    for (const std::string& scene : {LevelSelection::mapSceneNames[0], std::string("Game"),
                                     LevelSelection::mapSceneNames[4], std::string("StartScreen")}) {
        Scene::Load(scene);
        const double work = Milliseconds([&] {
            game.Wait(2 * Time::kStep);
            game.DrawFrame();
        });
        Report("Scene change with its first picture: " + scene, work, kSceneChangeLimit, " ms");
        game.Wait(2);
    }
}

void Save() {
    Game game;
    Samples saves;
    for (int i = 0; i < 200; ++i) {
        UserData::AddCoins(1, false);
        saves.Time([&] {
            UserData::SavePlayerProgress();
            game.Wait(2 * Time::kStep);
        });
    }
    Report("A save with its upload, finished profile, median", saves.Percentile(50), 2, " ms");
}

void Memory() {
    constexpr int kRaces = 600, kFramesBetweenPictures = 30;
    Game game(1280, 720);
    game.aroundStep = [&](const Action& step) {
        step();
        if (Time::frameCount() % kFramesBetweenPictures == 0) game.DrawFrame();
    };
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
    const auto drawing = std::exchange(game.aroundStep, {});
    for (int race = 1; race <= kRaces; ++race) {
        UserData::RestockAllHorseshoes();
        drive::OpenRace(game, race);
        drive::RacePlayer(game).PlayToEnd();
        game.Wait(1);
        game.DrawFrame();
    }
    game.aroundStep = drawing;
    for (std::size_t i = 0; i < std::size(screens); ++i) {
        screens[i].second();
        Report("Memory after 600 races: " + screens[i].first, PssMebibytes(), 1.05 * first[i], " MiB");
    }
}

void StillScreen() {
    constexpr int kSeconds = 10;
    Game game(1280, 720);
    game.Race();
    drive::RacePlayer(game).WaitForTurn();
    game.Wait(10);
    game.DrawFrame();
    const std::clock_t start = std::clock();
    for (int frame = 0; frame < kSeconds * Time::kFramesPerSecond; ++frame) {
        game.Step();
        if (game.window().Draw()) game.window().Finish();
    }
    Report("A race that waits for the player, share of a core",
           100.0 * double(std::clock() - start) / CLOCKS_PER_SEC / kSeconds, 3, "%");
}

constexpr std::pair<std::string_view, void (*)()> kMeasurements[] = {
    {"work", FrameWork}, {"frame", WholeFrame},  {"launch", Launch}, {"scenes", SceneChanges},
    {"save", Save},      {"still", StillScreen}, {"memory", Memory},
};

}  // namespace

int main(int argc, char** argv) try {
    const std::set<std::string_view> wanted(argv + 1, argv + argc);
    scratchFolder = std::filesystem::temp_directory_path() / "trotwell-bench-XXXXXX";
    if (!mkdtemp(scratchFolder.data())) throw std::runtime_error("cannot make " + scratchFolder);
    Log::SetSink([](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) fmt::print(stderr, "error: {}\n", line);
    });

    fmt::print("| what | measured | limit | met |\n|---|---|---|---|\n");
    for (const auto& measurement : kMeasurements) {
        if (!wanted.empty() && !wanted.contains(measurement.first)) continue;
        InOwnProcess([&] { return measurement.second(), 0.0; });
    }
    std::filesystem::remove_all(scratchFolder);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "trotwell-bench: {}\n", error.what());
    return 1;
}
