/*
 * Puts the game through sudden kills and damaged files, and checks what a restart makes of them.
 * Each driver lives in a child process made by InOwnProcess, while the parent picks the seeds,
 * does the killing and counts the failures. RunKills shares a Witness with its children: the
 * playing child notes each finished frame there, and the next child compares the disk with it.
 * RunDamage prepares one sound install, and for each case copies it, damages the copy and plays
 * from it.
 */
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
#include "profile/PlayerPrefsKeys.h"
#include "profile/ProgressText.h"
#include "profile/UserData.h"

namespace bot {
namespace {

namespace fs = std::filesystem;

constexpr int kStartLevel = 37;
// The frame counter is kept in the settings themselves, so it reaches the disk together with the
// other changes of its frame.
constexpr std::string_view kFrameKey = "BotFrame";

// The stored state of the last two frames, in memory that outlives the killed process.
struct Witness {
    // Written by the child and polled by the parent, hence atomic. It is set after the
    // fingerprint, so a frame counted here has its fingerprint in place.
    std::atomic<int> finishedFrame;
    // Frame 7 uses slot 1 and frame 8 slot 0. A kill while the fingerprint of 8 is being written
    // leaves that of 7 whole.
    std::array<std::size_t, 2> fingerprints;  // by frame, in turn
};

// Joins all settings as key=value; and hashes the text. Two processes can compare results as long
// as Settings::All() lists the keys in the same order in both. The frame counter is part of it.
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
        // The number is set before the step, because the step commits the settings. Set
        // afterwards, it would reach the disk a frame late.
        const int frame = Settings::GetInt(kFrameKey) + 1;
        Settings::SetInt(kFrameKey, frame);
        AuditFrame(step);
        witness.fingerprints.at(frame % 2) = Fingerprint();
        witness.finishedFrame = frame;
    };
    Chance chance(*options.seed);
    // There is no way out but a kill or an exception. The exception gives the child exit code 1,
    // and InOwnProcess reports it to the parent.
    while (true) {
        RandomInput(driver, chance);
        RequireSound();
    }
}

void RequireLastFrame(const app::Options& options, const Witness& witness) {
    drive::Driver driver(options);
    // Read before ReachTheMap runs, since the frames played there may store changes of their own.
    const int stored = Settings::GetInt(kFrameKey), finished = witness.finishedFrame;
    // One more when the kill fell between a commit and its witness.
    if (stored != finished && stored != finished + 1)
        throw std::runtime_error(fmt::format("Frame {} was finished, but the disk holds frame {}", finished, stored));
    // Frame 121 in that example may have no fingerprint yet, so the contents are compared only
    // when both numbers agree.
    if (stored == finished && Fingerprint() != witness.fingerprints.at(stored % 2))
        throw std::runtime_error("The disk differs from the last finished frame");
    Pilot(driver).ReachTheMap();
    RequireSound();
}

// One time in three the bytes are cut to a random length, from nothing to all of them. Otherwise 1
// to 200 randomly chosen bytes are overwritten. Empty input stays empty.
std::string Garbled(std::string bytes, Chance& chance) {
    if (chance.Below(3) == 0) return bytes.substr(0, chance.Below(bytes.size() + 1));
    for (int flips = 1 + chance.Below(200); flips > 0 && !bytes.empty(); --flips)
        bytes.at(chance.Below(bytes.size())) = char(chance.Below(256));
    return bytes;
}

// Still well-formed JSON, as a rule.
std::string WithAbsurdNumbers(std::string text, Chance& chance) {
    constexpr std::array kAbsurd{"0", "-1", "99999", "1e30", "-2147483649", "null", "[]"};
    constexpr const char* kInNumbers = "-.0123456789";
    for (int changes = 1 + chance.Below(3); changes > 0; --changes) {
        // Looks from a random place for the next digit. If none follows, this change is dropped.
        const std::size_t digit = text.find_first_of("0123456789", chance.Below(text.size()));
        if (digit == std::string::npos) continue;
        // Widens the hit to the whole number: a hit on the 2 of -12.5 replaces all five
        // characters. At the start of the text, npos + 1 wraps to 0, and at its end replace()
        // clamps the length.
        const std::size_t start = text.find_last_not_of(kInNumbers, digit) + 1;
        text.replace(start, text.find_first_not_of(kInNumbers, digit) - start,
                     kAbsurd.at(chance.Below(kAbsurd.size())));
    }
    return text;
}

