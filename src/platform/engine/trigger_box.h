#pragma once

#include "platform/engine/component.h"

/// Sends `OnTriggerEnter` and `OnTriggerLeave` to its node as other trigger boxes come to overlap it and part from it.
class TriggerBox : public Component {
public:
    void SetSize(Vec2 size) { _size = size; }
    Rect WorldBounds() const { return GetNode().WorldTransform().Bounds(Rect::Around({}, _size)); }

    STORED(Component, _size)

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    Vec2 _size{100, 100};
    List<Handle<TriggerBox>> _touching;
};
