/*
 * Answers cloud requests from a CloudDatabase in the same process. Serve runs a request's work at
 * once, stores the resulting callback in answers_ and posts its delivery after the delay for that
 * kind of request. Login sets account_ on delivery, so Link, Read and Write need a Login whose
 * answer has arrived; before that they answer with an error.
 */
#include "platform/desktop/LocalCloud.h"

#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "platform/Device.h"
#include "platform/desktop/LocalIdentity.h"

namespace platform {
namespace {

using engine::Action;

// A device's secret is its subject as it stands; for other identities the secret is a token that
// names the user. Serve turns the throw into an error answer.
std::string SubjectOf(Cloud::Identity identity, const std::string& secret) {
    std::string subject = identity == Cloud::Identity::Device ? secret : LocalIdentity::UserOfToken(secret);
    if (subject.empty()) throw std::runtime_error("the token is not valid");
    return subject;
}

}  // namespace

void LocalCloud::Serve(Request request, const OnError& onError, const std::function<Action()>& work) {
    Action deliver;
    try {
        // Tested before the failures, so an offline request does not use one up. With
        // failures[Read] at 2, the next two online reads fail without running their work and the
        // third runs.
        if (!device().isOnline()) throw std::runtime_error("there is no network");
        if (failures[request] > 0) {
            --failures[request];
            deliver = std::bind_front(onError, failure);
        } else {
            deliver = work();
        }
    } catch (const std::runtime_error& error) {
        deliver = std::bind_front(onError, Error{400, "RequestFailed", error.what()});
    }
    const int id = ++requestCount_;
    answers_[id] = {request, std::move(deliver)};
    engine::Post(engine::Bind(this, [this, id] { Deliver(id); }), delays[request]);
}

void LocalCloud::Deliver(int answerID) {
    // Extracting first makes an answer arrive once: after FinishWrites has delivered it, the
    // posted call finds nothing.
    if (const auto answer = answers_.extract(answerID)) answer.mapped().deliver();
}

void LocalCloud::FinishWrites() {
    // Walks a copy, because Deliver removes entries and a callback may add some. Ids rise with
    // each request, so writes are answered in the order they were made.
    for (const auto& [id, answer] : std::map(answers_)) {
        if (answer.request == Request::Write) Deliver(id);
    }
}

CloudDatabase::Account LocalCloud::account() const {
    if (!account_) throw std::runtime_error("nobody is signed in");
    return *account_;
}

void LocalCloud::Login(Identity identity, const std::string& secret, std::function<void(const std::string&)> onDone,
                       OnError onError) {
    // Capturing by reference works because Serve runs this before it returns. The inner lambda
    // runs later, so it holds copies.
    Serve(Request::Login, onError, [&]() -> Action {
        const CloudDatabase::Account account = database_.FindOrCreateAccount(identity, SubjectOf(identity, secret));
        return [this, onDone, account, player = database_.PlayerID(account)] {
            account_ = account;
            onDone(player);
        };
    });
}

void LocalCloud::Link(Identity identity, const std::string& secret, bool force, std::function<void()> onDone,
                      OnError onError) {
    Serve(Request::Link, onError, [&]() -> Action {
        const std::optional<Error> refusal = database_.Link(account(), identity, SubjectOf(identity, secret), force);
        return refusal ? std::bind_front(onError, *refusal) : onDone;
    });
}

void LocalCloud::GetTime(std::function<void(engine::DateTime)> onDone, OnError onError) {
    // A server does not follow when the player sets the system clock.
    Serve(Request::Time, onError, [&]() -> Action {
        // The clock is read on delivery, so the time includes the request's delay.
        return [this, onDone] { onDone(engine::Clock::ToUtc(device().TrustedNow()) + clockLead); };
    });
}

void LocalCloud::Read(std::function<void(const Data&)> onDone, OnError onError) {
    // The data is read now and stored with the answer, so a write made before the delivery does
    // not show in it.
    Serve(Request::Read, onError, [&]() -> Action { return std::bind_front(onDone, database_.Read(account())); });
}

void LocalCloud::Write(Records records, std::function<void(int)> onDone, OnError onError) {
    Serve(Request::Write, onError,
          [&]() -> Action { return std::bind_front(onDone, database_.Write(account(), records)); });
}

}  // namespace platform
