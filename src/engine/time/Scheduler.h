#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Runs what waits for a later frame: timed sequences and posted callbacks. For the engine's own use.
class Scheduler {
public:
    static SequenceHandle Start(Component& owner, Sequence sequence);
    static void StopWhere(const std::function<bool(const Component& owner)>& ends);

    static void RunPosted();
    static void RunSequences(Wait::Kind kind);
    static void Clear();
};

}  // namespace engine
