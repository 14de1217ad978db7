/*
 * Lets a component reach its engine through its node and passes destruction, delayed calls and
 * routines on to it. A component without a node, or on a node outside an engine, has no engine,
 * and those requests then have no effect. The engine keeps the queues; this side only filters what
 * goes into them.
 */
#include "platform/core/component.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/core/registry.h"

namespace platform {

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // Makes the engine rebuild its component list and look again for components still waiting for
    // their first frame.
    ++TreeVersion();
}

Engine* Component::engine() const { return _node ? _node->engine() : nullptr; }

bool Component::isActiveAndEnabled() const { return _enabled && _node && _node->activeInHierarchy(); }

const TypeInfo* Component::type() const {
    // A failed lookup is not remembered, so it is tried again on the next call.
    if (!_type) _type = TypeRegistry::Instance().Find(typeid(*this));
    return _type;
}

std::string_view Component::typeName() const {
    const TypeInfo* t = type();
    return t ? std::string_view(t->name) : std::string_view("(unregistered component)");
}

void Component::Destroy() {
    if (_destroying) return;
    if (Engine* e = engine()) e->QueueDestroy(*this);
}

void Component::Invoke(std::function<void()> fn, float delaySeconds) {
    if (Engine* e = engine()) e->Invoke(*this, std::move(fn), delaySeconds);
}

void Component::Invoke(std::string_view operation, float delaySeconds) {
    const TypeInfo* t = type();
    const OperationInfo* op = nullptr;
    // An operation may have several forms; the last one without an argument is taken.
    if (t)
        for (const auto* o : t->FindOperations(operation))
            if (o->arg == ArgKind::None) op = o;
    if (!op) {
        Log::Warning("Invoke: " + std::string(typeName()) + " has no operation \"" + std::string(operation) + "\"");
        return;
    }
    // Capturing this is enough: the engine runs the call only while its handle to this component
    // is still set.
    Invoke([this, op] { op->call(*this, Argument{}); }, delaySeconds);
}

void Component::CancelInvokes() {
    if (Engine* e = engine()) e->CancelInvokes(*this);
}

void Component::StartRoutine(Routine routine) {
    Engine* e = engine();
    if (!e) return;
    if (!_node->activeInHierarchy()) {
        Log::Warning("Routine not started: \"" + _node->name() + "\" is inactive");
        return;
    }
    e->StartRoutine(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (Engine* e = engine()) e->StopRoutines(*this);
}

}  // namespace platform
