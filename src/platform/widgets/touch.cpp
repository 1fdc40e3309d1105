/*
 * Turns the frame's input events into calls such as `OnPress`, `OnDrag`, `OnClick` and `OnWheel`
 * on the components under the pointer. At the input stage each event goes through `Pointer::Route`
 * to the step for its kind, while keys and text go to the focused field. A press lives in `_press`
 * from `Down` until `CancelPress`, and handlers may end it at any moment, so the steps send from
 * copies and look at `_press` again afterwards.
 */
#include "platform/widgets/touch.h"

#include "platform/engine/engine.h"
#include "platform/widgets/draw_order.h"
#include "platform/widgets/input.h"
#include "platform/widgets/panel.h"

REGISTER_COMPONENT(TouchBox);

namespace {

constexpr float kDragThreshold = 8;

void RouteInputEvents() {
    // A copy, so that nothing a handler does to the input state changes the list under the loop.
    const List<InputEvent> events(InputState::Instance().Events());
    for (std::size_t index = 0; index < events.size(); ++index) {
        if (Pointer::Instance().Route(events[index])) InputState::Instance().Take(index);
    }
}

const FrameSystem kWidgetInput(FrameSystem::Stage::Input, &RouteInputEvents);

// Starts at the node itself and climbs to the root. Surfaces that are not running or fail the test
// are passed over; a null node gives null.
template <class Test>
DragSurface* NearestSurface(const Node* node, Test takes) {
    for (; node; node = node->Parent()) {
        DragSurface* surface = node->TryGet<DragSurface>();
        if (surface && surface->IsRunning() && takes(*surface)) return surface;
    }
    return nullptr;
}

}  // namespace

Rect TouchBox::Bounds() const {
    // The first match wins: the box that was set, the view of a clipping panel, the widget. A node
    // with none of them gets a default `Rect`.
    if (_bounds) return *_bounds;
    if (const Panel* panel = GetNode().TryGet<Panel>(); panel && panel->Clips()) return panel->View();
    const Widget* widget = GetNode().TryGet<Widget>();
    return widget ? widget->Bounds() : Rect{};
}

Node* Pointer::HitTest(Vec2 point) { return DrawOrder::HitTest(point); }

Node* Pointer::Pressed() const { return _press ? _press->node.Get() : nullptr; }

bool Pointer::IsDragging() const { return _press && _press->isDragging; }

void Pointer::Press::Send(std::string_view eventName, const std::function<void(Component&)>& event) const {
    if (node) node->Send(eventName, event);
    // Tested after the node's handlers, which may have stopped the surface. One that sits on the
    // pressed node is left out here, as it has already had the event through the node.
    if (surface && surface != released && surface->IsRunning() && &surface->GetNode() != node.Get())
        Contain(eventName, [&] { event(*surface); });
}

bool Pointer::Route(const InputEvent& event) {
    using enum InputEvent::Kind;
    // Only while a press is held are other fingers ignored. With finger 0 down, a tap of finger 1
    // does nothing; once 0 is up, any finger may start the next press.
    const bool isOtherFinger = _press && event.pointer != _finger;
    switch (event.kind) {
    case PointerDown:
        if (!isOtherFinger) {
            _finger = event.pointer;
            Down(event.position);
        }
        break;
    case PointerMove:
        if (!isOtherFinger) Move(event.position);
        break;
    case PointerUp:
        if (!isOtherFinger) Up(event.position);
        break;
    case Wheel: Scroll(event.position, event.wheel); break;
    case KeyDown:
    case Text:
    case Composition:
        // Text and composition reach the field too, but only a key press is reported as taken.
        if (Input* input = Input::Focused()) return input->Receive(event) && event.kind == KeyDown;
    }
    return false;
}

Node* Pointer::Hit(Vec2 point) {
    _lastPoint = point;
    _lastHit = HitTest(point);
    return _lastHit.Get();
}