// The function passed as garble decides the kind of damage. A file that cannot be read makes
// value() throw, which fails the case.
void GarbleFile(const fs::path& file, Chance& chance, std::string (*garble)(std::string, Chance&) = Garbled) {
    const std::string bytes = garble(engine::ReadFile(file).value(), chance);
    fs::remove(file);
    std::ofstream(file, std::ios::binary) << bytes;
}

// Leaves the file sound, and a few values in it absurd.
void GarbleValues(const fs::path& file, const std::string& table, Chance& chance) {
    using Value = engine::Database::Value;
    // The values are chosen without regard to the type of the row, so a number can land where a
    // text was stored, and the other way round.
    const std::array<Value, 9> absurd{
        std::int64_t(-1),  std::int64_t(2147483647), std::int64_t(-2147483647), std::int64_t(613), 1e30, "",
        "nonsense;1:x;;:", "1:9;1:9;99999:3;-4:2",   "12/31/9999 11:59:59 PM"};
    engine::Database database(file);
    // The rows are read once. If a row is picked twice, the second change starts again from its
    // first text and replaces the earlier one.
    const auto rows = database.Execute("SELECT rowid, value FROM " + table);
    for (int changes = 1 + chance.Below(12); changes > 0; --changes) {
        const engine::Database::Row& row = rows.at(chance.Below(rows.size()));
        const auto* text = std::get_if<std::string>(&row.at(1));
        // A text has an even chance of being garbled or replaced by an absurd value. Any other
        // type is replaced.
        const Value value =
            text && chance.Below(2) == 0 ? Garbled(*text, chance) : absurd.at(chance.Below(absurd.size()));
        database.Execute("UPDATE " + table + " SET value = ? WHERE rowid = ?", {value, row.at(0)});
    }
}

// The built content, linked, with a damaged copy of one level.
void UseContentWithADamagedLevel(const fs::path& copy, Chance& chance) {
    fs::create_directory(copy);
    // Only the levels are truly copied. The other parts are links to the built content, so damage
    // written through them would hit the original.
    for (const fs::path& part : fs::directory_iterator(engine::Content::root())) {
        part.filename() == "levels" ? fs::copy(part, copy / "levels", fs::copy_options::recursive)
                                    : fs::create_symlink(part, copy / part.filename());
    }
    // This is the file of level 2, which RunDamaged then plays.
    GarbleFile(copy / "levels/main/002.json", chance, chance.Below(2) == 0 ? Garbled : WithAbsurdNumbers);
    // The root changes for the whole process. The case runs in a child, so the next one starts
    // again from the built content.
    engine::Content::SetRoot(copy);
}

enum class Damage { SaveBytes, SaveValues, CloudBytes, CloudValues, Level };
// Must equal the number of enumerators, because RunDamage casts number % kKindsOfDamage to Damage.
// Case 7 gives 2, which is CloudBytes.
constexpr int kKindsOfDamage = 5;

void Inflict(Damage damage, const fs::path& folder, Chance& chance) {
    const fs::path save = folder / "settings.db", cloud = folder / "cloud/cloud.db";
    switch (damage) {
        case Damage::SaveBytes: return GarbleFile(save, chance);
        case Damage::SaveValues: return GarbleValues(save, "settings", chance);
        case Damage::CloudBytes: return GarbleFile(cloud, chance);
        case Damage::CloudValues:
            fs::remove(save);  // so that the records are read
            return GarbleValues(cloud, "records", chance);
        case Damage::Level: return UseContentWithADamagedLevel(folder / "content", chance);
    }
}

