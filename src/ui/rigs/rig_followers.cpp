/*
 * Small helpers that tie nodes to skeletons: they move a node with a bone, stretch a line to a
 * target, play a one-shot animation, or load a stored rig. The raid variant leaves the bone
 * tracking to a `RigFollower` on the same node and only shapes the line.
 */
#include "ui/rigs/rig_followers.h"

#include "ui/rigs/render_queue.h"

REGISTER_COMPONENT(RigFollower);
REGISTER_COMPONENT(RaidRigFollower);
REGISTER_COMPONENT(RigAnimationSequence);
REGISTER_COMPONENT(RigApply);

void RigFollower::Init(Handle<Skeleton> skeletonAnimation, std::string_view boneName) {
    _skeletonAnimation = std::move(skeletonAnimation);
    _bone = boneName;
}

void RigFollower::OnUpdate() {
    if (IsActive())
        GetNode().SetWorldPosition({_skeletonAnimation->BoneWorldPosition(_bone), GetNode().WorldPosition().z});
}

void RaidRigFollower::Init(Handle<Skeleton> skeletonAnimation, std::string_view boneName, Handle<Widget> line,
                           Handle<Node> target) {
    RigFollower::Add(GetNode()).Init(std::move(skeletonAnimation), boneName);
    _line = std::move(line);
    _target = std::move(target);
}

void RaidRigFollower::OnLateUpdate() {
    constexpr float kLineOverhang = 12;
    if (!_line || !_target) return;
    // Local positions, comparable only while both nodes share a parent.
    const Vec3 fromTarget = GetNode().Position() - _target->Position();
    _line->SetWidth(std::trunc(fromTarget.Length() + kLineOverhang));
    // The half turn points the line back at the target: one lying to the left gives 0 + 180.
    _line->GetNode().SetRotation(std::atan2(fromTarget.y, fromTarget.x) / kRadiansPerDegree + 180);
}

void RigAnimationSequence::Play(std::string_view aniName, AnimationSequenceDelegate completeDelegate) {
    Skeleton& skeleton = GetNode().Get<Skeleton>();
    skeleton.SetAnimation(0, aniName, false);
    skeleton.OnComplete(*this, [this, callback = std::move(completeDelegate)](const std::string&) {
        // With a callback, the node's removal is up to the callback.
        callback ? callback(GetNode()) : GetNode().Destroy();
    });
}

void RigApply::OnCreate() {
    constexpr float kLingerSeconds = 0.1f;
    // Scheduled before the early return, so the component removes itself in either case.
    Delay(kLingerSeconds, &RigApply::DestroySelf);
    Skeleton* skeleton = GetNode().TryGet<Skeleton>();
    if (!skeleton || skeleton->GetRig()) return;
    skeleton->Load(FindAsset<Rig>(_assetBundle + _rigData));
    // Puts the newly loaded figure in its place in the drawing order.
    if (auto* changer = GetNode().TryGet<RenderQChanger>()) changer->Reset();
}
