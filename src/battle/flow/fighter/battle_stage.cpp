/*
 * Looks up by name, once, the nodes and components that the fighters' views share, and adds the
 * shaking and the log where they are not there yet.
 */
#include "battle/flow/fighter/battle_stage.h"

#include "battle/flow/fighter/battle_log.h"
#include "ui/motion/animation_widgets.h"

BattleStage::BattleStage(Node& battleRoot)
    : _shaking(battleRoot.GetOrAdd<Shaking>()),
      _battleLog(battleRoot.Find("BattleLog").GetOrAdd<BattleLog>()),
      _effectScreenRoot(battleRoot.Find("EffectScreen")),
      _effectScreenSelfRoot(battleRoot.Find("EffectScreenSelf")),
      _rigTarget(battleRoot.Find("Background").Child(0).Find<Widget>("Picture")),
      _prefabDamageLabel(battleRoot.Find("DamageLabel")),
      _prefabCriticalLabel(battleRoot.Find("CriticalDamageLabel")),
      _prefabHealLabel(battleRoot.Find("Heal")),
      _prefabHealCriticalLabel(battleRoot.Find("CriticalHeal")) {
    _shaking->Freeze(true, false, true);
}
