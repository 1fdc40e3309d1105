#pragma once

#include "platform/animation/rig.h"
#include "platform/widgets/widget.h"

/// Shows a rig and plays its animations on the scaled clock. A later track overrides an earlier one.
/// A layout gives it a `rig` (an asset path) and, if wanted, a `skin` and an `animation` to loop.
class Skeleton : public Drawable {
public:
    static constexpr int kTrackCount = 3;
    /// Gets the animation's name at the end of a play and of each cycle of a loop.
    using CompleteHandler = std::function<void(const std::string& animation)>;
    using EventHandler = std::function<void(const TimelineEvent&)>;

    /// Starts afresh: no animation plays and no handler is left.
    void Load(Shared<Rig> rig, std::string_view skin = "");
    const Shared<Rig>& GetRig() const { return _loaded; }
    void SetSkin(std::string_view skin) { _skin = skin; }

    bool HasAnimation(std::string_view name) const { return _loaded && _loaded->GetModel().animations.Contains(name); }
    /// Throws on an unknown name.
    void SetAnimation(int track, std::string_view name, bool loops);
    /// The same, passing from what the track plays over `mixSeconds` instead of at once.
    void SetAnimation(int track, std::string_view name, bool loops, float mixSeconds);
    void SetTrackTime(int track, float seconds) { _tracks.at(track).time = seconds; }
    void ClearTrack(int track) { _tracks.at(track) = {}; }
    /// "" on an empty track.
    const std::string& AnimationName(int track = 0) const { return _tracks.at(track).name; }

    void OnComplete(Component& owner, CompleteHandler handler) {
        _onComplete.Add(owner.WhileAlive(std::move(handler)));
    }
    void OnEvent(Component& owner, EventHandler handler) { _onEvent.Add(owner.WhileAlive(std::move(handler))); }

    bool HasBone(std::string_view name) const { return _loaded && _loaded->GetModel().BoneIndex(name) >= 0; }
    /// Throws on an unknown name.
    Vec2 BoneWorldPosition(std::string_view name) const;
    /// Around the present pose, in the node's own space.
    Rect Bounds() const;

    void Draw(DrawList& list, const DrawContext& context) override;

    Color _tint;
    float _timeScale = 1;
    bool _flipX = false;
    bool _flipY = false;
    STORED(Drawable, _rig, _skin, _animation, _tint, _timeScale, _flipX, _flipY)

private:
    struct Track {
        std::string name;
        Shared<Timeline> timeline;
        bool loops = false;
        float time = 0;
        /// Tells one play from the next.
        int serial = 0;
        // What the track played before, fading out over the mix.
        Shared<Timeline> mixFrom;
        bool mixFromLoops = false;
        float mixFromTime = 0;
        float mixTime = 0;
        float mixDuration = 0;
    };
    struct PosedBone {
        Affine transform;
        Color tint;
    };

    void OnCreate() override;
    void OnUpdate() override;
    void Advance(Track& track, float seconds);
    List<PosedBone> Pose() const;
    bool Shows(const Rig::Part& part) const { return part.skin.empty() || part.skin == _skin; }

    std::string _rig;
    std::string _skin;
    std::string _animation;
    Shared<Rig> _loaded;
    std::array<Track, kTrackCount> _tracks;
    int _lastSerial = 0;
    List<CompleteHandler> _onComplete;
    List<EventHandler> _onEvent;
};
