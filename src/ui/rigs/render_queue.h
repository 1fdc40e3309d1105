#pragma once

#include "platform/widgets/widget.h"

/// Sorts a figure or an effect by a render queue. The widgets begin at queue 3000: a queue from 1000 up is that many
/// steps above the first widget, within the layer that the node lies in; one far below is an offset from the node's
/// own place.
void SortAtRenderQueue(Drawable& drawable, int renderQueue);

/// Holds the figures and effects of its node at one place in the picture's order.
class RenderQChanger : public Component {
public:
    void ChangeRenderQueue(int renderQueue);
    /// Applies the place now.
    void Reset();
    /// Applies it again in the next frame.
    void ReChange() { _isChange = false; }
    bool IsChange() const { return _isChange; }

    STORED(Component, _renderQueue)

private:
    void OnCreate() override { Reset(); }
    void OnEnable() override { ReChange(); }
    void OnUpdate() override;

    int _renderQueue = 3100;
    bool _isChange = false;
};

/// Keeps the figures and effects of its node just above a widget or, with a negative offset, just below it.
class TargetRenderQChanger : public Component {
public:
    void SetTarget(Handle<Widget> target, int renderQ);
    void ChangeRenderQ(int renderQ) { SetTarget(_target, renderQ); }
    bool HasTarget() const { return static_cast<bool>(_target); }
    const Widget* Target() const { return _target.Get(); }
    int RenderQ() const { return _renderQ; }

    STORED(Component, _target, _renderQ)

private:
    void OnCreate() override { ChangeRenderQ(_renderQ); }

    Handle<Widget> _target;
    int _renderQ = 1;
};

/// Scales the particle effects at and below its node, which are then drawn at their own scale alone. Screens scale the
/// node by the same factor first.
class ParticleScaling : public Component {
public:
    void SetScale(float scale);
};
