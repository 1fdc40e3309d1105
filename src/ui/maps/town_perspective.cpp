/*
 * Scales the foreground's x to the layer's own range every frame: with ranges of 1200 and 300, a
 * foreground at -400 puts the layer at -100.
 */
#include "ui/maps/town_perspective.h"

REGISTER_COMPONENT(TownPerspective);

void TownPerspective::SetTarget(Node& target) {
    _target = target;
    _targetMoveSizeX = target.Get<TouchBox>().Bounds().Width() - kScreenWidth;
}

void TownPerspective::InitPerspective() {
    constexpr float kSeamAllowance = 14;
    float width = 0;
    for (const Sprite* sprite : GetNode().GetAllInChildren<Sprite>(Inactive::Skip)) width += sprite->Width();
    _possibleMoveSizeX = width * GetNode().Scale().x - kScreenWidth - kSeamAllowance;
}

void TownPerspective::OnUpdate() {
    // A foreground exactly as wide as the screen would divide by zero.
    if (!_target || _targetMoveSizeX == 0) return;
    GetNode().SetX(-std::abs(_possibleMoveSizeX * _target->Position().x / _targetMoveSizeX));
}
