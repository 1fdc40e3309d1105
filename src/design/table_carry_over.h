#pragma once

#include <cstdint>

#include "design/core/monsters/design_boss_monster_fight_money.h"
#include "platform/runtime/list.h"
#include "platform/runtime/service.h"

/// The few values that tables gather over every load of a run. The title discards the tables, not these: they keep
/// what earlier logins' content put there, and end with the engine.
struct TableCarryOver {
    List<int> _lstSeasonBuffIds;
    /// Starts at 1 and is raised to the largest failure count of each advantage table loaded, never lowered, also not
    /// by a reload: it is not the largest count of the table now loaded.
    std::int16_t _lastDiemnsionAdvantageFailCount = 1;
    std::int16_t _cubeMaxLevel = 0;
    std::int16_t _eventCubeMaxLevel = 0;
    Shared<DesignBossMonsterFightMoneyData> _firstDesignBossMonsterFightMoney;
    Shared<DesignBossMonsterFightMoneyData> _lastDesignBossMonsterFightMoney;

    static TableCarryOver& Instance() { return Service<TableCarryOver>(); }
};
