#pragma once

#include "platform/animation/tween.h"

/// Turns by the full difference of its two angles, even when that is more than half a turn.
struct TweenAxisRotation : ValueTween<TweenAxisRotation, float> {
    static float Read(const Node& node) { return node.Rotation(); }
    static void Write(Node& node, float degrees) { node.SetRotation(degrees); }
};

/// Moves the value of the slider on its node.
struct TweenSlider : ValueTween<TweenSlider, float> {
    static TweenSlider& Begin(Node& go, float duration, float fromValue, float toValue, Easing method);
    static TweenSlider& Begin(Node& go, float duration, float toValue) {
        return Begin(go, duration, Read(go), toValue, Easing::Linear);
    }

    static float Read(const Node& node);
    static void Write(Node& node, float value);
};

/// Moves its node along arcs, on the scaled clock. Movement from outside carries over into the rest of the jump.
class TweenJump : public Component {
public:
    using TweenJumpBounceDelegate = std::function<void(Node&, int bounce)>;
    using TweenJumpEndDelegate = std::function<void(Node&)>;

    struct Jump {
        float duration = 0;
        Vec3 startPos;
        Vec3 endPos;
        float height = 0;
        /// The number of arcs; 0 is a straight line.
        int jumps = 0;
        float delay = 0;
        /// Smaller hops that follow.
        int bounce = 0;
        bool isWorldPos = false;
    };

    /// Replaces the node's jump.
    static TweenJump& Begin(Node& target, const Jump& jump);
    static void Remove(Node& target);

    void SetJump(const Jump& jump);
    void SetBounceDelegate(TweenJumpBounceDelegate call) { _bounceDelegate = std::move(call); }
    void SetEndDelegate(TweenJumpEndDelegate call) { _endDelegate = std::move(call); }
    bool IsDone() const { return !_isJump; }

private:
    void OnUpdate() override;
    void SetBounce();
    Vec3 Place() const { return _jump.isWorldPos ? GetNode().WorldPosition() : GetNode().Position(); }
    void MoveTo(Vec3 position);

    TweenJumpBounceDelegate _bounceDelegate;
    TweenJumpEndDelegate _endDelegate;
    Jump _jump;
    Vec3 _displacement;
    Vec3 _previousPos;
    float _elapsed = 0;
    bool _isJump = false;
};
