/*
 * Plays a rig's animations on several tracks and draws its sprites in the resulting pose. Load
 * takes the rig and clears tracks and handlers, so animations and handlers are set after it.
 * OnUpdate advances the tracks and calls the handlers; Pose works out the bones afresh from the
 * tracks' times whenever Draw, Bounds or BoneWorldPosition asks.
 */
#include "platform/animation/skeleton.h"

#include "platform/engine/engine.h"
#include "platform/graphics/draw_list.h"

REGISTER_COMPONENT(Skeleton);

namespace {

/// How far a bone is from its rest pose.
struct BoneMotion {
    // Sets the one property of the curve and leaves the others. Colour keeps the alpha and alpha
    // keeps the colour, so the two kinds of curve can come in either order.
    void Take(const Curve& curve, float time) {
        using enum Curve::Property;
        const float value = curve.ValueAt(time);
        switch (curve.property) {
        case x: offset.x = value; break;
        case y: offset.y = value; break;
        case scale: size = {value, value}; break;
        case scaleX: size.x = value; break;
        case scaleY: size.y = value; break;
        case rotation: degrees = value; break;
        case color: tint = curve.ColorAt(time).WithAlpha(tint.a); break;
        case alpha:
        case active: tint.a = value; break;
        }
    }

    Vec2 offset;
    Vec2 size{1, 1};
    float degrees = 0;
    Color tint;
};

}  // namespace

void Skeleton::OnCreate() {
    _onComplete.clear();
    _onEvent.clear();
    if (_rig.empty()) return;
    const Shared<Rig> rig = FindAsset<Rig>(_rig);
    if (!rig) throw Error("There is no rig " + _rig);
    // Passes a copy, since Load assigns the view it is given to _skin itself.
    Load(rig, std::string(_skin));
    if (!_animation.empty()) SetAnimation(0, _animation, true);
}

void Skeleton::Load(Shared<Rig> rig, std::string_view skin) {
    // A malformed rig fails here, once, rather than in every frame.
    if (rig) rig->GetModel();
    _loaded = std::move(rig);
    _skin = skin;
    // The old tracks' curves name bones of the old rig, which the new one may not have.
    _tracks = {};
    _onComplete.clear();
    _onEvent.clear();
}

void Skeleton::SetAnimation(int track, std::string_view name, bool loops) {
    if (!HasAnimation(name)) throw Error(Format("The rig {0} has no animation \"{1}\"", _loaded->Name(), name));
    // Replaces the whole track, including any mix under way. The new serial tells Advance that the
    // track was set again, even to the same animation.
    _tracks.at(track) = {std::string(name), _loaded->GetModel().animations.At(name), loops, 0, ++_lastSerial};
}

void Skeleton::SetAnimation(int track, std::string_view name, bool loops, float mixSeconds) {
    // Copied before the call below overwrites the track. If a mix was under way, the new one
    // starts from the animation that it was leading to.
    const Track before = _tracks.at(track);
    SetAnimation(track, name, loops);
    if (mixSeconds <= 0 || !before.timeline) return;
    Track& now = _tracks.at(track);
    now.mixFrom = before.timeline;
    now.mixFromLoops = before.loops;
    now.mixFromTime = before.time;
    now.mixDuration = mixSeconds;
}

void Skeleton::OnUpdate() {
    const float seconds = Time().delta * _timeScale;
    for (Track& track : _tracks) {
        // A handler called for an earlier track may have destroyed this component. A zero or
        // negative step leaves the tracks as they are.
        if (track.timeline && seconds > 0 && !IsDestroyed()) Advance(track, seconds);
    }
}

void Skeleton::Advance(Track& track, float seconds) {
    // A handler may play something else on this track, so the rest works from a copy.
    if (track.mixFrom) {
        track.mixTime += seconds;
        const float fromLength = track.mixFrom->length;
        // The old animation keeps moving while it is mixed out, but its events and its end are no
        // longer reported.
        track.mixFromTime = track.mixFromLoops && fromLength > 0 ? std::fmod(track.mixFromTime + seconds, fromLength)
                                                                 : std::min(track.mixFromTime + seconds, fromLength);
        if (track.mixTime >= track.mixDuration) track.mixFrom = nullptr;
    }
    const Track before = track;
    const float length = before.timeline->length, now = before.time + seconds;
    // A finished play rests at its length, so it stops here in later frames and completes just
    // once.
    if (before.time >= length) return;
    track.time = before.loops ? std::fmod(now, length) : std::min(now, length);

    // A play that reaches its end hears an event set at the end, even when the frame ends exactly there.
    const bool reachesEnd = !before.loops && now >= length;
    for (const TimelineEvent& event : before.timeline->events) {
        // The span includes its start and not its end, so an event on a frame boundary is heard
        // once. When a loop of length 1 goes from 0.9 to 1.1, events from 0.9 on pass, and so do
        // those before 0.1. However long the step, an event is heard at most once in it.
        const bool isPassed = (event.time >= before.time && (event.time < now || reachesEnd)) ||
                              (before.loops && event.time < now - length);
        if (!isPassed) continue;
        // Goes through a copy, as a handler may change the list while it runs.
        for (const EventHandler& handler : List<EventHandler>(_onEvent)) handler(event);
    }
    // A loop completes whenever it wraps. If an event handler has set this track again, the old
    // animation's end is not reported.
    if (now < length || track.serial != before.serial) return;
    for (const CompleteHandler& handler : List<CompleteHandler>(_onComplete)) handler(before.name);
}

