#pragma once

#include "platform/animation/tween.h"

/// Turns the grid of banners on its node into an endless carousel.
class CycleAnimation : public Component {
public:
    void StartAnim();
    void StopAnim();

    STORED(Component, _twenner)

private:
    void OnStart() override { StartAnim(); }
    void Roll();
    void OnFinished();

    /// Runs only while the carousel does.
    Handle<Tween> _twenner;
    bool _isLoop = false;
};

/// Slides a side panel in and out. The account remembers which it was.
class ShowCloseAnimation : public Component {
public:
    void Roll();

private:
    void OnStart() override;
    void SetShown(bool isShow);

    bool _isShow = false;
};

/// Jitters its node around the place where it was added.
class Shaking : public Component {
public:
    void StartShaking(float time, float shakeAmount);
    void StopShaking();
    void Freeze(bool freezeX, bool freezeY, bool freezeZ);

private:
    void OnCreate() override { _originalPos = GetNode().Position(); }
    void OnUpdate() override;

    bool _shaking = false;
    float _time = 0;
    float _shakeAmount = 0.7f;
    Vec3 _originalPos;
    bool _freezeX = false;
    bool _freezeY = false;
    bool _freezeZ = false;
};

/// Destroys its node after a time.
class TimeBomb : public Component {
public:
    void StartBomb(float time) {
        _isStart = true;
        _time = time;
    }

    STORED(Component, _isStart, _time)

private:
    void OnUpdate() override;

    bool _isStart = false;
    float _time = 0;
};
