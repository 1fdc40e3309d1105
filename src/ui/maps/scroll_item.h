#pragma once

#include "platform/widgets/widgets.h"

/// Lets the player drag a map about inside a panel: it follows the finger, glides on, and springs back from the edges.
/// Anything with a touch box below its node drags it.
class ScrollItem : public DragSurface {
public:
    NESTED_ENUM(DragEffect, int, None, Momentum, MomentumAndSpring);

    void OnPress(bool pressed) override;
    void OnDrag(Vec2 delta) override;
    /// Each notch of the wheel pushes the map by `_scrollMomentum`.
    void OnWheel(float notches) override;
    void OnScroll(float delta);

    /// Shifts this component's node, and the panel's clip region against it.
    virtual void MoveRelative(Vec3 relative);
    /// Of the content, in the panel's space.
    Rect GetBounds() const;
    /// What would bring the content back over the panel's view.
    Vec2 ConstrainOffset() const;
    /// Brings a restricted target back into the panel. False when it was in place.
    bool Constrain(bool atOnce);
    void CancelMovement();

    /// What is moved; "." for this node.
    Handle<Node> _target;
    /// The nearest panel above the target, unless it is given.
    Handle<Panel> _panelRegion;
    /// The content's extent: the target's own widget unless it is given, and else all widgets below the target.
    Handle<Widget> _contentRect;
    bool _restrictWithinPanel = false;
    DragEffect _dragEffect = DragEffect::MomentumAndSpring;
    float _momentumAmount = 35;
    /// For each notch of the wheel.
    Vec2 _scrollMomentum;
    /// A factor on the finger's movement, for each of the target's axes.
    Vec2 _dragMovement{1, 1};
    STORED(DragSurface, _target, _panelRegion, _contentRect, _restrictWithinPanel, _dragEffect, _momentumAmount,
           _scrollMomentum, _dragMovement)

private:
    /// The exact position starts again from where the target stands; a glide under way goes on.
    void OnEnable() override { _remainder = {}; }
    void OnDisable() override { _hasDragStarted = false; }
    void OnLateUpdate() override;
    void Release();
    void Glide();
    /// Slows the momentum for one frame, and answers the way that it covers meanwhile.
    Vec2 DampMomentum();
    void Move(Vec2 worldDelta);
    void CancelSpring();
    bool IsZooming() const;
    Panel* Region() const;
    Affine ParentTransform() const;

    /// The part of a unit by which the target's rounded position lags behind.
    Vec2 _remainder;
    Vec2 _momentum;
    Vec2 _scroll;
    bool _isPressed = false;
    bool _hasDragStarted = false;
};

/// Passes the touches of its node to a `ScrollItem` that does not lie above it. One that does gets them anyway.
class DragScrollItem : public Component {
public:
    Handle<ScrollItem> _scrollItem;
    STORED(Component, _scrollItem)

private:
    void OnPress(bool pressed) override;
    void OnDrag(Vec2 delta) override;
    void OnWheel(float notches) override;
    void OnDisable() override { OnPress(false); }
    ScrollItem* Receiver() const;
};
