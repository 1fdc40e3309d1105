#pragma once

#include "platform/animation/skeleton.h"

/// Keeps its node on a bone of a skeleton.
class RigFollower : public Component {
public:
    static RigFollower& Add(Node& target) { return target.GetOrAdd<RigFollower>(); }

    void Init(Handle<Skeleton> skeletonAnimation, std::string_view boneName);
    bool IsActive() const { return _skeletonAnimation && _skeletonAnimation->HasBone(_bone); }

private:
    void OnUpdate() override;

    Handle<Skeleton> _skeletonAnimation;
    std::string _bone;
};

/// Follows a bone of the raid boss, and stretches a line from there to a sibling node.
class RaidRigFollower : public Component {
public:
    static RaidRigFollower& Add(Node& target) { return target.GetOrAdd<RaidRigFollower>(); }

    void Init(Handle<Skeleton> skeletonAnimation, std::string_view boneName, Handle<Widget> line, Handle<Node> target);

private:
    void OnLateUpdate() override;

    Handle<Widget> _line;
    Handle<Node> _target;
};

/// Plays one animation of its node's skeleton, and then hands the node to a callback or destroys it.
class RigAnimationSequence : public Component {
public:
    using AnimationSequenceDelegate = std::function<void(Node&)>;

    void Play(std::string_view aniName, AnimationSequenceDelegate completeDelegate = {});
};

/// Gives a skeleton that was stored without a rig the one that it names.
class RigApply : public Component {
public:
    STORED(Component, _assetBundle, _rigData)

private:
    void OnCreate() override;
    void DestroySelf() { Remove(); }

    std::string _assetBundle;
    std::string _rigData;
};
