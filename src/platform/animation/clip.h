#pragma once

#include "platform/animation/timeline.h"
#include "platform/engine/component.h"
#include "platform/packages/asset.h"

NAMED_ENUM(WrapMode, int, Once, Loop, PingPong);

/// An animation of a node and the nodes below it (".clip").
class Clip : public Asset {
public:
    explicit Clip(XmlElement element);

    Timeline timeline;
    WrapMode wrap = WrapMode::Once;
};

/// Plays one clip at a time, on the scaled clock. Positions in a clip are offsets from where the node stands.
/// A layout gives it `clips` (asset paths, each known by its last segment) and, if wanted, the one to `play` whenever
/// it is shown.
class ClipPlayer : public Component {
public:
    void AddClip(Shared<Clip> clip, std::string_view alias) { _byName.Set(alias, std::move(clip)); }
    /// None for an unknown name.
    Shared<Clip> GetClip(std::string_view name) const { return _byName.Get(name); }

    /// From the start, showing its first frame at once. An unknown name is a fault.
    void Play(std::string_view name);
    /// For a node that code has put back in its place.
    void ForgetOffsets() { _offsets.Clear(); }
    void Stop() { _isPlaying = false; }
    bool IsPlaying() const { return _isPlaying; }
    bool IsPlaying(std::string_view name) const { return _isPlaying && _currentName == name; }

    /// 1 at the clip's end; it counts on while a clip loops.
    float NormalizedTime() const { return _current ? _time / _current->timeline.length : 0; }
    void SetNormalizedTime(float normalized);

    float _speed = 1;
    STORED(Component, _clips, _play, _speed)

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void Sample();
    void Apply(const Curve& curve, Node& target, float time);

    List<std::string> _clips;
    std::string _play;
    OrderedMap<std::string, Shared<Clip>> _byName;
    /// How far each path has been moved from its place.
    OrderedMap<std::string, Vec2> _offsets;
    Shared<Clip> _current;
    std::string _currentName;
    float _time = 0;
    bool _isPlaying = false;
};
