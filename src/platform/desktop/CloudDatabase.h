#pragma once

#include <memory>
#include <optional>

#include "platform/Cloud.h"

namespace engine {
class Database;
}

namespace platform {

// The embedded backend's accounts and records, in a file that several installs may use at the same time.
// Every operation throws std::runtime_error when the file cannot be used, and tries it afresh the next time.
class CloudDatabase {
public:
    using Account = std::int64_t;

    // An empty folder keeps nothing.
    explicit CloudDatabase(std::string folder);
    ~CloudDatabase();

    Account FindOrCreateAccount(Cloud::Identity kind, const std::string& subject);
    // What the player is shown: 16 hexadecimal digits, drawn from the game's random source when the account is made.
    std::string PlayerID(Account account);
    // Answers with the reason when it refuses.
    std::optional<Cloud::Error> Link(Account account, Cloud::Identity kind, const std::string& subject, bool force);
    Cloud::Data Read(Account account);
    int Write(Account account, const Cloud::Records& records);  // the new version

private:
    void Open();
    void Transact(const std::function<void()>& body);
    std::optional<Account> OwnerOf(Cloud::Identity kind, const std::string& subject);
    void SetOwner(Cloud::Identity kind, const std::string& subject, Account account);
    int VersionOf(Account account);
    void DrawPlayerID(Account account);

    std::string folder_;
    std::unique_ptr<engine::Database> database_;
};

}  // namespace platform
