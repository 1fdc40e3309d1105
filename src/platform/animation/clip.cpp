#include "platform/animation/clip.h"

#include "platform/animation/appearance.h"
#include "platform/engine/engine.h"
#include "platform/widgets/widgets.h"

REGISTER_COMPONENT(ClipPlayer);

namespace {

const AssetType kClipType(".clip", [](std::string bytes, const std::string& fileName) -> Shared<Asset> {
    return MakeShared<Clip>(XmlDocument(std::move(bytes), fileName).Root());
});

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
        const List<std::string> pathAndAlias = Split(entry, " as ");
        const Shared<Clip> clip = FindAsset<Clip>(pathAndAlias[0]);
        if (!clip) throw Error("There is no clip " + pathAndAlias[0]);
        AddClip(clip, pathAndAlias.Get(1, clip->Name()));
    }
}

void ClipPlayer::OnEnable() {
    if (!_play.empty()) Play(_play);
}

void ClipPlayer::Play(std::string_view name) {
    _current = GetClip(name);
    _currentName = name;
    _isPlaying = static_cast<bool>(_current);
    if (!_current) return ReportFault(Format("{0} has no clip \"{1}\"", GetNode().Path(), name));
    SetNormalizedTime(0);
}

void ClipPlayer::SetNormalizedTime(float normalized) {
    if (!_current) return;
    _time = normalized * _current->timeline.length;
    Sample();
}

void ClipPlayer::OnUpdate() {
    if (!_isPlaying) return;
    _time += Time().delta * _speed;
    _isPlaying = _current->wrap != WrapMode::Once || _time < _current->timeline.length;
    Sample();
}

void ClipPlayer::Sample() {
    // Showing a node runs its hooks, which may play another clip here or destroy this player.
    const Shared<Clip> clip = _current;
    const float time = Wrapped(_time, clip->timeline.length, clip->wrap);
    for (const Curve& curve : clip->timeline.curves) {
        if (IsDestroyed() || _current != clip) return;
        Node* target = TryFind(curve.target);
        if (!target) {
            Stop();
            return ReportFault(
                Format("The clip {0} needs \"{1}\" below {2}", clip->Name(), curve.target, GetNode().Path()));
        }
        Apply(curve, *target, time);
    }
}

void ClipPlayer::Apply(const Curve& curve, Node& target, float time) {
    using enum Curve::Property;
    const float value = curve.ValueAt(time);
    const Vec3 size = target.Scale();
    switch (curve.property) {
    case x: return target.SetX(target.Position().x + value - std::exchange(_offsets.GetOrAdd(curve.target).x, value));
    case y: return target.SetY(target.Position().y + value - std::exchange(_offsets.GetOrAdd(curve.target).y, value));
    case scale: return target.SetScale(value);
    case scaleX: return target.SetScale({value, size.y, size.z});
    case scaleY: return target.SetScale({size.x, value, size.z});
    case rotation: return target.SetRotation(value);
    case alpha: return SetAlphaOf(target, value);
    case color: return ApplyColor(target, curve.ColorAt(time).WithAlpha(ColorOf(target).a));
    case active: return target.SetActive(value != 0);
    }
}
