/*
 * Reads clips from XML and moves, scales, tints and shows nodes by their curves. AddClip files a
 * clip under a name and a layer, and must come before Play of that name; Play puts it on its layer
 * and samples it at once, and OnUpdate then advances the playing layers from the lowest up.
 * Sampling wraps the layer's time, looks up each curve's target and writes one property. Layers
 * keep their own position offsets but share the nodes' own sizes.
 */
#include "platform/animation/clip.h"

#include "platform/animation/appearance.h"
#include "platform/engine/engine.h"
#include "platform/widgets/widgets.h"

REGISTER_COMPONENT(ClipPlayer);

namespace {

const AssetType kClipType(".clip", [](std::string bytes, const std::string& fileName) -> Shared<Asset> {
    return MakeShared<Clip>(XmlDocument(std::move(bytes), fileName).Root());
});

// Turns a running time into a place within the clip. With a length of 2, a time of 3 gives 1 for
// Loop, 2 - |3 - 2| = 1 on the way back for PingPong, and 2 for Once, which holds the end.
float Wrapped(float time, float length, WrapMode wrap) {
    if (wrap == WrapMode::Loop) return std::fmod(time, length);
    if (wrap == WrapMode::PingPong) return length - std::abs(std::fmod(time, 2 * length) - length);
    return std::min(time, length);
}

}  // namespace

Clip::Clip(XmlElement element) : timeline(element) {
    const auto mode = TryParseEnum<WrapMode>(element.String("wrap", "Once"));
    if (!mode) element.Fail("wrap is Once, Loop or PingPong");
    wrap = *mode;
}

void ClipPlayer::OnCreate() {
    for (const std::string& entry : _clips) {
        // "Some/Path as Walk" is known as Walk; without " as " the clip's own name serves.
        const List<std::string> pathAndAlias = Split(entry, " as ");
        const Shared<Clip> clip = FindAsset<Clip>(pathAndAlias[0]);
        if (!clip) throw Error("There is no clip " + pathAndAlias[0]);
        AddClip(clip, pathAndAlias.Get(1, clip->Name()));
    }
}

void ClipPlayer::OnEnable() {
    if (!_play.empty()) Play(_play);
}

void ClipPlayer::AddClip(Shared<Clip> clip, std::string_view alias, int layer) {
    if (layer < 0 || layer >= kLayerCount) throw Error(Format("There is no clip layer {0}", layer));
    _byName.Set(alias, Entry{std::move(clip), layer});
}

Shared<Clip> ClipPlayer::GetClip(std::string_view name) const {
    const Entry* entry = _byName.Find(name);
    return entry ? entry->clip : nullptr;
}

void ClipPlayer::Play(std::string_view name) {
    const Entry* entry = _byName.Find(name);
    if (!entry) {
        // The layer played last gives up its clip, so NormalizedTime() reads 0 there until a known
        // name is played. Other layers play on.
        _layers[_lastLayer].current = nullptr;
        _layers[_lastLayer].isPlaying = false;
        return ReportFault(Format("{0} has no clip \"{1}\"", GetNode().Path(), name));
    }
    _lastLayer = entry->layer;
    Layer& layer = _layers[_lastLayer];
    layer.current = entry->clip;
    layer.currentName = name;
    layer.isPlaying = true;
    // This works on _lastLayer and samples at once, so it comes last: a missing target or a hook
    // may clear isPlaying or play another clip, and setting the fields afterwards would undo that.
    SetNormalizedTime(0);
}

void ClipPlayer::ForgetOffsets() {
    // If a clip had moved a node by 10 and code then put it back, a next value of 12 would move it
    // by just 2. With the offsets cleared it moves the full 12.
    for (Layer& layer : _layers) layer.offsets.Clear();
}

void ClipPlayer::Stop() {
    // The clip and its time stay on the layer, so NormalizedTime() still answers and the nodes
    // keep their last pose.
    for (Layer& layer : _layers) layer.isPlaying = false;
}

bool ClipPlayer::IsPlaying() const {
    return std::ranges::any_of(_layers, [](const Layer& layer) { return layer.isPlaying; });
}

bool ClipPlayer::IsPlaying(std::string_view name) const { return LayerPlaying(name) != nullptr; }

const ClipPlayer::Layer* ClipPlayer::LayerPlaying(std::string_view name) const {
    const Entry* entry = _byName.Find(name);
    const Layer* layer = entry ? &_layers[entry->layer] : nullptr;
    // Another clip may have taken the layer since, so the name must match too. A clip filed under
    // two names counts as playing under the one it was played by.
    return layer && layer->isPlaying && layer->currentName == name ? layer : nullptr;
}

