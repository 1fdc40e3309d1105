#pragma once

#include "platform/engine/component.h"

NAMED_ENUM(Easing, int, Linear, EaseIn, EaseOut, EaseInOut, BounceIn, BounceOut);

/// Maps 0 to 1 onto 0 to 1.
float Ease(Easing easing, float progress);

/// Moves something from one state to another on the unscaled clock, for as long as it is enabled.
/// One from a layout plays at once; `Begin` starts one from code.
class Tween : public Component {
public:
    NESTED_ENUM(Style, int, Once, Loop, PingPong);

    /// The node's tween `T`, added if need be, rewound to play once and linearly, without a finish handler.
    template <class T>
    static T& Start(Node& node, float duration, float delay = 0) {
        T& tween = node.GetOrAdd<T>();
        tween.Restart(duration, delay);
        return tween;
    }

    /// Called each time that a tween of the style `Once` reaches an end. It may restart the tween.
    Tween& OnFinished(std::function<void()> handler) {
        _onFinished = std::move(handler);
        return *this;
    }
    Tween& Eased(Easing easing) {
        _easing = easing;
        return *this;
    }

    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    /// Goes back to where the present direction begins.
    void ResetToBeginning();
    void Sample(float progress) { Apply(Ease(_easing, Clamp01(progress))); }
    /// Jumps to the end and stops, without calling the handler.
    void SkipToEnd();

    float _duration = 1;
    float _delay = 0;
    Easing _easing = Easing::Linear;
    Style _style = Style::Once;
    STORED(Component, _duration, _delay, _easing, _style)

protected:
    virtual void Apply(float factor) = 0;
    /// Takes the end value now and finishes at the first update, so that a handler set meanwhile is called.
    void SampleEnd() { Sample(_progress = 1); }
    void OnStart() override { Sample(_progress); }
    void OnUpdate() override;

private:
    void Restart(float duration, float delay);
    void Play(bool isForward);

    float _progress = 0;
    float _waited = 0;
    bool _isForward = true;
    std::function<void()> _onFinished;
};

/// A tween of one value. `Self` says how to read and write it.
template <class Self, class Value>
class ValueTween : public Tween {
public:
    /// From the present value. Without a duration the value is set at once, and the tween finishes at its first update.
    static Self& Begin(Node& node, float duration, Value to) { return Begin(node, duration, Self::Read(node), to); }
    static Self& Begin(Node& node, float duration, Value from, Value to) {
        Self& tween = Start<Self>(node, duration);
        tween._from = from;
        tween._to = to;
        duration > 0 ? tween.Sample(0) : tween.SampleEnd();
        return tween;
    }

    Value _from{};
    Value _to{};
    STORED(Tween, _from, _to)

protected:
    void Apply(float factor) override { Self::Write(GetNode(), factor == 1 ? _to : Lerp(_from, _to, factor)); }
};

struct TweenPosition : ValueTween<TweenPosition, Vec3> {
    static Vec3 Read(const Node& node) { return node.Position(); }
    static void Write(Node& node, Vec3 position) { node.SetPosition(position); }
};

struct TweenScale : ValueTween<TweenScale, Vec3> {
    static Vec3 Read(const Node& node) { return node.Scale(); }
    static void Write(Node& node, Vec3 scale) { node.SetScale(scale); }
};

/// Turns the short way round.
struct TweenRotation : ValueTween<TweenRotation, float> {
    static float Read(const Node& node) { return node.Rotation(); }
    static void Write(Node& node, float degrees) { node.SetRotation(degrees); }
    void Apply(float factor) override { Write(GetNode(), _from + std::remainder(_to - _from, 360.0f) * factor); }
};

struct TweenAlpha : ValueTween<TweenAlpha, float> {
    static float Read(const Node& node);
    static void Write(Node& node, float alpha);
};

struct TweenColor : ValueTween<TweenColor, Color> {
    static Color Read(const Node& node);
    static void Write(Node& node, Color color);
};

/// Pulls its node toward a local position, quickly at first and ever more gently.
class SpringPosition : public Component {
public:
    static SpringPosition& Begin(Node& node, Vec3 target, float strength, std::function<void()> onFinished = {});

private:
    void OnUpdate() override;

    Vec3 _target;
    float _strength = 10;
    std::function<void()> _onFinished;
};
