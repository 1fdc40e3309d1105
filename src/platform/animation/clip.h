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

/// Plays clips on the scaled clock, one at a time on each layer: a clip stops the one that plays on its own layer and
/// leaves the others running, and where two layers move the same thing the higher one has the last word. Positions in
/// a clip are offsets from where the node stands, and scales are factors of the node's own size: the one it had when
/// a clip of this player first scaled it, or the one that code has given it since.
/// A layout gives it `clips` (asset paths, each known by its last segment) and, if wanted, the one to `play` whenever
/// it is shown; those are on layer 0.
class ClipPlayer : public Component {
public:
    static constexpr int kLayerCount = 4;

    void AddClip(Shared<Clip> clip, std::string_view alias, int layer = 0);
    /// None for an unknown name.
    Shared<Clip> GetClip(std::string_view name) const;

    /// From the start, showing its first frame at once. An unknown name is a fault.
    void Play(std::string_view name);
    /// For a node that code has put back in its place.
    void ForgetOffsets();
    /// Every layer.
    void Stop();
    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;

    /// Of the clip played last: 1 at its end; it counts on while a clip loops.
    float NormalizedTime() const;
    float NormalizedTime(std::string_view name) const;
    void SetNormalizedTime(float normalized);

    float _speed = 1;
    STORED(Component, _clips, _play, _speed)

private:
    struct Entry {
        Shared<Clip> clip;
        int layer = 0;
    };
    struct Layer {
        Shared<Clip> current;
        std::string currentName;
        float time = 0;
        bool isPlaying = false;
        /// How far each path has been moved from its place by this layer.
        OrderedMap<std::string, Vec2> offsets;
    };

    /// A node's own size, and the one that this player gave it last.
    struct Size {
        Vec3 own;
        Vec3 given;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void Sample(Layer& layer);
    void Apply(Layer& layer, const Curve& curve, Node& target, float time);
    void ApplyScale(const Curve& curve, Node& target, float value);
    const Layer* LayerPlaying(std::string_view name) const;

    List<std::string> _clips;
    std::string _play;
    OrderedMap<std::string, Entry> _byName;
    /// By number. Fixed, so that a layer stays where it is while its clip runs hooks.
    std::array<Layer, kLayerCount> _layers;
    /// By path, for every layer alike, so that a layer scales from the node's own size and not from another's.
    OrderedMap<std::string, Size> _sizes;
    int _lastLayer = 0;
};
