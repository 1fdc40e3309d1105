#pragma once

#include "platform/widgets/widgets.h"

class BattleLog;
class Shaking;

/// Where the floating numbers of the last moments are, so that a new one finds room above them even when the
/// fighters crowd together.
class FloatingNumbers {
public:
    /// How far above `start` (on the screen) a number that appears now is to start.
    float RoomAbove(Vec2 start, double now);

private:
    struct Number {
        Vec2 start;
        double time = 0;
    };
    List<Number> _numbers;
};

/// What the fighters' views share of the battle screen.
struct BattleStage {
    BattleStage() = default;
    explicit BattleStage(Node& battleRoot);

    Handle<Shaking> _shaking;
    Handle<BattleLog> _battleLog;
    Handle<Node> _effectScreenRoot;
    Handle<Node> _effectScreenSelfRoot;
    // The templates of the floating numbers.
    Handle<Node> _prefabDamageLabel;
    Handle<Node> _prefabCriticalLabel;
    Handle<Node> _prefabHealLabel;
    Handle<Node> _prefabHealCriticalLabel;
    Shared<FloatingNumbers> _numbers = MakeShared<FloatingNumbers>();
};
