#pragma once

#include "platform/runtime/runtime.h"

class BattleObject;
struct DesignFightFunctionData;
struct DesignSkillData;

/// One blow, before its damage is worked out. The defaults are those of a normal attack.
struct Hit {
    BattleObject& attackObj;
    BattleObject& hitObj;
    bool isCritical = false;
    const DesignSkillData* skill = nullptr;
    const DesignFightFunctionData* designFightFunction = nullptr;
    /// The share of the attack that the blow deals; 1 is all of it.
    Decimal calcPercent = 1;
    int targetCount = 1;
};
