/*
 * Keeps a chart line's sprite laid between two nodes frame by frame, and fills in atlases and
 * images once, when their component is created. ContentApply runs the Apply of its subclass and
 * then removes the component after a short delay.
 */
#include "ui/controls/picture_widgets.h"

#include "foundation/log.h"
#include "platform/graphics/atlas.h"
#include "platform/graphics/image.h"

namespace {

Vec2 ChartPoint(const Node& point, const Node* root) {
    constexpr float kRootLift = 104;
    if (root) return {root->Position().x, point.Position().y + kRootLift};
    // Without a root, the x comes from the slider around the point, or else from the point itself.
    const Slider* bar = point.TryGetInParents<Slider>();
    return {(bar ? bar->GetNode() : point).Position().x, point.Position().y};
}

}  // namespace

REGISTER_COMPONENT(TargetLine);
REGISTER_COMPONENT(AtlasApply);
REGISTER_COMPONENT(TextureApply);

void TargetLine::OnUpdate() {
    constexpr float kOverlap = 4;
    if (!_form || !_target) return;
    const Vec2 from = ChartPoint(*_form, _formRoot.Get());
    const Vec2 way = ChartPoint(*_target, _targetRoot.Get()) - from;
    GetNode().SetPosition(from);
    // With a way of (30, 40) the angle is about 53 degrees and the width 50 + 4 = 54.
    GetNode().SetRotation(std::atan2(way.y, way.x) / kRadiansPerDegree);

    auto& line = GetNode().Get<Sprite>();
    line.SetWidth(std::trunc(way.Length() + kOverlap));
    line.SetEnabled(_target->IsActiveInHierarchy());
}

void ContentApply::OnCreate() {
    constexpr float kLifeSeconds = 0.1f;
    Apply();
    Delay(kLifeSeconds, &Component::Remove);
}

void AtlasApply::Apply() {
    auto* sprite = GetNode().TryGet<Sprite>();
    // A sprite that was given no atlas has the theme's.
    if (!sprite || sprite->AtlasPath() != kThemeAtlas) return;
    if (!FindAsset<Atlas>(_assetBundle + _atlas)) return Log::Normal("AtlasApply atlas is null");
    sprite->SetAtlas(_assetBundle + _atlas);
}

void TextureApply::Apply() {
    auto* texture = GetNode().TryGet<Texture>();
    // An image that is already there stays unless `_isForce` is set.
    if (!texture || (texture->GetImage() && !_isForce)) return;
    const auto image = FindAsset<Image>(_assetBundle + _atlas);
    image ? texture->SetImage(image) : Log::Normal("TextureApply texture is null");
}
