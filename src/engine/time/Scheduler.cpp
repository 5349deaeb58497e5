/*
 * Runs coroutines that pause for a time or until the end of a frame, and actions posted for later.
 * Start runs a sequence up to its first wait; RunSequences then resumes the ones that are due for
 * the given kind of wait and afterwards removes those that have ended or lost their owner.
 * Sequences go by Time::time(), posted actions by the unscaled time.
 */
#include "engine/time/Scheduler.h"

#include <map>
#include <vector>

#include "engine/time/Time.h"

namespace engine {
namespace {

// Waits are given as floats, so one of 0.1 s is a hair longer than six steps.
constexpr double kTolerance = 1e-5;

struct Running {
    Sequence sequence;
    Ref<Component> owner;
    double due = 0;
    std::int64_t waitingSinceFrame = 0;
    // An ended sequence is only marked, because it may be the one that is executing.
    bool ended = false;

    bool live() const { return !ended && owner; }
    const Wait& wait() const { return sequence.coroutine().promise().wait; }

    // The due time is worked out after resuming, because the coroutine sets its next wait while it
    // runs. An ended flag set meanwhile, by a sequence that stops itself, is kept.
    void Resume() {
        sequence.coroutine().resume();
        ended = ended || sequence.coroutine().done();
        due = Time::time() + wait().seconds;
        waitingSinceFrame = Time::frameCount();
    }

    bool IsDue(Wait::Kind kind) const {
        if (wait().kind != kind) return false;
        if (kind == Wait::Kind::EndOfFrame) return true;
        // Even a wait of 0 seconds lasts until a later frame.
        return Time::frameCount() > waitingSinceFrame && Time::time() + kTolerance >= due;
    }
};

struct Posted {
    Action action;
    double due;
};

// A map keeps its references and iterators valid when a sequence starts another one in the middle
// of the loop.
std::map<std::uint64_t, Running> sequences;  // by id, which is the order in which they started
std::uint64_t lastID = 0;
std::vector<Posted> posted;

}  // namespace

void Sequence::promise_type::unhandled_exception() {
    // Rethrows the exception being handled, so that Guarded receives it like one from a plain
    // call.
    Guarded([] { throw; });
}

bool SequenceHandle::running() const {
    const auto found = sequences.find(id_);
    return found != sequences.end() && found->second.live();
}

void SequenceHandle::Stop() {
    if (const auto found = sequences.find(id_); found != sequences.end()) found->second.ended = true;
}

SequenceHandle Scheduler::Start(Component& owner, Sequence sequence) {
    const std::uint64_t id = ++lastID;
    // Stored before it first runs, so that the coroutine executes from its final place.
    sequences.emplace(id, Running{std::move(sequence), owner}).first->second.Resume();
    return SequenceHandle(id);
}

void Scheduler::StopWhere(const std::function<bool(const Component&)>& ends) {
    for (auto& [id, running] : sequences) {
        if (running.live() && ends(*running.owner)) running.ended = true;
    }
}

void Scheduler::RunSequences(Wait::Kind kind) {
    // Sequences started during this pass have already run to their first wait in Start, and must
    // not be resumed again in the same pass.
    const std::uint64_t newest = lastID;
    for (auto& [id, running] : sequences) {
        if (id > newest) break;
        if (running.live() && running.IsDue(kind)) running.Resume();
    }
    // Erased only after the loop, when none of the sequences it resumed is still executing.
    std::erase_if(sequences, [](const auto& entry) { return !entry.second.live(); });
}

void Post(Action action, float unscaledDelay) {
    posted.push_back({std::move(action), Time::unscaledTime() + unscaledDelay});
}

void Scheduler::RunPosted() {
    // Due actions are moved out before they run, because an action may call Post and so change the
    // vector. What it posts waits for the next RunPosted, even with no delay.
    std::vector<Action> due;
    std::erase_if(posted, [&](Posted& entry) {
        if (Time::unscaledTime() + kTolerance < entry.due) return false;
        due.push_back(std::move(entry.action));
        return true;
    });
    for (const Action& action : due) Guarded(action);
}

// Unlike Stop, this removes the entries at once, so it must not be called from inside a sequence
// or while RunSequences is looping.
void Scheduler::Clear() {
    sequences.clear();
    posted.clear();
}

}  // namespace engine
