#pragma once

#include "platform/engine/engine.h"

/// Scales a map between fixed limits by two fingers, or by keys in a developer's run. It goes on the node of the map's
/// `ScrollItem`, and rests during a tutorial.
class PinchZoom : public Component {
public:
    static constexpr float MIN_SCALE = 1.02f;
    static constexpr float MAX_SCALE = 1.8f;

    bool IsScaling() const { return _isScaling; }
    void UpdateScale(Vec3 scale);

private:
    void OnUpdate() override;
    /// E out and W in, by a tenth of the whole scale at a time; a press at or past a limit sets the limit.
    void ZoomByKeys();
    /// One step in or out. False at the limit.
    bool Step(bool zoomsIn);
    /// A finger of the pinch has lifted: the scale comes up to the smallest, and the map is kept in view.
    void EndPinch();
    void KeepMapInView(bool atOnce);

    bool _isScaling = false;
};
