/*
 * Runs each frame in a fixed order and passes pause and quit on to the running components. Time
 * and input move first, component code and layout follow, and objects are destroyed and scenes
 * changed only after that, so no update in the frame loses its scene halfway.
 */
#include "engine/Engine.h"

#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scene.h"
#include "engine/settings/Settings.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PointerRouter.h"

namespace engine {
namespace {

// Starts as true so that nothing is drawn before the first step, and is set again by every step
// from the result of the scene change.
bool sceneIsFresh = true;

}  // namespace

void Engine::Step() {
    Time::Advance();
    Input::BeginFrame();
    // An exception from a pointer handler is logged here, and the rest of the frame still runs.
    Guarded(PointerRouter::Route);
    Scheduler::RunPosted();
    onFrame.Raise();

    Lifecycle::RunStarts();
    Lifecycle::RunUpdates();
    Scheduler::RunSequences(Wait::Kind::Seconds);
    AdvanceTweens();
    Lifecycle::RunLateUpdates();
    LayOut();
    Scheduler::RunSequences(Wait::Kind::EndOfFrame);

    Lifecycle::RunDestruction();
    sceneIsFresh = Scene::ChangeIfAsked();
    AudioSource::AdvanceAll();
    Settings::Commit();
}

void Engine::LayOut() {
    for (Canvas* canvas : RunningComponents<Canvas>()) canvas->Fit();
    // Inner groups were made after the outer ones, and their sizes must be settled first.
    const std::vector<LayoutGroup*> groups = RunningComponents<LayoutGroup>();
    for (auto group = groups.rbegin(); group != groups.rend(); ++group) (*group)->Apply();
}

bool Engine::readyToDraw() {
    return !sceneIsFresh;
}

void Engine::SetPaused(bool paused) {
    Lifecycle::TellRunning([paused](Component& component) { component.OnApplicationPause(paused); });
    Settings::Commit();
}

void Engine::Quit() {
    Lifecycle::TellRunning([](Component& component) { component.OnApplicationQuit(); });
    onQuit.Raise();
    // Components and onQuit handlers have been told by now, while the objects still existed. The
    // settings are committed last, so changes made during destruction are included.
    Lifecycle::DestroyTopLevel(true);
    Scheduler::Clear();
    Settings::Commit();
}

}  // namespace engine
