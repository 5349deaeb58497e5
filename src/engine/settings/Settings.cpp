/*
 * Serves reads and writes from a map in memory and copies changes to a SQLite table. Changing a
 * value records its key in changedKeys; Commit writes the recorded keys in one transaction and
 * clears them when it succeeds. Claim locks the folder, Open loads the file, and Close tries a
 * last save before releasing both. After a failed commit the connection is dropped, and a later
 * one reconnects, first setting a damaged file aside.
 */
#include "engine/settings/Settings.h"

#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <set>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/base/Log.h"
#include "engine/settings/Database.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

constexpr double kRetrySeconds = 2;

std::map<std::string, Settings::Value, std::less<>> values;
std::set<std::string, std::less<>> changedKeys;

std::string filePath;  // empty while the store lives in memory only
std::unique_ptr<Database> database;
int folderLock = -1;
std::string claimedFolder;          // locked, and the store not yet opened in it
std::optional<double> retryTime;    // set while commits are failing
std::optional<std::string> damage;  // what is wrong with the file, until it has been set aside

Database::Value ToColumn(const Settings::Value& value) {
    if (const int* integer = std::get_if<int>(&value)) return std::int64_t(*integer);
    if (const float* real = std::get_if<float>(&value)) return double(*real);
    return std::get<std::string>(value);
}

std::optional<Settings::Value> FromColumn(const Database::Value& column) {
    if (const auto* integer = std::get_if<std::int64_t>(&column)) {
        // A number that does not fit, such as 3000000000 for a 32-bit int, yields nothing;
        // ReadRows then skips the row and leaves it in the file.
        if (std::in_range<int>(*integer)) return int(*integer);
    } else if (const auto* real = std::get_if<double>(&column)) {
        if (std::abs(*real) <= std::numeric_limits<float>::max()) return float(*real);
    } else if (const auto* text = std::get_if<std::string>(&column)) {
        return *text;
    }
    return std::nullopt;
}

void Connect() {
    auto connection = std::make_unique<Database>(filePath);
    connection->Execute("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value)");
    // Set last, so that a failure above leaves database null and the next commit connects again.
    database = std::move(connection);
}

void ReadRows(Database& source) {
    for (const Database::Row& row : source.Execute("SELECT key, value FROM settings")) {
        const auto* key = std::get_if<std::string>(&row.at(0));
        const auto value = FromColumn(row.at(1));
        // emplace leaves alone a key that is already in memory, so a value set between Claim and
        // Open wins over the stored one.
        if (key && value) values.emplace(*key, *value);
    }
}

void Load() {
    Connect();
    ReadRows(*database);
    // Runs after the rows are read, so that what was readable is in memory when the file is set
    // aside.
    if (database->Execute("PRAGMA integrity_check(1)") != std::vector<Database::Row>{{"ok"}}) {
        throw DatabaseError("the integrity check failed", true);
    }
}

// Whatever could be read goes into a new file with the next commit.
void SetDamagedFileAside() {
    // Comes first: if the rename throws, damage stays set and a later commit tries again.
    const std::string name = Database::SetAside(filePath);
    Log::Warning("The settings file is damaged (" + *std::exchange(damage, std::nullopt) + "); it was kept as " + name);
    for (const auto& [key, value] : values) changedKeys.insert(key);
}

// The folder is read-only or full: the save can still be read, as long as nothing is written beside it.
void LoadWithoutWriting(const std::string& reason) try {
    if (std::filesystem::exists(filePath)) {
        Database source(filePath, Database::Access::ReadOnly);
        // A first start on a full disk leaves a file with no table in it.
        if (!source.Execute("SELECT 1 FROM sqlite_master").empty()) ReadRows(source);
    }
    Log::Warning("The settings cannot be written for now: " + reason);
} catch (const DatabaseError& error) {
    // A new game would later be saved over a file that may be sound.
    if (!error.damaged) throw std::runtime_error("cannot read the saved game, " + filePath + ": " + reason);
    damage = error.what();
}

void LockFolder(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // A folder that could not be created shows up here. The lock lasts as long as this descriptor,
    // and O_CLOEXEC keeps programs started by exec from inheriting it.
    folderLock = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderLock < 0) throw std::runtime_error("cannot use " + folder + " as the data folder");
    if (flock(folderLock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(std::exchange(folderLock, -1));
        throw std::runtime_error("another copy of the game is already using " + folder);
    }
}

