#pragma once

#include "platform/widgets/widgets.h"

/// Slides a background layer to the left in proportion to how far a foreground has been scrolled.
class TownPerspective : public Component {
public:
    /// The foreground is as wide as its touch box.
    void SetTarget(Node& target);
    /// Measures the layer: its sprites lie side by side.
    void InitPerspective();

private:
    void OnCreate() override { InitPerspective(); }
    void OnUpdate() override;

    Handle<Node> _target;
    float _targetMoveSizeX = 0;
    float _possibleMoveSizeX = 0;
};
