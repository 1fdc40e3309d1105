/*
 * Keeps one shared list of enabled boxes, against which each box tests its own bounds on late
 * update. What differs from its previous overlaps goes to its own node as messages.
 */
#include "platform/engine/trigger_box.h"

REGISTER_COMPONENT(TriggerBox);

namespace {

struct RunningTriggerBoxes {
    List<Handle<TriggerBox>> boxes;
};

}  // namespace

void TriggerBox::OnEnable() {
    // Boxes that it still overlaps after being disabled are thus reported as entered again.
    _touching.clear();
    Service<RunningTriggerBoxes>().boxes.Add(this);
}

void TriggerBox::OnDisable() { Service<RunningTriggerBoxes>().boxes.Remove(this); }

void TriggerBox::OnLateUpdate() {
    const auto now = Service<RunningTriggerBoxes>().boxes.Where([this](const Handle<TriggerBox>& other) {
        return other.Get() != this && other->WorldBounds().Overlaps(WorldBounds());
    });
    // Stored before any message goes out, and the loops walk local lists, so a handler that
    // disables or enables this box does not disturb them.
    const auto before = std::exchange(_touching, now);
    for (const Handle<TriggerBox>& other : before) {
        if (!other || now.Contains(other)) continue;
        GetNode().Send("OnTriggerLeave",
                       [&node = other->GetNode()](Component& component) { component.OnTriggerLeave(node); });
    }
    for (const Handle<TriggerBox>& other : now) {
        if (!other || before.Contains(other)) continue;
        GetNode().Send("OnTriggerEnter",
                       [&node = other->GetNode()](Component& component) { component.OnTriggerEnter(node); });
    }
}
