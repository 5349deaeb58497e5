#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/time/DateTime.h"
#include "platform/Platform.h"

namespace platform {

// The cloud backend: accounts that identities lead to, each with named records and a version that every write raises.
class Cloud {
public:
    enum class Identity { Device, Social, Apple };
    using Records = std::map<std::string, std::string>;

    struct Error {
        enum Code {
            AccountAlreadyLinked = 1011,
            LinkedAccountAlreadyClaimed = 1012,
            LinkedIdentifierAlreadyClaimed = 1184
        };

        int code = 0;
        std::string name, report;
    };
    struct Data {
        Records records;
        int version = 0;
    };
    using OnError = std::function<void(const Error&)>;

    virtual ~Cloud() = default;

    virtual bool isSignedIn() const = 0;
    // The secret is the device's id, or a token. Makes the account when there is none.
    virtual void Login(Identity identity, const std::string& secret,
                       std::function<void(const std::string& playerID)> onDone, OnError onError) = 0;
    // With force, the identity is taken from the account that has it.
    virtual void Link(Identity identity, const std::string& secret, bool force, std::function<void()> onDone,
                      OnError onError) = 0;
    virtual void ForgetCredentials() = 0;

    virtual void GetTime(std::function<void(engine::DateTime utc)> onDone, OnError onError) = 0;
    virtual void Read(std::function<void(const Data&)> onDone, OnError onError) = 0;
    // Records that are left out keep their values.
    virtual void Write(Records records, std::function<void(int version)> onDone, OnError onError) = 0;
    // Before the game ends: waits for the answers to the writes that are still out.
    virtual void FinishWrites() = 0;
};

}  // namespace platform
