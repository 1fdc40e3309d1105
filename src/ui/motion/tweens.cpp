/*
 * Tweens for a slider's value and for a node that jumps along arcs. A jump is set up by `SetJump`
 * and moved on by `OnUpdate`; when it lands, `SetBounce` either reports the end or feeds a smaller
 * hop back into `SetJump`. `MoveTo` records each place it writes, which is how movement from
 * outside is noticed.
 */
#include "ui/motion/tweens.h"

#include "platform/engine/engine.h"
#include "platform/widgets/slider.h"

REGISTER_COMPONENT(TweenAxisRotation);
REGISTER_COMPONENT(TweenSlider);
REGISTER_COMPONENT(TweenJump);

TweenSlider& TweenSlider::Begin(Node& go, float duration, float fromValue, float toValue, Easing method) {
    TweenSlider& tween = ValueTween::Begin(go, duration, Clamp01(fromValue), Clamp01(toValue));
    tween.Eased(method);
    return tween;
}

float TweenSlider::Read(const Node& node) { return node.Get<Slider>().Value(); }
void TweenSlider::Write(Node& node, float value) { node.Get<Slider>().SetValue(value); }

TweenJump& TweenJump::Begin(Node& target, const Jump& jump) {
    // An earlier jump has to go first, or both would move the node.
    Remove(target);
    TweenJump& tween = target.Add<TweenJump>();
    tween.SetJump(jump);
    return tween;
}

void TweenJump::Remove(Node& target) {
    // Held as a `Component` because the static `Remove(Node&)` hides the inherited `Remove()` in
    // this class.
    if (Component* tween = target.TryGet<TweenJump>()) tween->Remove();
}

void TweenJump::SetJump(const Jump& jump) {
    _jump = jump;
    _displacement = jump.endPos - jump.startPos;
    _elapsed = 0;
    _isJump = true;
    MoveTo(jump.startPos);
}

void TweenJump::MoveTo(Vec3 position) {
    _jump.isWorldPos ? GetNode().SetWorldPosition(position) : GetNode().SetPosition(position);
    _previousPos = position;
}

void TweenJump::OnUpdate() {
    if (!_isJump) return;
    if (_jump.delay > 0) {
        _jump.delay -= Time().delta;
        return;
    }
    _elapsed += Time().delta;
    // Also keeps a duration of zero from being a divisor: such a jump is complete on its first
    // step.
    const float progress = _elapsed < _jump.duration ? _elapsed / _jump.duration : 1;
    // With 2 jumps, progress 0.25 gives arc 0.5 and the full height, since 4 * 0.5 * 0.5 is 1.
    // Progress 0.5 and 1 both give arc 0, which is on the ground.
    const float arc = std::fmod(progress * static_cast<float>(_jump.jumps), 1.0f);
    // Whatever has moved the node since the last step is added to the start, so the rest of the
    // path shifts with it.
    _jump.startPos += Place() - _previousPos;
    MoveTo(_jump.startPos + _displacement * progress + Vec3(0, _jump.height * 4 * arc * (1 - arc)));
    if (_elapsed >= _jump.duration) SetBounce();
}

void TweenJump::SetBounce() {
    constexpr float kHopDuration = 0.65f, kHopHeight = 0.2f, kHopDistance = -0.07f, kShortestDirection = 0.00001f;
    if (_jump.bounce < 1) {
        _isJump = false;
        if (const auto call = _endDelegate) call(GetNode());
        return;
    }
    if (const auto call = _bounceDelegate) call(GetNode(), _jump.bounce);
    const Vec3 direction = _jump.startPos - _displacement;
    const Vec3 offset =
        direction.Length() > kShortestDirection ? direction * (kHopDistance / direction.Length()) : Vec3();
    // A jump of 1 second and height 100 with 2 bounces is followed by hops of 0.65 seconds and
    // height 20, then about 0.42 seconds and height 4.
    SetJump({.duration = _jump.duration * kHopDuration,
             .startPos = Place(),
             .endPos = Place() + offset,
             .height = _jump.height * kHopHeight,
             .jumps = 1,
             .bounce = _jump.bounce - 1,
             .isWorldPos = _jump.isWorldPos});
}