float ClipPlayer::NormalizedTime() const {
    const Layer& layer = _layers[_lastLayer];
    return layer.current ? layer.time / layer.current->timeline.length : 0;
}

float ClipPlayer::NormalizedTime(std::string_view name) const {
    const Layer* layer = LayerPlaying(name);
    return layer ? layer->time / layer->current->timeline.length : 0;
}

void ClipPlayer::SetNormalizedTime(float normalized) {
    Layer& layer = _layers[_lastLayer];
    if (!layer.current) return;
    // The time is not limited to the clip: 1.5 in a looping clip of 2 seconds stores 3, which is
    // sampled at 1. A stopped layer is sampled as well and stays stopped.
    layer.time = normalized * layer.current->timeline.length;
    Sample(layer);
}

void ClipPlayer::OnUpdate() {
    for (Layer& layer : _layers) {
        if (IsDestroyed()) return;
        if (!layer.isPlaying) continue;
        layer.time += Time().delta * _speed;
        // Decided before sampling, so that a finished clip still shows its end and a clip played
        // by a hook is not marked as stopped. With a length of 1, a step to 1.03 stops the layer
        // and samples it at 1.
        layer.isPlaying = layer.current->wrap != WrapMode::Once || layer.time < layer.current->timeline.length;
        Sample(layer);
    }
}

void ClipPlayer::Sample(Layer& layer) {
    // Showing a node runs its hooks, which may play another clip here or destroy this player.
    const Shared<Clip> clip = layer.current;
    const float time = Wrapped(layer.time, clip->timeline.length, clip->wrap);
    for (const Curve& curve : clip->timeline.curves) {
        // The hold on the clip keeps these curves alive after a hook has replaced it. The
        // remaining ones are dropped, or they would write over the new clip's pose.
        if (IsDestroyed() || layer.current != clip) return;
        Node* target = TryFind(curve.target);
        if (!target) {
            // Stopping the layer keeps the fault from being reported again in the next frame.
            // Curves before this one have already been applied.
            layer.isPlaying = false;
            return ReportFault(
                Format("The clip {0} needs \"{1}\" below {2}", clip->Name(), curve.target, GetNode().Path()));
        }
        Apply(layer, curve, *target, time);
    }
}

void ClipPlayer::Apply(Layer& layer, const Curve& curve, Node& target, float time) {
    using enum Curve::Property;
    const float value = curve.ValueAt(time);
    Vec2& offset = layer.offsets.GetOrAdd(curve.target);
    switch (curve.property) {
    // Moves by the change since this layer's last value, so a move made by code in between is
    // kept: at 100 with a last offset of 10, a value of 15 gives 105. Two layers that move one
    // node add up, as each takes back its own offset alone.
    case x: return target.SetX(target.Position().x + value - std::exchange(offset.x, value));
    case y: return target.SetY(target.Position().y + value - std::exchange(offset.y, value));
    case scale:
    case scaleX:
    case scaleY: return ApplyScale(curve, target, value);
    case rotation: return target.SetRotation(value);
    case alpha: return SetAlphaOf(target, value);
    // Keeps the target's present alpha, which belongs to the alpha curves.
    case color: return ApplyColor(target, curve.ColorAt(time).WithAlpha(ColorOf(target).a));
    case active: return target.SetActive(value != 0);
    }
}

void ClipPlayer::ApplyScale(const Curve& curve, Node& target, float value) {
    // A size that differs from the one given last is the node's own: the first one, or one that code has set since.
    // So a clip that shrank the node to nothing leaves the next one its own size to grow from.
    const bool isKnown = _sizes.Find(curve.target) != nullptr;
    Size& size = _sizes.GetOrAdd(curve.target);
    // With an own size of 2, a value of 0.5 gives 1. The next call finds that 1 as given, keeps 2
    // as the own size, and 0.25 gives 0.5. Had code set 3 in between, 3 would become the own size.
    if (!isKnown || target.Scale() != size.given) size.own = target.Scale();
    // Starts from the present scale, so that a scaleX curve leaves y and z alone.
    Vec3 next = target.Scale();
    if (curve.property == Curve::Property::scale) next = size.own * value;
    if (curve.property == Curve::Property::scaleX) next.x = size.own.x * value;
    if (curve.property == Curve::Property::scaleY) next.y = size.own.y * value;
    target.SetScale(next);
    size.given = next;
}
