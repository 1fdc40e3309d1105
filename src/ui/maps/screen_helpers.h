#pragma once

#include "platform/widgets/widgets.h"

/// Keeps its node upright on the screen, however the nodes above it are turned.
class CameraFacingBillboard : public Component {
    void OnLateUpdate() override;
};

/// Squeezes its node once, by how far the device's own screen falls short of 2:1, and then removes itself.
class AspectRatio43Converter : public Component {
public:
    static unsigned GetGreatestCommonDivisor(unsigned value1, unsigned value2);

private:
    void OnCreate() override;
};

/// Fits what lies below its node, designed for another resolution, to the picture. The picture itself never changes its
/// shape, so the camera's size and aspect show as this node's scale.
class MultiScaleCamera : public Component {
public:
    NESTED_ENUM(ScalePolicy, int, SHOW_ALL, EXACT_FIT, FIXED_WIDTH, FIXED_HEIGHT, NO_BORDER, STRETCH);

    /// Fits only the aspect.
    void Set();
    void Set2();

    float _desiredWidth = kScreenWidth;
    float _desiredHeight = kScreenHeight;
    float _pixelsToUnits = Camera::kUnit;
    ScalePolicy _scalePolicy = ScalePolicy::SHOW_ALL;
    STORED(Component, _desiredWidth, _desiredHeight, _pixelsToUnits, _scalePolicy)

private:
    /// `size` is half the height of the view, in camera units.
    void Look(float size);
};

/// Shows the frame rate in a corner, in every scene: `PersistentComponent<DrawFPS>()`.
class DrawFPS : public Component {
    void OnCreate() override;
    void OnUpdate() override;

    Handle<Label> _text;
    int _fps = 0;
    double _time = 0;
};