void Pointer::Down(Vec2 point) {
    CancelPress();
    const Handle<Node> node = Hit(point);
    // A press anywhere but on the focused field takes its focus, before the new press begins.
    if (Input* input = Input::Focused(); input && &input->GetNode() != node.Get()) input->SetFocus(false);
    const Press press{point, point, node, NearestSurface(node.Get(), [](const DragSurface&) { return true; })};
    _press = press;
    press.Send("OnPress", [](Component& target) { target.OnPress(true); });
}

void Pointer::Move(Vec2 point) {
    if (!_press) return Hover(Hit(point));
    _lastPoint = point;
    if (!_press->isDragging) {
        // A move by (3, 4) has length 5 and is dropped; one to (6, 8) has length 10 and starts the
        // drag. `position` is still the start then, so the first delta is the whole (6, 8).
        if ((point - _press->start).Length() < kDragThreshold) return;
        BeginDrag(point - _press->start);
        // A handler of `OnDragStart` may have cancelled the press.
        if (!_press) return;
    }
    const Vec2 delta = point - std::exchange(_press->position, point);
    Press(*_press).Send("OnDrag", [&](Component& target) { target.OnDrag(delta); });
}

// Replaces the surface of the press by the nearest one that takes this direction, or by null if
// all decline. The flag is set first, so a cancel from within `OnDragStart` still sends
// `OnDragEnd`.
void Pointer::BeginDrag(Vec2 direction) {
    _press->isDragging = true;
    _press->surface =
        NearestSurface(Pressed(), [&](const DragSurface& surface) { return surface.TakesDrag(direction); });
    Press(*_press).Send("OnDragStart", [](Component& target) { target.OnDragStart(); });
}

void Pointer::Up(Vec2 point) {
    if (!_press) return;
    const Press press = *_press;
    // A drag that no surface took still counts as a click if it ends on the node where it began.
    const bool isClick = Hit(point) == press.node.Get() && !(press.isDragging && press.surface);
    CancelPress();
    if (isClick && press.node) press.node->Send("OnClick", [](Component& target) { target.OnClick(); });
}

void Pointer::ReleaseSurface(const DragSurface& surface) {
    if (!_press || _press->surface.Get() != &surface || _press->released) return;
    Press letGo = *_press;
    // Without the node, the closing events go to the surface alone. `_press` keeps its surface, so
    // a drag that was let go still does not end in a click.
    letGo.node = nullptr;
    if (letGo.isDragging) letGo.Send("OnDragEnd", [](Component& target) { target.OnDragEnd(); });
    letGo.Send("OnPress", [](Component& target) { target.OnPress(false); });
    if (_press) _press->released = _press->surface;
}

void Pointer::CancelPress() {
    // Emptied before anything is sent, so a handler that cancels again finds no press and the
    // closing events go out once.
    const std::optional<Press> press = std::exchange(_press, std::nullopt);
    if (!press) return;
    if (press->isDragging) press->Send("OnDragEnd", [](Component& target) { target.OnDragEnd(); });
    press->Send("OnPress", [](Component& target) { target.OnPress(false); });
}

void Pointer::Scroll(Vec2 point, float notches) {
    Node* node = Hit(point);
    // A press that is never stored: it only borrows `Send`, and a press being held stays as it is.
    const Press receivers{point, point, node, NearestSurface(node, std::mem_fn(&DragSurface::TakesWheel))};
    receivers.Send("OnWheel", [&](Component& target) { target.OnWheel(notches); });
}

void Pointer::Hover(Node* node) {
    if (_hovered.Get() == node) return;
    // The new node is stored before the old one is told, so `Hovered` is already up to date in its
    // handlers.
    if (const Handle<Node> left = std::exchange(_hovered, node)) {
        left->Send("OnHover", [](Component& target) { target.OnHover(false); });
    }
    if (_hovered) _hovered->Send("OnHover", [](Component& target) { target.OnHover(true); });
}
