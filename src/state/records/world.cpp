/*
 * Builds the held `World` from a server record, dropping finds whose time has run out, and answers
 * questions about its limits, boss fee and neighbouring areas. `ToWorld` copies the record first
 * and clears finds on the copy, so the record itself stays unchanged.
 */
#include "state/records/world.h"

#include "design/core/monsters/design_boss_monster_fight_money.h"
#include "design/core/monsters/design_monster.h"
#include "design/feature/world/design_world.h"
#include "design/table_manager.h"
#include "foundation/util.h"
#include "state/currency.h"
#include "state/records/server_time.h"

void GetWorldPramOutPutData::ToDateTime() {
    _findDungeonLimit = Util::gettimeof64bit(_findDungeonLimitDouble);
    _findMonsterLimit = Util::gettimeof64bit(_findMonsterLimitDouble);
    _findEssenceUpdate = Util::gettimeof64bit(_findEssenceUpdateDouble);
}

Shared<World> GetWorldPramOutPutData::ToWorld() const {
    using BossType = DesignMonsterData::BossType;
    // This constructor also runs `ToDateTime`, so the expiry checks below read the copy's limits,
    // not those of this record.
    const auto world = MakeShared<World>(*this);
    if (_findDungeonId > 0 && HasExpired(world->_findDungeonLimit)) world->_findDungeonId = 0;
    if (_findMonsterId < 1) {
        world->_findBossMonsterIdx = 0;
        return world;
    }

    const auto monster = TableManager::Get<DesignMonster>().GetMonster(_findMonsterId);
    // A monster without a design row counts as no boss, so it is removed once its time is up.
    const BossType boss = monster ? monster->_isBoss : BossType::None;
    const bool expired = HasExpired(world->_findMonsterLimit);
    // The other bosses stay on the map after their time.
    if (expired && (boss == BossType::None || boss == BossType::FieldBoss)) world->_findMonsterId = 0;
    // The index survives only for a WorldBoss still in time. An expired WorldBoss keeps
    // `_findMonsterId` but loses this index.
    if (expired || boss != BossType::WorldBoss) world->_findBossMonsterIdx = 0;
    return world;
}

World::World(const GetWorldPramOutPutData& data) : GetWorldPramOutPutData(data) { ToDateTime(); }

Shared<World> World::MakeStart() {
    const auto world = MakeShared<World>();
    world->_worldId = kStartWorldId;
    world->_state = eExploreState::explore;
    return world;
}

Shared<DesignWorldData> World::GetDesignWorld() const { return Tables().GetWorld(_worldId); }

TimeSpan World::_findDungeonRemain() const { return _findDungeonLimit - Util::GetCurrentTime(); }

TimeSpan World::_findMonsterRemain() const { return _findMonsterLimit - Util::GetCurrentTime(); }

// The multiplier row is looked up one above the current count: with `_findMonsterCnt` 2, row 3 is
// used, and a base of 100 gold with a `_multiply` of 3 gives 300. Without a row the base stands.
int World::GetFieldBossBattleMoney() const {
    const auto monster = TableManager::Get<DesignMonster>().GetMonster(_findMonsterId);
    if (!monster) return 0;
    const int gold = monster->_needFightItemList.Get(CurrencyId::kGold);
    const auto money = Tables().getBossMonsterFightMoney(_findMonsterCnt + 1);
    return money ? gold * money->_multiply : gold;
}

// A world opens others only in the `explore` state, and one without a design row opens none.
bool World::Opens(int worldId) const {
    if (_state != eExploreState::explore) return false;
    const auto design = GetDesignWorld();
    return design && design->_openAreaList.Contains(worldId);
}
