/*
 * Decides when a component runs and ties what it has pending to the engine's lists. SetEnabled and
 * Remove both go through RefreshRunning, which calls a hook only when the outcome changes. Delayed
 * calls and routines hold a handle to their component: cancelling one just empties the handle, and
 * the engine drops the entry at the frame's end, so its loops never see a list shrink.
 */
#include "platform/engine/component.h"

#include "platform/engine/engine.h"

namespace {

// Made on first use, since classes register from constructors at namespace scope, whose order
// across source files is not fixed.
OrderedMap<std::string, const ComponentClass*>& ComponentClasses() {
    static OrderedMap<std::string, const ComponentClass*> classes;
    return classes;
}

}  // namespace

void ComponentClass::Register(const std::type_info& type) const { ComponentClasses().Add(TypeName(type), this); }
const ComponentClass* ComponentClass::Find(std::string_view className) { return ComponentClasses().Get(className); }

void Component::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    RefreshRunning();
}

// The dying flag goes up first: a second call from a hook returns at once, and RefreshRunning
// finds that the component may not run, so OnDisable comes before OnDestroy.
void Component::Remove() {
    if (std::exchange(_isDying, true)) return;
    RefreshRunning();
    if (_isCreated) Run(&Component::OnDestroy, "OnDestroy");
    if (IsDestroyed()) return;
    _node->_components.Remove(this);
    MarkDestroyed();
    // The engine owns it from here and deletes it at the frame's end, so a component can remove
    // itself from its own hook.
    Engine::Instance()._dead.emplace_back(this);
}

void Component::Create() {
    if (!_isDying && !std::exchange(_isCreated, true)) Run(&Component::OnCreate, "OnCreate");
}

void Component::RefreshRunning() {
    const bool isRunning = _isCreated && _isEnabled && !_isDying && _node->IsActiveInHierarchy();
    if (std::exchange(_isRunning, isRunning) == isRunning) return;
    if (!isRunning) return Run(&Component::OnDisable, "OnDisable");
    if (Engine::Instance().IsHandlingInput()) _firstUpdateFrame = Time().frame + 1;
    // A component switched off and on within one frame is still listed; a second entry would run
    // its hooks twice.
    if (!std::exchange(_isListed, true)) Engine::Instance()._running.Add(this);
    Run(&Component::OnEnable, "OnEnable");
}

void Component::Run(void (Component::*hook)(), const char* hookName) {
    try {
        (this->*hook)();
    } catch (const std::exception&) {
        ReportCaughtIn(hookName);
    }
}

void Component::ReportCaughtIn(std::string_view what) const {
    ReportCaught(Format("{0} of {1} on {2}", what, ClassName(), _node->Path()));
}

bool Component::SetStoredField(std::string_view name, std::string_view text) {
    StoredFields fields;
    ListStoredFields(fields);
    const int index = fields.FindIndex([&](const auto& field) { return field.first == name; });
    if (index >= 0) fields[index].second.Parse(text, *_node);
    return index >= 0;
}

void Component::Schedule(float seconds, float interval, DelayKind kind, std::function<void()> call) {
    // The frame is noted so that a delay of 0 does not fall due in the frame that asks for it.
    Engine::Instance()._delayedCalls.Add(MakeShared<Engine::DelayedCall>(this, kind, Time().sinceStart + seconds,
                                                                         interval, Time().frame, std::move(call)));
}

bool Component::HasDelayed(DelayKind kind) const {
    return Engine::Instance()._delayedCalls.Any(
        [&](const auto& call) { return call->owner.Get() == this && call->kind == kind; });
}

void Component::Cancel(std::optional<DelayKind> kind) {
    for (const auto& call : Engine::Instance()._delayedCalls) {
        if (call->owner.Get() == this && (!kind || call->kind == kind)) call->owner = nullptr;
    }
}

int Component::StartRoutine(Routine routine) {
    Engine& engine = Engine::Instance();
    const auto running = MakeShared<Engine::RunningRoutine>(this, ++engine._lastRoutineId, std::move(routine));
    // Listed before its first step, so that the routine can already be found and stopped by its id
    // while that step runs.
    engine._routines.Add(running);
    Engine::Step(*running, false);
    return running->id;
}

bool Component::IsRoutineRunning(int id) const {
    return Engine::Instance()._routines.Any([&](const auto& running) { return running->id == id && running->owner; });
}

void Component::StopRoutine(int id) {
    for (const auto& running : Engine::Instance()._routines) {
        if (running->id == id) running->owner = nullptr;
    }
}

void Component::StopAllRoutines() {
    for (const auto& running : Engine::Instance()._routines) {
        if (running->owner.Get() == this) running->owner = nullptr;
    }
}
