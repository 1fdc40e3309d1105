#include "battle/engine/setup/rebuild_battle.h"

#include "battle/engine/setup/size_ratios.h"
#include "state/records/battle_simulation.h"

namespace {

using Fighters = List<Shared<BattleObject>>;

/// The server sends both records of a fighter, the unused one with design id 0.
void DropBlankUnit(BattleObject& fighter) {
    if (fighter._characterData && fighter._characterData->_designId == 0) fighter._characterData = nullptr;
    if (fighter._monsterData && fighter._monsterData->_designId == 0) fighter._monsterData = nullptr;
}

/// The starting fighters are not snapshots of the battle: they take no serial number, so that the records' numbers
/// run from 1 as the server's do, and each belongs to the side whose list it is in.
Fighters CopyStartingFighters(BattlePlayer& side, int playerSlot, const Fighters& sent) {
    return sent.Map([&](const Shared<BattleObject>& fighter) {
        DropBlankUnit(*fighter);
        side.Enlist(fighter);
        auto starting = fighter->Portrait();
        starting->_isPlayer1 = playerSlot == 1;
        return starting;
    });
}

void FieldFighters(BattlePlayer& side, int playerSlot, const Fighters& starting, BattleType loadedType) {
    const BattleType type = side.GetBattle()._battleType;
    for (const auto& start : starting) {
        AliveObject& unit = start->Unit();
        unit._sizeRatio = ShownSizeRatio(type, playerSlot == 1, unit, starting.Count());
        unit.Init();
        unit._industryDataList = unit._initIndustryDataList;
        unit._unionDataList = unit._initUnionDataList;

        const auto fighter = side.Add(start->_data());
        fighter->_multiWorldTableSlot = start->_multiWorldTableSlot;
        fighter->initialize(type, side);
        fighter->initializePosition(side, playerSlot, start->_slot, starting.Count());
        fighter->_curHp = start->_curHp;
        if (loadedType == BattleType::Battle_Raid_Boss && playerSlot == 2) fighter->_maxHp = start->_maxHp;
        start->_moveSpeed = unit.getMoveSpeed();
    }
    side._totalMaxHp = side.getTotalHp();
}

/// Answers the fighters as they stand before the first tick, once they have the sizes that the client will give them
/// and carry their bonuses in the fields that travel.
Fighters PrepareToShow(BattleType type, const Fighters& fighters) {
    return fighters.Map([&](const Shared<BattleObject>& fighter) {
        AliveObject& unit = fighter->Unit();
        unit._sizeRatio = ShownSizeRatio(type, fighter->_isPlayer1, unit, fighters.Count());
        unit._initIndustryDataList = unit._industryDataList;
        unit._initUnionDataList = unit._unionDataList;
        return fighter->Portrait();
    });
}

/// A record of a cube, a corridor or the raid's boss is fought by the class of the battle that it was taken for.
Shared<Battle> CreateFor(BattleType recorded, BattleType loadedType) {
    using enum BattleType;
    const auto isOfTheThree = [](BattleType type) {
        return type == Battle_DimensionCube || type == Battle_DimensionCorridor || type == Battle_Raid_Boss;
    };
    if (!isOfTheThree(recorded)) return Battle::Create(recorded);
    return isOfTheThree(loadedType) ? Battle::Create(loadedType) : nullptr;
}

}  // namespace

Shared<Battle> RebuildBattle(const BattleSimulationParamOutput& record) {
    return RebuildBattle(record, record._battleType);
}

Shared<Battle> RebuildBattle(const BattleSimulationParamOutput& record, BattleType loadedType) {
    auto battle = CreateFor(record._battleType, loadedType);
    if (!battle) return nullptr;
    battle->_battleType = record._battleType;
    battle->_order = record._order;
    battle->_startFightRandomSeed = record._startFightRandomSeed;
    battle->_version = record._battleVersion;

    BattlePlayer& side1 = *battle->_player1;
    side1._userId = record._player1;
    side1._additionSkillList = record._player1AdditionSkillList;
    side1._additionSkillLevelList = record._player1AdditionSkillLevelList;
    BattlePlayer& side2 = *battle->_player2;
    side2._userId = record._player2;
    side2._additionSkillList = record._player2AdditionSkillList;
    side2._additionSkillLevelList = record._player2AdditionSkillLevelList;

    battle->_initPlayer1ObjectList = CopyStartingFighters(side1, 1, record._initPlayer1ObjectList);
    battle->_initPlayer2ObjectList = CopyStartingFighters(side2, 2, record._initPlayer2ObjectList);
    FieldFighters(side1, 1, battle->_initPlayer1ObjectList, loadedType);
    FieldFighters(side2, 2, battle->_initPlayer2ObjectList, loadedType);
    battle->loadConfigValue();
    return battle;
}

void FightAndAnswer(Battle& battle, BattleSimulationParamOutput& answer) {
    Fighters side1 = PrepareToShow(battle._battleType, battle._initPlayer1ObjectList);
    Fighters side2 = PrepareToShow(battle._battleType, battle._initPlayer2ObjectList);
    battle.PlayToEnd();
    answer.setResponseData(battle);
    answer._initPlayer1ObjectList = std::move(side1);
    answer._initPlayer2ObjectList = std::move(side2);
}
