#include "battle/flow/fighter/battle_stage.h"

#include "battle/flow/fighter/battle_log.h"
#include "ui/motion/animation_widgets.h"

BattleStage::BattleStage(Node& battleRoot)
    : _shaking(battleRoot.GetOrAdd<Shaking>()),
      _battleLog(battleRoot.Find("BattleLog").GetOrAdd<BattleLog>()),
      _effectScreenRoot(battleRoot.Find("EffectScreen")),
      _effectScreenSelfRoot(battleRoot.Find("EffectScreenSelf")),
      _prefabDamageLabel(battleRoot.Find("DamageLabel")),
      _prefabCriticalLabel(battleRoot.Find("CriticalDamageLabel")),
      _prefabHealLabel(battleRoot.Find("Heal")),
      _prefabHealCriticalLabel(battleRoot.Find("CriticalHeal")) {
    _shaking->Freeze(true, false, true);
}

float FloatingNumbers::RoomAbove(Vec2 start, double now) {
    // A number rises about this fast while it can be read, and takes up about this much room.
    constexpr double kLife = 0.9;
    constexpr float kRise = 100;
    constexpr Vec2 kRoom{56, 30};
    std::erase_if(_numbers, [&](const Number& number) { return now - number.time > kLife; });
    float above = 0;
    for (bool isCovered = true; isCovered && above < 8 * kRoom.y;) {
        isCovered = _numbers.Any([&](const Number& number) {
            const float risen = number.start.y + kRise * static_cast<float>(now - number.time);
            return std::abs(number.start.x - start.x) < kRoom.x && std::abs(risen - (start.y + above)) < kRoom.y;
        });
        if (isCovered) above += kRoom.y;
    }
    _numbers.Add({{start.x, start.y + above}, now});
    return above;
}