void RunDamaged(const fs::path& folder, Damage damage, std::uint64_t seed) {
    // Taken before the driver starts, as the game may replace the save while it starts. If it sets
    // a damaged copy aside, that copy must match these bytes.
    const std::optional<std::string> save = engine::ReadFile(folder / "settings.db");
    drive::Driver driver({.dataDir = folder, .seed = seed});
    if (const auto kept = engine::ReadFile(folder / "settings.db.damaged"); kept && kept != save)
        throw std::runtime_error("The damaged save was changed");
    // Whatever stars can still be read at the start must be found in the loaded profile later. If
    // nothing is readable, the loop below has nothing to check.
    const auto readable = ProgressText::ReadStars(PlayerPrefsKeys::StarsForEachModule);

    const auto offersTheCloudSave = [&] { return driver.FindControl("cloudSaveButton").has_value(); };
    // This has to come before ReachTheMap: the pilot's list of ways out holds localSaveButton but
    // not cloudSaveButton, so it would turn the cloud's records down. The button is looked up
    // again after the wait, in case it has moved.
    if (damage == Damage::CloudValues && driver.WaitUntil(offersTheCloudSave, 5)) {
        driver.Wait(1);
        driver.Tap(driver.FindControl("cloudSaveButton").value().point);
    }
    Pilot pilot(driver);
    pilot.ReachTheMap();
    for (const auto& [levelID, stars] : readable) {
        if (!UserData::starsInModules.contains(levelID)) throw std::runtime_error("Readable progress was lost");
    }
    pilot.Play(damage == Damage::Level ? 2 : 1);
    // A bad level is a fault of the content, and so is logged as an error.
    if (damage != Damage::Level) RequireSound();
}

}  // namespace

void RunKills(const std::string& folder, std::uint64_t seed, int kills) {
    // Shared anonymous memory stays common to parent and children across fork, so what a child
    // wrote is still there after its death.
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
        // Seed 3 plays its third kill with 3002. The seeds of two runs stay apart as long as there
        // are no more than 1000 kills.
        options.seed = seed * 1000 + kill;
        options.now = options.now->AddDays(1);
        // The run gets 2 to 6001 more frames. With 100 finished and a draw of 50, it is killed
        // once frame 152 is finished.
        const int lastFrame = witness.finishedFrame + 2 + chance.Below(6000);
        InOwnProcess([&] { PlayUntilKilled(options, witness); },
                     [&](int process) {
                         // WNOWAIT leaves an ended child unreaped, so its process number stays
                         // taken and InOwnProcess can still collect its status. With WNOHANG,
                         // si_pid stays 0 while the child runs. A child that failed by itself ends
                         // the loop early, and the signal no longer changes its status.
                         siginfo_t ended{};
                         while (witness.finishedFrame < lastFrame &&
                                waitid(P_PID, process, &ended, WEXITED | WNOHANG | WNOWAIT) == 0 && ended.si_pid == 0)
                             usleep(500);
                         ::kill(process, SIGKILL);
                     });
        // A fresh process holds nothing in memory from the killed one, so it sees what the disk
        // holds.
        InOwnProcess([&] { RequireLastFrame(options, witness); });
    }
    fmt::print("Seed {}: {} kills survived\n", seed, kills);
}

void RunDamage(const std::string& folder, std::uint64_t seed, int cases) {
    const fs::path sound = fs::path(folder) / "sound", damaged = fs::path(folder) / "damaged";
    InOwnProcess([&] {
        drive::Driver driver({.dataDir = sound, .seed = seed});
        SkipTo(driver, kStartLevel);
        Pilot(driver).Play(kStartLevel);
    });
    int failures = 0;
    for (int number = 0; number < cases; ++number) {
        fs::remove_all(damaged);
        fs::copy(sound, damaged, fs::copy_options::recursive);
        // The seed depends on the case number alone, so a case draws the same damage whatever
        // happened in those before it.
        Chance chance(seed * 100000 + number);
        try {
            InOwnProcess([&] {
                const auto damage = Damage(number % kKindsOfDamage);
                Inflict(damage, damaged, chance);
                RunDamaged(damaged, damage, seed);
            });
        } catch (const std::exception& error) {
            fmt::print(stderr, "Case {}: {}\n", number, error.what());
            // The folder is moved aside with the damage in it, and the remaining cases still run.
            // The failures are thrown as one count at the end.
            fs::rename(damaged, fs::path(folder) / fmt::format("case-{}", number));
            ++failures;
        }
    }
    if (failures > 0) throw std::runtime_error(fmt::format("{} of {} damaged installs failed", failures, cases));
    fmt::print("Seed {}: {} damaged installs started\n", seed, cases);
}

}  // namespace bot
