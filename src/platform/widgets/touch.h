#pragma once

#include "platform/engine/input.h"
#include "platform/widgets/widget.h"

/// Makes its node the target of the pointer and blocks what lies behind, at any alpha. Disable it to let touches pass.
class TouchBox : public Component {
public:
    /// Until this is called, the box is the view of the node's clipping panel, or else the node's widget.
    void SetBounds(Rect bounds) { _bounds = bounds; }
    void SetSize(Vec2 size) { _bounds = Rect::Around({}, size); }
    /// In the node's own space.
    Rect Bounds() const;

private:
    std::optional<Rect> _bounds;
};

/// Something that is dragged by whatever lies on it. Besides its own, it gets the presses, drags and wheel turns of
/// the touch boxes below its node, and a drag that it takes is no longer a click.
class DragSurface : public Component {
public:
    /// Asked as a drag begins. If it declines, the next surface above is asked.
    virtual bool TakesDrag(Vec2 direction) const { return true; }
    virtual bool TakesWheel() const { return true; }
};

/// Turns the frame's input into the events of the components that it hits.
class Pointer {
public:
    static Pointer& Instance() { return Service<Pointer>(); }

    /// The node of the topmost touch box at a point of the picture, or null.
    static Node* HitTest(Vec2 point);
    /// Of the event being handled, or else the last one.
    Node* LastHit() const { return _lastHit.Get(); }
    Vec2 LastPoint() const { return _lastPoint; }
    /// The node under a pointer that is not down, or null.
    Node* Hovered() const { return _hovered.Get(); }
    /// The node on which the pointer is down, or null.
    Node* Pressed() const;
    /// Whether the press has moved far enough to be a drag.
    bool IsDragging() const;
    /// Releases whatever is pressed, without a click.
    void CancelPress();
    /// The press goes on for its node, but `surface`, when it holds the press, lets go of it: it ends any drag now and
    /// follows the pointer no more until the next press.
    void ReleaseSurface(const DragSurface& surface);

    /// True for a key press that the text field with the keyboard took.
    bool Route(const InputEvent& event);

private:
    struct Press {
        Vec2 start;
        Vec2 position;
        Handle<Node> node;
        /// The nearest drag surface at first, and then the one that took the drag.
        Handle<DragSurface> surface;
        /// A surface that has let go of the press: it gets none of its events.
        Handle<DragSurface> released;
        bool isDragging = false;

        void Send(std::string_view eventName, const std::function<void(Component&)>& event) const;
    };

    void Down(Vec2 point);
    void Move(Vec2 point);
    void BeginDrag(Vec2 direction);
    void Up(Vec2 point);
    void Scroll(Vec2 point, float notches);
    void Hover(Node* node);
    Node* Hit(Vec2 point);

    /// Widgets follow one finger at a time; gestures poll `InputState::Touches`.
    std::optional<Press> _press;
    int _finger = 0;
    Handle<Node> _lastHit;
    Handle<Node> _hovered;
    Vec2 _lastPoint;
};
