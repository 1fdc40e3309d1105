#pragma once

#include "platform/widgets/widgets.h"

/// The chain from a fighter that is being pulled to the one that pulls.
class BattleChain : public Component {
public:
    void SetChain(Node& form, Node& target, float chainTime);
    /// Its offset is added to the near end.
    void SetDamageFollower(Node& damageFollower) { _damageFollower = damageFollower; }

private:
    void OnUpdate() override;
    void UpdateLine();

    Handle<Node> _form;
    Handle<Node> _target;
    Handle<Node> _damageFollower;
    float _chainTime = 0.4f;
};
