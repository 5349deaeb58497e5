/*
 * Serves string values from a map in memory and copies changes through to a small SQL table. The
 * constructor calls Load, which fills values_ from the table and then hands the open database to
 * database_; from then on reads touch just the map. While database_ is null, Set still changes the
 * map and stops there.
 */
#include "platform/desktop/DeviceStore.h"

#include "engine/base/Log.h"
#include "engine/settings/Database.h"

namespace platform {

using engine::Database, engine::DatabaseError, engine::Log;

DeviceStore::DeviceStore(const std::string& folder) {
    if (folder.empty()) return;
    const std::string path = folder + "/device.db";
    try {
        try {
            Load(path);
        } catch (const DatabaseError& error) {
            // Damage alone is worth a second try: SetAside moves the file away, so the next Load
            // starts with a new one. Other errors, and a failure of that second Load, end in the
            // outer catch and leave the store in memory.
            if (!error.damaged) throw;
            Log::Warning("The device's data is damaged; it was kept as " + Database::SetAside(path));
            Load(path);
        }
    } catch (const DatabaseError& error) {
        Log::Warning(std::string("The device's data cannot be used: ") + error.what());
    }
}

DeviceStore::~DeviceStore() = default;

void DeviceStore::Load(const std::string& path) {
    auto database = std::make_unique<Database>(path);
    database->Execute("CREATE TABLE IF NOT EXISTS device (key TEXT PRIMARY KEY, value TEXT)");
    for (const Database::Row& row : database->Execute("SELECT key, value FROM device")) {
        const auto *key = std::get_if<std::string>(&row.at(0)), *value = std::get_if<std::string>(&row.at(1));
        if (key && value) values_[*key] = *value;
    }
    // Comes last, so that a throw above leaves database_ null.
    database_ = std::move(database);
}

std::string DeviceStore::Get(const std::string& key) const {
    return values_.contains(key) ? values_.at(key) : "";
}

void DeviceStore::Set(const std::string& key, const std::string& value) {
    // A missing key reads as "", so removing an absent key ends here too, without a write.
    if (Get(key) == value) return;
    values_[key] = value;
    if (value.empty()) values_.erase(key);
    if (!database_) return;
    try {
        value.empty() ? database_->Execute("DELETE FROM device WHERE key = ?", {key})
                      : database_->Execute("INSERT OR REPLACE INTO device VALUES (?, ?)", {key, value});
    } catch (const DatabaseError& error) {
        Log::Warning(std::string("The device's data could not be saved: ") + error.what());
    }
}

std::map<std::string, std::string> DeviceStore::WithPrefix(const std::string& prefix) const {
    std::map<std::string, std::string> found;
    // The map is sorted, so matching keys lie together and the walk can stop at the first other
    // one. With the prefix "a/", the keys "a/x", "a/y" and "b" give "x" and "y".
    for (auto entry = values_.lower_bound(prefix); entry != values_.end() && entry->first.starts_with(prefix);
         ++entry) {
        found[entry->first.substr(prefix.size())] = entry->second;
    }
    return found;
}

}  // namespace platform
