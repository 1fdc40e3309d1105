#pragma once

#include "platform/widgets/widgets.h"

class BattleLog;
class Shaking;

/// What the fighters' views share of the battle screen.
struct BattleStage {
    BattleStage() = default;
    explicit BattleStage(Node& battleRoot);

    Handle<Shaking> _shaking;
    Handle<BattleLog> _battleLog;
    Handle<Node> _effectScreenRoot;
    Handle<Node> _effectScreenSelfRoot;
    /// The background's picture, laid under "Background" before the fighters come: screen-wide effects and the boss
    /// alert are drawn just above it.
    Handle<Widget> _rigTarget;
    // The templates of the floating numbers.
    Handle<Node> _prefabDamageLabel;
    Handle<Node> _prefabCriticalLabel;
    Handle<Node> _prefabHealLabel;
    Handle<Node> _prefabHealCriticalLabel;
};
