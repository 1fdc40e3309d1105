/*
 * Stretches and turns a line between two nodes every frame, and destroys its own node when the
 * given seconds run out.
 */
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
    Vec3 nearEnd = _target->Position();
    if (_damageFollower) {
        nearEnd.x += _damageFollower->Position().x;
        nearEnd.y += _damageFollower->Position().y;
    }
    const Vec3 span = _form->Position() - nearEnd;
    Widget& line = Find<Widget>("Chain");
    line.SetWidth(std::trunc(span.Length()));
    // A form directly to the right gives 180 degrees, one with only a larger y 270.
    line.GetNode().SetRotation(180 + std::atan2(span.y, span.x) * 180 / std::numbers::pi_v<float>);
}
