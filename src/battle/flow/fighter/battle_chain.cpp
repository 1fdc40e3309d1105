#include "battle/flow/fighter/battle_chain.h"

#include <numbers>

void BattleChain::SetChain(Node& form, Node& target, float chainTime) {
    _form = form;
    _target = target;
    _chainTime = chainTime;
}

void BattleChain::OnUpdate() {
    UpdateLine();
    _chainTime -= Time().delta;
    if (_chainTime <= 0) GetNode().Destroy();
}

void BattleChain::UpdateLine() {
    if (!_form || !_target) return;
    Vec2 span = _form->Position().Flat() - _target->Position().Flat();
    if (_damageFollower) span = span - _damageFollower->Position().Flat();
    Widget& line = Find<Widget>("Chain");
    line.SetWidth(std::trunc(std::hypot(span.x, span.y)));
    line.GetNode().SetRotation(180 + std::atan2(span.y, span.x) * 180 / std::numbers::pi_v<float>);
}
