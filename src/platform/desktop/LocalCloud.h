#pragma once

#include "engine/base/Event.h"
#include "platform/desktop/CloudDatabase.h"

namespace platform {

// A backend on this machine. A request takes effect at once, and its answer comes in a later frame.
class LocalCloud : public Cloud, public engine::Tracked {
public:
    enum class Request { Login, Link, Time, Read, Write };

    explicit LocalCloud(std::string folder) : database_(std::move(folder)) {}

    // How it behaves. Lowering a delay between two requests lets the second answer overtake the first.
    std::map<Request, int> failures;  // so many of the next requests fail
    Error failure{503, "ServiceUnavailable", "the service is unavailable"};
    std::map<Request, float> delays;  // seconds
    engine::TimeSpan clockLead;       // how far its clock is ahead of the device's

    bool isSignedIn() const override { return account_.has_value(); }
    void Login(Identity identity, const std::string& secret, std::function<void(const std::string&)> onDone,
               OnError onError) override;
    void Link(Identity identity, const std::string& secret, bool force, std::function<void()> onDone,
              OnError onError) override;
    void ForgetCredentials() override { account_.reset(); }

    void GetTime(std::function<void(engine::DateTime)> onDone, OnError onError) override;
    void Read(std::function<void(const Data&)> onDone, OnError onError) override;
    void Write(Records records, std::function<void(int)> onDone, OnError onError) override;
    void FinishWrites() override;

private:
    struct Answer {
        Request request;
        engine::Action deliver;
    };

    // The work returns the delivery of its result.
    void Serve(Request request, const OnError& onError, const std::function<engine::Action()>& work);
    void Deliver(int answerID);
    CloudDatabase::Account account() const;

    CloudDatabase database_;
    std::optional<CloudDatabase::Account> account_;
    std::map<int, Answer> answers_;
    int requestCount_ = 0;
};

}  // namespace platform
