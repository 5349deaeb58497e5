/*
 * Wraps one SQLite connection and turns failures into DatabaseError, whose flag tells damage from
 * other trouble. The constructor sets up write-ahead logging for writing, or a mode that creates
 * no files for reading. Execute prepares, binds, steps and finalizes one statement per call, and
 * Transaction brackets calls to it.
 */
#include "engine/settings/Database.h"

#include <filesystem>
#include <memory>

#include <sqlite3.h>

#include "engine/text/Strings.h"

namespace engine {
namespace {

constexpr int kBusyMilliseconds = 2000;

[[noreturn]] void Fail(sqlite3* connection) {
    // The low byte is the primary code: an extended code such as 779, a corrupt index, becomes 11,
    // SQLITE_CORRUPT.
    const int code = sqlite3_errcode(connection) & 0xff;
    // Our statements are fixed, so one that does not compile has met tables that are not ours any more.
    throw DatabaseError(sqlite3_errmsg(connection),
                        code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR);
}

// When two processes make the same new file, SQLite refuses this to one of them at once, whatever the busy time-out.
void UseWriteAheadLog(sqlite3* connection) {
    constexpr int kRetries = 3, kPauseMilliseconds = 20;
    for (int retries = 0;
         sqlite3_exec(connection, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr) != SQLITE_OK;) {
        // There are at most three pauses of 20 ms; the fourth busy answer is thrown, and another
        // error is thrown at once.
        if (sqlite3_errcode(connection) != SQLITE_BUSY || ++retries > kRetries) Fail(connection);
        sqlite3_sleep(kPauseMilliseconds);
    }
}

std::string ToUri(const std::string& path) {
    // The percent sign is replaced first, or the escapes added for the others would be escaped
    // again: "a?b" would end as "a%253fb".
    return "file://" + Replace(Replace(Replace(std::filesystem::absolute(path), "%", "%25"), "?", "%3f"), "#", "%23");
}

int BindValue(sqlite3_stmt* statement, int index, const Database::Value& value) {
    if (const auto* integer = std::get_if<std::int64_t>(&value)) return sqlite3_bind_int64(statement, index, *integer);
    if (const auto* real = std::get_if<double>(&value)) return sqlite3_bind_double(statement, index, *real);
    if (const auto* text = std::get_if<std::string>(&value)) {
        // SQLITE_STATIC makes no copy, so the text must outlive the statement; Execute finalizes
        // it before returning to the owner of the values.
        return sqlite3_bind_text(statement, index, text->data(), int(text->size()), SQLITE_STATIC);
    }
    return sqlite3_bind_null(statement, index);
}

Database::Value ReadColumn(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER: return std::int64_t(sqlite3_column_int64(statement, column));
        case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
        case SQLITE_NULL: return {};
        default: {
            // Text and blobs alike are read by byte length, so embedded zeros survive; an empty
            // blob comes as a null pointer.
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
            return bytes ? std::string(bytes, sqlite3_column_bytes(statement, column)) : std::string();
        }
    }
}

}  // namespace

Database::Database(const std::string& path, Access access) {
    try {
        if (access == Access::ReadOnly) {
            // Without locks, and with the journal's index in memory, SQLite needs to create no file.
            const bool hasJournal = std::filesystem::exists(path + "-wal");
            // immutable=1 makes SQLite ignore a journal, so with one present its commits would be
            // missing from what is read.
            const std::string uri = ToUri(path) + (hasJournal ? "?vfs=unix-none" : "?immutable=1");
            const int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
            if (sqlite3_open_v2(uri.c_str(), &connection_, flags, nullptr) != SQLITE_OK) Fail(connection_);
            // Has to precede the first read, when SQLite decides where the journal's index lives.
            Execute("PRAGMA locking_mode = EXCLUSIVE");
            return;
        }
        if (sqlite3_open(path.c_str(), &connection_) != SQLITE_OK) Fail(connection_);
        sqlite3_busy_timeout(connection_, kBusyMilliseconds);
        UseWriteAheadLog(connection_);
        Execute("PRAGMA synchronous = NORMAL");
    } catch (...) {
        // The destructor does not run when the constructor throws. A failed open can still leave a
        // handle, and closing null does nothing.
        sqlite3_close(connection_);
        throw;
    }
}

Database::~Database() {
    sqlite3_close(connection_);
}

std::vector<Database::Row> Database::Execute(const std::string& sql, const Row& values) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(connection_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) Fail(connection_);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Parameters count from 1, so values[0] goes to the first question mark; those without a
        // value stay NULL.
        if (BindValue(statement, int(i) + 1, values[i]) != SQLITE_OK) Fail(connection_);
    }
    std::vector<Row> rows;
    int result = 0;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
            row.push_back(ReadColumn(statement, column));
    }
    if (result != SQLITE_DONE) Fail(connection_);
    return rows;
}

void Database::Transaction(const std::function<void()>& body) {
    // Takes the write lock up front, so waiting for another writer happens here and not halfway
    // through the body.
    Execute("BEGIN IMMEDIATE");
    try {
        body();
        Execute("COMMIT");
    } catch (...) {
        sqlite3_exec(connection_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

std::string Database::SetAside(const std::string& path) {
    std::string name = path + ".damaged";
    for (int number = 2; std::filesystem::exists(name); ++number) name = path + ".damaged-" + std::to_string(number);
    std::error_code error;
    std::filesystem::rename(path, name, error);
    if (error) throw DatabaseError("cannot set " + path + " aside: " + error.message(), false);
    // The side files take the new name too, so that SQLite still pairs them with the database.
    // They may not exist, so their errors are ignored.
    for (const char* suffix : {"-wal", "-shm"}) std::filesystem::rename(path + suffix, name + suffix, error);
    return name;
}

}  // namespace engine