void WriteChanges() {
    // The damaged file has to be out of the way before Connect, which then creates a new one under
    // its name.
    if (damage) SetDamagedFileAside();
    if (!database) Connect();
    database->Transaction([] {
        for (const std::string& key : changedKeys) {
            if (const auto found = values.find(key); found != values.end()) {
                database->Execute("INSERT OR REPLACE INTO settings VALUES (?, ?)", {key, ToColumn(found->second)});
            } else {
                database->Execute("DELETE FROM settings WHERE key = ?", {key});
            }
        }
    });
    // Not reached when the transaction throws, so the keys remain for the next try.
    changedKeys.clear();
}

template <class T>
const T* Find(std::string_view key) {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

}  // namespace

void Settings::Claim(const std::string& folder) {
    // Lets Open follow Claim on the same folder without giving up the lock or the values set
    // since.
    if (folderLock >= 0 && claimedFolder == folder) return;
    Close();
    LockFolder(folder);
    claimedFolder = folder;
}

void Settings::Open(const std::string& folder) {
    Claim(folder);
    // From here on the folder counts as opened, so another Claim or Open of it goes through Close
    // first.
    claimedFolder.clear();
    filePath = folder + "/settings.db";
    try {
        Load();
    } catch (const DatabaseError& error) {
        database.reset();
        if (error.damaged) {
            damage = error.what();
        } else {
            LoadWithoutWriting(error.what());
        }
    }
    try {
        if (damage) SetDamagedFileAside();
    } catch (const DatabaseError& error) {
        // Not fatal: damage is still set, so WriteChanges tries the rename again.
        Log::Warning("The settings file is damaged, and nothing is saved for now: " + std::string(error.what()));
    }
}

void Settings::Close() {
    // The first try may only find out that the file is damaged.
    for (int tries = 0; tries < 2; ++tries) {
        // Zero ends the wait but keeps retryTime set, so Commit still knows it is in a run of
        // failures and does not repeat the warning.
        if (retryTime) retryTime = 0;
        Commit();
    }
    database.reset();
    // Released after the database is closed, so that another process does not get in while it is
    // open here.
    if (folderLock >= 0) close(std::exchange(folderLock, -1));
    claimedFolder.clear();
    filePath.clear();
    values.clear();
    changedKeys.clear();
    retryTime.reset();
    damage.reset();
}

int Settings::GetInt(std::string_view key, int fallback) {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float Settings::GetFloat(std::string_view key, float fallback) {
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

std::optional<Settings::Value> Settings::Get(std::string_view key) {
    const auto found = values.find(key);
    return found == values.end() ? std::nullopt : std::optional(found->second);
}

bool Settings::HasKey(std::string_view key) {
    return values.contains(key);
}

std::vector<std::pair<std::string, Settings::Value>> Settings::All() {
    return {values.begin(), values.end()};
}

void Settings::SetInt(std::string_view key, int value) {
    Set(key, value);
}
void Settings::SetFloat(std::string_view key, float value) {
    Set(key, value);
}
void Settings::SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

void Settings::Set(std::string_view key, Value value) {
    // The held type counts as well: 1 stored as an int differs from 1.0f, so it is replaced and
    // recorded.
    if (const auto found = values.find(key); found != values.end() && found->second == value) return;
    values.insert_or_assign(std::string(key), std::move(value));
    changedKeys.emplace(key);
}

void Settings::DeleteKey(std::string_view key) {
    if (values.erase(std::string(key)) > 0) changedKeys.emplace(key);
}

void Settings::DeleteAll() {
    for (const auto& [key, value] : values) changedKeys.insert(key);
    values.clear();
}

void Settings::Commit() {
    // Changes made before the store is opened stay recorded, as there is no path yet. After a
    // failure at 10 s, calls do nothing until 12 s.
    if (changedKeys.empty() || filePath.empty() || (retryTime && Time::unscaledTime() < *retryTime)) return;
    try {
        WriteChanges();
        if (std::exchange(retryTime, std::nullopt)) Log::Info("The settings are being saved again");
    } catch (const DatabaseError& error) {
        // Warns once per run of failures, since retryTime is set from the first one on.
        if (!retryTime)
            Log::Warning("The settings could not be saved, and will be tried again: " + std::string(error.what()));
        retryTime = Time::unscaledTime() + kRetrySeconds;
        // The next try opens the file afresh, and SetAside needs it closed.
        database.reset();
        if (error.damaged) damage = error.what();
    }
}

}  // namespace engine
