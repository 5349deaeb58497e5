/*
 * Keeps accounts, the identities that lead to them, their records and their player ids in one SQL
 * database. The public operations run their statements as the body of Transact, which opens the
 * database when needed and drops the connection after a DatabaseError. The private helpers for
 * owners, versions and player ids use database_ directly, so they have to be called from inside
 * such a body. An identity leads to an account number, and that number is the key to the rest.
 */
#include "platform/desktop/CloudDatabase.h"

#include <filesystem>

#include <fmt/core.h>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/settings/Database.h"

namespace platform {
namespace {

using engine::Database, engine::DatabaseError;

constexpr const char* kFile = "/cloud.db";
// Run at each opening, so IF NOT EXISTS must stay. The key of identities gives a pair of kind and
// subject a single owner, which the REPLACE in SetOwner relies on.
constexpr const char* kTables[] = {
    "CREATE TABLE IF NOT EXISTS accounts (id INTEGER PRIMARY KEY, version INTEGER NOT NULL DEFAULT 0)",
    "CREATE TABLE IF NOT EXISTS identities (kind INTEGER, subject TEXT, account INTEGER, PRIMARY KEY (kind, subject))",
    "CREATE TABLE IF NOT EXISTS records (account INTEGER, name TEXT, value TEXT, PRIMARY KEY (account, name))",
    "CREATE TABLE IF NOT EXISTS players (account INTEGER PRIMARY KEY, id TEXT NOT NULL UNIQUE)"};

std::string FormatPlayerID(std::uint64_t number) {
    return fmt::format("{:016X}", number);
}

// A mismatch is thrown as a DatabaseError, so Transact treats it like a failure of the database
// itself and closes the connection.
template <class T>
T Cell(const Database::Row& row, int column) {
    if (const T* value = std::get_if<T>(&row.at(column))) return *value;
    throw DatabaseError("a value is of the wrong type", true);
}

}  // namespace

CloudDatabase::CloudDatabase(std::string folder) : folder_(std::move(folder)) {}
CloudDatabase::~CloudDatabase() = default;

void CloudDatabase::Open() {
    if (!folder_.empty()) std::filesystem::create_directories(folder_);
    database_ = std::make_unique<Database>(folder_.empty() ? ":memory:" : folder_ + kFile);
    for (const char* table : kTables) database_->Execute(table);
}

// Opening happens inside the try block too, so a failure halfway through creating the tables also
// resets database_, and the next call starts anew. The error still reaches the caller. The plain
// runtime_error of VersionOf passes through with the connection kept.
void CloudDatabase::Transact(const std::function<void()>& body) try {
    if (!database_) Open();
    database_->Transaction(body);
} catch (const DatabaseError& error) {
    database_.reset();
    if (error.damaged) engine::Log::Warning("The damaged cloud is kept as " + Database::SetAside(folder_ + kFile));
    throw;
}

std::optional<CloudDatabase::Account> CloudDatabase::OwnerOf(Cloud::Identity kind, const std::string& subject) {
    const auto rows = database_->Execute("SELECT account FROM identities WHERE kind = ? AND subject = ?",
                                         {std::int64_t(kind), subject});
    return rows.empty() ? std::nullopt : std::optional(Cell<Account>(rows[0], 0));
}

void CloudDatabase::SetOwner(Cloud::Identity kind, const std::string& subject, Account account) {
    database_->Execute("REPLACE INTO identities VALUES (?, ?, ?)", {std::int64_t(kind), subject, account});
}

int CloudDatabase::VersionOf(Account account) {
    const auto rows = database_->Execute("SELECT version FROM accounts WHERE id = ?", {account});
    if (rows.empty()) throw std::runtime_error("the account no longer exists");
    return int(Cell<std::int64_t>(rows[0], 0));
}

CloudDatabase::Account CloudDatabase::FindOrCreateAccount(Cloud::Identity kind, const std::string& subject) {
    std::optional<Account> account;
    // One transaction covers the account, its identity and its player id, so that none of them is
    // stored without the others.
    Transact([&] {
        account = OwnerOf(kind, subject);
        if (account) return;
        account = Cell<Account>(database_->Execute("INSERT INTO accounts DEFAULT VALUES RETURNING id").at(0), 0);
        SetOwner(kind, subject, *account);
        DrawPlayerID(*account);
    });
    return account.value();
}

// Drawn again in the rare case that another account has it.
void CloudDatabase::DrawPlayerID(Account account) {
    std::string id;
    do {
        id = FormatPlayerID(engine::Random::Bits());
    } while (!database_->Execute("SELECT 1 FROM players WHERE id = ?", {id}).empty());
    database_->Execute("INSERT INTO players VALUES (?, ?)", {account, id});
}

// The fallback multiplies by an odd constant modulo 2^64, so different accounts get different
// results: account 1 gives 9E3779B97F4A7C15 and account 2 gives 3C6EF372FE94F82A. The result is
// stored, and later calls find it in the table.
std::string CloudDatabase::PlayerID(Account account) {
    std::string id;
    Transact([&] {
        const auto rows = database_->Execute("SELECT id FROM players WHERE account = ?", {account});
        if (!rows.empty()) {
            id = Cell<std::string>(rows[0], 0);
            return;
        }
        // An account made before its id was drawn keeps the one that it has always shown.
        id = FormatPlayerID(std::uint64_t(account) * 0x9e3779b97f4a7c15);
        database_->Execute("INSERT INTO players VALUES (?, ?)", {account, id});
    });
    return id;
}

// An account may have any number of devices, but only one identity of each other kind.
std::optional<Cloud::Error> CloudDatabase::Link(Account account, Cloud::Identity kind, const std::string& subject,
                                                bool force) {
    using Error = Cloud::Error;
    std::optional<Error> refusal;
    Transact([&] {
        const std::optional<Account> owner = OwnerOf(kind, subject);
        // Linking again to the same account succeeds and changes nothing, with or without force.
        if (owner == account) return;
        const bool hasOneOfTheKind =
            !database_
                 ->Execute("SELECT 1 FROM identities WHERE kind = ? AND account = ?", {std::int64_t(kind), account})
                 .empty();
        // Without force, the identity must be free, and a kind other than Device must be new to
        // the account. If account 7 has an Apple identity, a second free one is refused with
        // AccountAlreadyLinked, while a second free device is accepted. With force, an identity of
        // account 3 moves to 7.
        if (force || (!owner && (kind == Cloud::Identity::Device || !hasOneOfTheKind))) {
            SetOwner(kind, subject, account);
        } else if (!owner) {
            refusal = {Error::AccountAlreadyLinked, "AccountAlreadyLinked", "the account has another such identity"};
        } else if (kind == Cloud::Identity::Apple) {
            refusal = {Error::LinkedIdentifierAlreadyClaimed, "LinkedIdentifierAlreadyClaimed",
                       "another account has it"};
        } else {
            refusal = {Error::LinkedAccountAlreadyClaimed, "LinkedAccountAlreadyClaimed", "another account has it"};
        }
    });
    return refusal;
}

Cloud::Data CloudDatabase::Read(Account account) {
    Cloud::Data data;
    // Version and records are read in one transaction, so that they belong to the same state even
    // if another install writes meanwhile.
    Transact([&] {
        data.version = VersionOf(account);
        for (const auto& row : database_->Execute("SELECT name, value FROM records WHERE account = ?", {account})) {
            data.records[Cell<std::string>(row, 0)] = Cell<std::string>(row, 1);
        }
    });
    return data;
}

// Stored records whose names are not among the given ones stay as they are.
int CloudDatabase::Write(Account account, const Cloud::Records& records) {
    int version = 0;
    Transact([&] {
        // A record that has not changed is left alone, which keeps the journal short.
        for (const auto& [name, value] : records) {
            database_->Execute(
                "INSERT INTO records VALUES (?, ?, ?) "
                "ON CONFLICT DO UPDATE SET value = excluded.value WHERE value != excluded.value",
                {account, name, value});
        }
        // The version rises by one even if no value changed, say from 4 to 5. For an unknown
        // account this touches no row, and VersionOf then throws.
        database_->Execute("UPDATE accounts SET version = version + 1 WHERE id = ?", {account});
        version = VersionOf(account);
    });
    return version;
}

}  // namespace platform