List<Skeleton::PosedBone> Skeleton::Pose() const {
    const Rig::Model& model = _loaded->GetModel();
    List<BoneMotion> motions(model.bones.size());
    for (const Track& track : _tracks) {
        if (!track.timeline) continue;
        if (!track.mixFrom) {
            // Later tracks overwrite just the properties that their curves set, so an earlier
            // track shows through elsewhere.
            for (const Curve& curve : track.timeline->curves)
                motions[model.BoneIndex(curve.target)].Take(curve, track.time);
            continue;
        }
        // During a mix each bone moves from where the old animation holds it to where the new one does.
        List<BoneMotion> from(model.bones.size()), to(model.bones.size());
        for (const Curve& curve : track.mixFrom->curves)
            from[model.BoneIndex(curve.target)].Take(curve, track.mixFromTime);
        for (const Curve& curve : track.timeline->curves) to[model.BoneIndex(curve.target)].Take(curve, track.time);
        const float amount = Clamp01(track.mixTime / track.mixDuration);
        for (int i = 0; i < motions.Count(); ++i) {
            // Bones without a curve count as at rest, so a turn from 0 to 90 stands at 45 halfway
            // through. A mixing track writes these values for all bones, over those of earlier
            // tracks.
            motions[i].offset = Lerp(from[i].offset, to[i].offset, amount);
            motions[i].size = Lerp(from[i].size, to[i].size, amount);
            motions[i].degrees = Lerp(from[i].degrees, to[i].degrees, amount);
            // Tint is not blended: the new animation's applies from the start of the mix.
            motions[i].tint = to[i].tint;
        }
    }
    const PosedBone mirror{Affine::Of({}, 0, {_flipX ? -1.0f : 1.0f, _flipY ? -1.0f : 1.0f}), _tint};
    List<PosedBone> pose;
    for (const Rig::Bone& bone : model.bones) {
        const BoneMotion& motion = motions[pose.Count()];
        // A parent of -1 falls back to the mirror, which is how the flips and the tint reach the
        // whole figure. Any other parent is already in the list, because parents come first.
        const PosedBone parent = pose.Get(bone.parent, mirror);
        pose.Add({parent.transform * Affine::Of(bone.position + motion.offset, motion.degrees, motion.size),
                  parent.tint * motion.tint});
    }
    return pose;
}

Vec2 Skeleton::BoneWorldPosition(std::string_view name) const {
    // The bone's origin is in the node's space until the world transform is applied. The name must
    // be that of a bone in the loaded rig.
    return GetNode().WorldTransform().Apply(Pose()[_loaded->GetModel().BoneIndex(name)].transform.origin);
}

Rect Skeleton::Bounds() const {
    if (!_loaded) return {};
    const List<PosedBone> pose = Pose();
    // Empty until the first part counts; starting from a blank Rect would draw that into the
    // union.
    std::optional<Rect> bounds;
    for (const Rig::Part& part : _loaded->GetModel().parts) {
        if (!Shows(part) || !part.countsInBounds) continue;
        const Rect box = (pose[part.bone].transform * part.placement).Bounds(Rect::Around({}, part.size));
        bounds = bounds ? bounds->Union(box) : box;
    }
    return bounds.value_or(Rect{});
}

void Skeleton::Draw(DrawList& list, const DrawContext& context) {
    if (!_loaded) return;
    const List<PosedBone> pose = Pose();
    for (const Rig::Part& part : _loaded->GetModel().parts) {
        if (!Shows(part)) continue;
        const PosedBone& bone = pose[part.bone];
        list.Add(DrawSprite{.art = part.art,
                            .transform = context.transform * bone.transform * part.placement,
                            .box = Rect::Around({}, part.size),
                            .tint = bone.tint * part.tint * Color::White().WithAlpha(context.alpha)});
    }
}
