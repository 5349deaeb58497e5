#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace engine {

class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const std::string& message, bool damaged) : std::runtime_error(message), damaged(damaged) {}

    bool damaged;  // the file is not a sound database, as opposed to full, locked or read-only
};

// One SQLite file, set up to survive a kill or a power cut and to be shared between processes.
// Every operation throws DatabaseError when it fails.
class Database {
public:
    using Value = std::variant<std::monostate, std::int64_t, double, std::string>;
    using Row = std::vector<Value>;

    // ReadOnly is for a folder that cannot be written to, not even a journal.
    enum class Access { ReadWrite, ReadOnly };

    explicit Database(const std::string& path, Access access = Access::ReadWrite);
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    // Runs one statement, with the values in place of its question marks, and returns its rows.
    std::vector<Row> Execute(const std::string& sql, const Row& values = {});
    // All of the body's changes, or none.
    void Transaction(const std::function<void()>& body);

    // Renames a closed database and its journal to a name that is still free, and returns that name.
    static std::string SetAside(const std::string& path);

private:
    sqlite3* connection_ = nullptr;
};

}  // namespace engine
