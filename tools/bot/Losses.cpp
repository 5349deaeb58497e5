#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>

#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bot/Audit.h"
#include "bot/Proofs.h"
#include "bot/Run.h"
#include "engine/base/Content.h"
#include "engine/settings/Database.h"
#include "engine/settings/Settings.h"

namespace bot {
namespace {

namespace fs = std::filesystem;

constexpr int kStartLevel = 37;
constexpr std::string_view kFrameKey = "BotFrame";

// The stored state of the last two frames, in memory that outlives the killed process.
struct Witness {
    std::atomic<int> finishedFrame;
    std::array<std::size_t, 2> fingerprints;  // by frame, in turn
};

std::size_t Fingerprint() {
    std::string all;
    for (const auto& [key, value] : Settings::All())
        std::visit([&, &key = key](const auto& held) { all += fmt::format("{}={};", key, held); }, value);
    return std::hash<std::string>()(all);
}

void PlayUntilKilled(const app::Options& options, Witness& witness) {
    drive::Driver driver(options);
    // Every frame numbers itself, so the restart can tell which one the disk holds.
    driver.aroundStep = [&](const Action& step) {
        const int frame = Settings::GetInt(kFrameKey) + 1;
        Settings::SetInt(kFrameKey, frame);
        AuditFrame(step);
        witness.fingerprints.at(frame % 2) = Fingerprint();
        witness.finishedFrame = frame;
    };
    Chance chance(*options.seed);
    while (true) {
        RandomInput(driver, chance);
        RequireSound();
    }
}

void RequireLastFrame(const app::Options& options, const Witness& witness) {
    drive::Driver driver(options);
    const int stored = Settings::GetInt(kFrameKey), finished = witness.finishedFrame;
    // One more when the kill fell between a commit and its witness.
    if (stored != finished && stored != finished + 1)
        throw std::runtime_error(fmt::format("Frame {} was finished, but the disk holds frame {}", finished, stored));
    if (stored == finished && Fingerprint() != witness.fingerprints.at(stored % 2))
        throw std::runtime_error("The disk differs from the last finished frame");
    Pilot(driver).ReachTheMap();
    RequireSound();
}

std::string Garbled(std::string bytes, Chance& chance) {
    if (chance.Below(3) == 0) return bytes.substr(0, chance.Below(bytes.size() + 1));
    for (int flips = 1 + chance.Below(200); flips > 0 && !bytes.empty(); --flips)
        bytes.at(chance.Below(bytes.size())) = char(chance.Below(256));
    return bytes;
}

void GarbleFile(const fs::path& file, Chance& chance) {
    const std::string bytes = Garbled(engine::ReadFile(file).value(), chance);
    fs::remove(file);
    std::ofstream(file, std::ios::binary) << bytes;
}

// Leaves the file sound, and a few values in it absurd.
void GarbleValues(const fs::path& file, const std::string& table, Chance& chance) {
    using Value = engine::Database::Value;
    const std::array<Value, 9> absurd{
        std::int64_t(-1),  std::int64_t(2147483647), std::int64_t(-2147483647), std::int64_t(613), 1e30, "",
        "nonsense;1:x;;:", "1:9;1:9;99999:3;-4:2",   "12/31/9999 11:59:59 PM"};
    engine::Database database(file);
    const auto rows = database.Execute("SELECT rowid, value FROM " + table);
    for (int changes = 1 + chance.Below(12); changes > 0; --changes) {
        const engine::Database::Row& row = rows.at(chance.Below(rows.size()));
        const auto* text = std::get_if<std::string>(&row.at(1));
        const Value value =
            text && chance.Below(2) == 0 ? Garbled(*text, chance) : absurd.at(chance.Below(absurd.size()));
        database.Execute("UPDATE " + table + " SET value = ? WHERE rowid = ?", {value, row.at(0)});
    }
}

// The built content, linked, with a damaged copy of one level.
void UseContentWithADamagedLevel(const fs::path& copy, Chance& chance) {
    fs::create_directory(copy);
    for (const fs::path& part : fs::directory_iterator(engine::Content::root())) {
        part.filename() == "levels" ? fs::copy(part, copy / "levels", fs::copy_options::recursive)
                                    : fs::create_symlink(part, copy / part.filename());
    }
    GarbleFile(copy / "levels/main/002.json", chance);
    engine::Content::SetRoot(copy);
}

void RunDamaged(const fs::path& folder, int kind, Chance& chance, std::uint64_t seed) {
    const fs::path save = folder / "settings.db", cloud = folder / "cloud/cloud.db";
    if (kind == 0) GarbleFile(save, chance);
    if (kind == 1) GarbleValues(save, "settings", chance);
    if (kind == 2) GarbleFile(cloud, chance);
    if (kind == 3) {
        GarbleValues(cloud, "records", chance);
        fs::remove(save);
    }
    if (kind == 4) UseContentWithADamagedLevel(folder / "content", chance);
    const std::optional<std::string> damagedSave = engine::ReadFile(save);

    drive::Driver driver({.dataDir = folder, .seed = seed});
    if (const auto kept = engine::ReadFile(save.string() + ".damaged"); kept && kept != damagedSave)
        throw std::runtime_error("The damaged save was changed");
    Pilot pilot(driver);
    if (kind == 3 && driver.WaitUntil([&] { return driver.FindControl("cloudSaveButton").has_value(); }, 5)) {
        driver.Wait(1);
        driver.Tap(driver.FindControl("cloudSaveButton").value().point);
    }
    pilot.ReachTheMap();
    if (kind == 4) {
        pilot.Play(2);
    } else if (Log::errorCount() > 0) {
        throw std::runtime_error("An error was logged");
    }
}

}  // namespace

void RunKills(const std::string& folder, std::uint64_t seed, int kills) {
    void* shared = mmap(nullptr, sizeof(Witness), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) throw std::runtime_error("cannot share memory");
    Witness& witness = *new (shared) Witness{};
    app::Options options{.dataDir = folder, .seed = seed, .now = DateTime::From(2026, 3, 2, 10)};
    InOwnProcess([&] {
        drive::Driver driver(options);
        SkipTo(driver, kStartLevel);
    });

    Chance chance(seed);
    for (int kill = 0; kill < kills; ++kill) {
        options.seed = seed * 1000 + kill;
        options.now = options.now->AddDays(1);
        const int lastFrame = witness.finishedFrame + 2 + chance.Below(6000);
        InOwnProcess([&] { PlayUntilKilled(options, witness); },
                     [&](int process) {
                         siginfo_t ended{};
                         while (witness.finishedFrame < lastFrame &&
                                waitid(P_PID, process, &ended, WEXITED | WNOHANG | WNOWAIT) == 0 && ended.si_pid == 0)
                             usleep(500);
                         ::kill(process, SIGKILL);
                     });
        InOwnProcess([&] { RequireLastFrame(options, witness); });
    }
    fmt::print("Seed {}: {} kills survived\n", seed, kills);
}

void RunDamage(const std::string& folder, std::uint64_t seed, int cases) {
    constexpr int kKinds = 5;
    const fs::path sound = fs::path(folder) / "sound", damaged = fs::path(folder) / "damaged";
    InOwnProcess([&] {
        drive::Driver driver({.dataDir = sound, .seed = seed});
        SkipTo(driver, kStartLevel);
        Pilot(driver).Play(kStartLevel);
    });
    for (int number = 0; number < cases; ++number) {
        fs::remove_all(damaged);
        fs::copy(sound, damaged, fs::copy_options::recursive);
        Chance chance(seed * 100000 + number);
        try {
            InOwnProcess([&] { RunDamaged(damaged, number % kKinds, chance, seed); });
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("Case {}: {}", number, error.what()));
        }
    }
    fmt::print("Seed {}: {} damaged installs started\n", seed, cases);
}

}  // namespace bot
