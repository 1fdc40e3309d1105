/*
 * Advances tweens and springs on the unscaled clock. `Play` enables a tween; `OnUpdate` then waits
 * out the delay, moves the linear `_progress` and passes it to `Sample`, which eases it and
 * applies the result. Both kinds of component disable themselves on finishing, before they call
 * their handler, so that the handler can start them again.
 */
#include "platform/animation/tween.h"

#include "platform/animation/appearance.h"
#include "platform/engine/engine.h"
#include "platform/widgets/widgets.h"

REGISTER_COMPONENT(TweenPosition);
REGISTER_COMPONENT(TweenScale);
REGISTER_COMPONENT(TweenRotation);
REGISTER_COMPONENT(TweenAlpha);
REGISTER_COMPONENT(TweenColor);
REGISTER_COMPONENT(SpringPosition);

namespace {

/// A ball that is dropped onto 1 and rebounds three times, each time half as long.
float Bounce(float progress) {
    // The fall takes 1 and the rebounds 1, 0.5 and 0.25, together 2.75.
    float time = progress * 2.75f;
    if (time < 1) return time * time;
    time -= 1;
    float span = 1;
    // Finds the current rebound and the time within it. Progress 0.8 gives 2.2, less the fall 1.2,
    // less the first rebound 0.2 in a span of 0.5, so the result is 1 - 0.2 * 0.3 = 0.94.
    for (; time > span && span > 0.25f; span /= 2) time -= span;
    return 1 - time * (span - time);
}

}  // namespace

float Ease(Easing easing, float progress) {
    // The ends are exact, free of rounding in the curves; `ValueTween::Apply` compares the factor
    // with 1 to write `_to` itself.
    if (progress <= 0 || progress >= 1) return Clamp01(progress);
    constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;
    switch (easing) {
    case Easing::EaseIn: return 1 - std::cos(progress * kQuarterTurn);
    case Easing::EaseOut: return std::sin(progress * kQuarterTurn);
    case Easing::EaseInOut: return progress * progress * (3 - 2 * progress);
    case Easing::BounceIn: return Bounce(progress);
    // The same curve turned round: the small rebounds come first, off 0, and the long sweep to 1
    // last.
    case Easing::BounceOut: return 1 - Bounce(1 - progress);
    default: return progress;
    }
}

// `Start` may hand out a tween that was used before, so everything but the values to move between
// is reset here. Set the easing, style and handler after this.
void Tween::Restart(float duration, float delay) {
    _duration = duration;
    _delay = delay;
    _easing = Easing::Linear;
    _style = Style::Once;
    _onFinished = nullptr;
    _progress = 0;
    Play(true);
}

// Keeps `_progress`, so a tween turned round midway goes back from where it is, though it waits
// for the delay again.
void Tween::Play(bool isForward) {
    _isForward = isForward;
    _waited = 0;
    SetEnabled(true);
}

void Tween::ResetToBeginning() {
    _waited = 0;
    Sample(_progress = _isForward ? 0 : 1);
}

void Tween::SkipToEnd() {
    Sample(_progress = _isForward ? 1 : 0);
    SetEnabled(false);
}

void Tween::OnUpdate() {
    _waited += Time().unscaledDelta;
    if (_waited < _delay) return;
    // Without a duration, one step covers the whole way.
    const float step = _duration > 0 ? Time().unscaledDelta / _duration : 1;
    _progress += _isForward ? step : -step;
    if (_isForward ? _progress < 1 : _progress > 0) return Sample(_progress);

    if (_style == Style::Once) {
        // Stops before the handler runs, as disabling afterwards would undo a restart made by it.
        // The handler is copied because a restart clears `_onFinished` while it is running.
        SkipToEnd();
        if (const auto handler = _onFinished) handler();
        return;
    }
    // Carries the overshoot into the next cycle. Going forward to 1.25, `Loop` continues at 0.25,
    // while `PingPong` turns and continues at 0.75.
    const float beyond = std::fmod(_isForward ? _progress - 1 : -_progress, 1.0f);
    if (_style == Style::PingPong) _isForward = !_isForward;
    Sample(_progress = _isForward ? beyond : 1 - beyond);
}

float TweenAlpha::Read(const Node& node) { return AlphaOf(node); }
void TweenAlpha::Write(Node& node, float alpha) { SetAlphaOf(node, alpha); }
Color TweenColor::Read(const Node& node) { return ColorOf(node); }
void TweenColor::Write(Node& node, Color color) { ApplyColor(node, color); }

SpringPosition& SpringPosition::Begin(Node& node, Vec3 target, float strength, std::function<void()> onFinished) {
    // A spring already on the node is redirected, and its earlier handler is dropped uncalled.
    SpringPosition& spring = node.GetOrAdd<SpringPosition>();
    spring._target = target;
    spring._strength = strength;
    spring._onFinished = std::move(onFinished);
    spring.SetEnabled(true);
    return spring;
}

void SpringPosition::OnUpdate() {
    constexpr float kCloseEnough = 0.1f;
    // The exponential is the share of the distance that remains, so the pace does not depend on
    // the frame rate. With strength 10, an update of 0.1 seconds leaves about 37 of 100 units.
    const Vec3 next = Lerp(_target, GetNode().Position(), std::exp(-_strength * Time().unscaledDelta));
    // The distance only shrinks by a factor, so the last bit is jumped.
    const bool hasArrived = (next - _target).Length() < kCloseEnough;
    GetNode().SetPosition(hasArrived ? _target : next);
    if (!hasArrived) return;
    SetEnabled(false);
    // Copied, since the handler may call `Begin` on this node and replace `_onFinished`.
    if (const auto handler = _onFinished) handler();
}
