#pragma once

#include "platform/widgets/handlers.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/touch.h"

/// Scrolls by moving its own node while the clip region of the node's panel stays where it is.
/// Disabled, it ignores the player.
class ScrollView : public DragSurface {
public:
    NESTED_ENUM(Movement, int, Horizontal, Vertical, Free);
    static constexpr float kSpringStrength = 8;

    Handlers<> onDragStart;
    Handlers<> onDragEnd;
    /// When momentum or a spring has come to rest.
    Handlers<> onStop;

    Movement GetMovement() const { return _movement; }
    void SetMovement(Movement movement) { _movement = movement; }
    Panel& GetPanel() const { return GetNode().Get<Panel>(); }
    Vec2 Position() const { return GetNode().Position().Flat(); }
    /// In the node's own space.
    Rect ContentBounds() const;
    /// How much of the content does not fit, on the axes on which it moves.
    Vec2 Overflow() const;
    /// The shift that would bring the content back into the view, on the axes on which it moves.
    Vec2 ConstrainOffset() const;

    void MoveBy(Vec2 shift);
    /// Stops, and shows the content's start.
    void ResetPosition() { SetScrollAmount({}); }
    /// From 0 (left, top) to 1 (right, bottom).
    Vec2 ScrollAmount() const;
    void SetScrollAmount(Vec2 amount);
    void RestrictWithinBounds(bool atOnce);
    /// Glides until the node is at `position`.
    void SpringTo(Vec2 position, float strength = kSpringStrength);
    /// Brings a node of the content as near the view's centre as the content allows.
    void CentreOn(const Node& target, bool atOnce = true);
    /// Ends momentum and spring.
    void Stop();
    bool IsDragging() const { return _isDragging; }

    bool TakesDrag(Vec2 direction) const override;
    bool TakesWheel() const override { return Overflow() != Vec2{}; }
    void ListStoredFields(StoredFields& fields) override;

private:
    struct Spring {
        Vec2 target;
        float strength;
    };

    void OnPress(bool isDown) override;
    void OnDragStart() override;
    void OnDrag(Vec2 delta) override;
    void OnDragEnd() override;
    void OnWheel(float notches) override;
    void OnUpdate() override;
    void OnDisable() override;
    void Coast();
    void FollowSpring();
    /// The view before any scrolling.
    Rect HomeView() const;
    Vec2 OnItsAxes(Vec2 vector) const;
    /// `position`, or the nearest at which the content covers the view.
    Vec2 Constrained(Vec2 position) const;

    Movement _movement = Movement::Vertical;
    bool _isDragging = false;
    Vec2 _dragged;
    Vec2 _velocity;
    std::optional<Spring> _spring;
};

/// Draws the thin bar that shows how far the scroll view on its node has been scrolled, when there is more to see.
class ScrollBar : public Drawable {
public:
    void Draw(DrawList& list, const DrawContext& context) override;

    STORED(Drawable, _barColor)

private:
    bool SortsByZ() const override { return false; }

    Color _barColor{1, 1, 1, 0.25f};
};

/// Paragraphs in a scroll view. With `followsEnd` it keeps to the newest one unless the player has scrolled away.
class TextList : public Component {
public:
    void Add(std::string_view paragraph);
    /// As many at once, laid out once.
    void Add(const List<std::string>& paragraphs);
    void SetText(std::string_view text);
    void Clear() { SetText(""); }
    const List<std::string>& Paragraphs() const { return _paragraphs; }
    /// The oldest paragraphs beyond it are dropped.
    void SetHistory(int count) { _history = count; }
    Label& GetLabel() const { return *_label; }

    STORED(Component, _label, _history, _followsEnd)

private:
    Handle<Label> _label;
    int _history = 100;
    bool _followsEnd = false;
    List<std::string> _paragraphs;
};
