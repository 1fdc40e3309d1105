/*
 * Works out from the design tables which monsters and skills defend a stage, and which honour
 * level the stage counts as. `FindGarrison` reads the row of the battle type's own table into a
 * common `Garrison`, and `StageDefence::Find` turns its ids into monsters at the levels its
 * training allows. `StageHonorLevel` reuses the same lookup without creating monsters. A missing
 * row gives an empty optional, which is kept apart from a defence that is present but has no
 * monsters.
 */
#include "battle/engine/setup/stage_defence.h"

#include "battle/engine/setup/size_ratios.h"
#include "design/core/monsters/design_monster.h"
#include "design/feature/dungeon/design_dungeon.h"
#include "design/feature/essence/design_essence_production.h"
#include "design/feature/essence/design_event_essence_invite.h"
#include "design/feature/modes/design_corridor.h"
#include "design/feature/modes/design_cube.h"
#include "design/feature/modes/design_dimension.h"
#include "design/feature/modes/design_dimension_buff_schedule.h"
#include "design/feature/modes/design_dimension_event.h"
#include "design/feature/modes/design_dimension_season.h"
#include "design/feature/modes/design_event_cube.h"
#include "design/feature/modes/design_fragment.h"
#include "design/feature/modes/design_library_stage.h"
#include "design/feature/other_world/design_other_world_tile.h"
#include "design/feature/world/design_world.h"
#include "design/table_manager.h"

namespace {

constexpr int kMostDefenders = 5;

/// What a stage row says about its defence.
struct Garrison {
    /// Which levels a monster takes from its own design row.
    enum Training { kPlain, kEnchanted, kLevelled };

    // May hold ids without a monster row; whoever reads the list decides whether such an id is
    // skipped or fatal.
    List<int> monsterIds;
    Training training = kPlain;
    List<int> skillIds = {};
};

// Id 0 stands for no monster and is answered without asking the table.
Shared<DesignMonsterData> MonsterRow(int id) {
    return id != 0 ? TableManager::Get<DesignMonster>().GetMonster(id) : nullptr;
}

// Takes a copy, so the cut does not touch the design row. Seven ids become five, and three stay
// three, since the list is never padded.
List<int> FirstFive(List<int> ids) {
    ids.resize(std::min(ids.Count(), kMostDefenders));
    return ids;
}

List<int> TowerSkills(const DesignDimensionData& floor) {
    // During a season event the season's buff replaces the floor's own skills altogether: without
    // a season row or a buff above 0 the defenders get no skill, not the floor's.
    const auto event = floor.GetDimensionEvent();
    if (!event || event->_eventType != DesignDimensionEventData::EventType::Season) return floor._defenseSkillID;
    const auto season = Tables().GetDimensionSeason(floor._level);
    const int buff =
        season ? season->GetEventBuffId(TableManager::Get<DesignDimensionBuffSchedule>().FindBuffSchedule()) : 0;
    return buff > 0 ? List<int>{buff} : List<int>{};
}

template <class Row, class Read>
std::optional<Garrison> FromRow(const Shared<Row>& row, Read read) {
    // `read` runs on a row that exists, so the readers below need no null test of their own.
    return row ? std::optional<Garrison>(read(*row)) : std::nullopt;
}

std::optional<Garrison> FindGarrison(BattleType type, int id) {
    using enum BattleType;
    const auto stageWithSkills = [](auto& row) {
        return Garrison{FirstFive(row._monsterList), Garrison::kLevelled, row._defenseSkillID};
    };
    const auto cubeBoss = [](auto& row) { return Garrison{{row._monsterID}}; };

    switch (type) {
    case Battle_Occupy_Essence:
        // Neither cut to five nor trained: the whole list is used, and its monsters are created
        // with both levels at 0.
        return FromRow(Tables().getEssenceProduction(id), [](auto& row) { return Garrison{row._defenseMonsterList}; });
    case Battle_Occupy_Dungeon:
    case Battle_CoercionCancelOccupyDungeon:
        return FromRow(Tables().GetDungeon(id),
                       [](auto& row) { return Garrison{FirstFive(row._defaultMonsterList), Garrison::kLevelled}; });
    case Battle_Open_Region:
        return FromRow(Tables().GetWorld(id), [](auto& row) {
            return Garrison{FirstFive(row._defenseMonsterList), Garrison::kPlain, row._buffSkillList};
        });
    case Battle_Expedition:
        // Supplies the dungeon's skills but no monsters, so the defence comes back with an empty
        // monster list.
        return FromRow(Tables().GetDungeon(id),
                       [](auto& row) { return Garrison{{}, Garrison::kPlain, row._buffSkillList}; });
    case Battle_DimensionTower:
        return FromRow(Tables().GetDimension(id), [](auto& row) {
            return Garrison{FirstFive(row._monsterList), Garrison::kLevelled, TowerSkills(row)};
        });
    case Battle_DimensionCube:
        // The ordinary cube is tried first, so an id present in both tables means that one; the
        // event cube is the fallback.
        if (const auto cube = Tables().GetCube(id)) return cubeBoss(*cube);
        return FromRow(Tables().GetEventCube(id), cubeBoss);
    case Battle_Other_Open_Region:
        return FromRow(Tables().getOtherWorldTile(id),
                       [](auto& row) { return Garrison{FirstFive(row._defenseMonsterList), Garrison::kEnchanted}; });
    case Battle_Occupy_EventEssence:
        return FromRow(Tables().getEventEssenceInvite(id),
                       [](auto& row) { return Garrison{FirstFive(row._defenseMonsterList), Garrison::kLevelled}; });
    case Battle_DimensionFragment: return FromRow(Tables().GetFragment(id), stageWithSkills);
    case Battle_Library: return FromRow(Tables().GetLibraryStage(id), stageWithSkills);
    case Battle_DimensionCorridor:
        return FromRow(Tables().GetCorridor(id), [](auto& row) { return Garrison{{row._monsterId}}; });
    case Battle_NewBossMonster:
    // Here the stage id is itself a monster id, so the lookup does no more than confirm that the
    // row exists.
    case Battle_Raid_Boss: return FromRow(MonsterRow(id), [](auto& row) { return Garrison{{row._index}}; });
    // An empty garrison and not an empty optional, so that callers do not take a type without a
    // table here for a missing stage.
    default: return Garrison{};
    }
}

/// The friends of a monster that is being caught are as strong as it is.
std::optional<StageDefence> FindCatchDefence(int monsterId) {
    const auto quarry = MonsterRow(monsterId);
    if (!quarry) return std::nullopt;
    StageDefence defence{{}, quarry->_captureBattleSkillList};
    // The quarry goes first, so it is also the first monster of the defence.
    List<int> ids{monsterId};
    ids.Append(quarry->_friendMonsterList);
    for (const int id : ids) {
        // Levels come from the quarry's row and not the friend's own: with a quarry at enchant
        // level 3 and skill level 2, each friend is created at 3 and 2. Friends without a row are
        // left out.
        if (MonsterRow(id)) defence.monsters.Add(Monster::Create(id, quarry->_enchantLevel, quarry->_skillLevel));
    }
    return defence;
}

}  // namespace

std::optional<StageDefence> StageDefence::Find(BattleType type, int stageId, std::string_view sideName) {
    // Has to come before `FindGarrison`, which has no case for this type and would answer with an
    // empty garrison.
    if (type == BattleType::Battle_Catch_Monster) return FindCatchDefence(stageId);
    // An essence that a player holds is defended by that player's party.
    if (type == BattleType::Battle_Occupy_Essence && sideName != "Essence") return StageDefence{};
    const auto garrison = FindGarrison(type, stageId);
    if (!garrison) return std::nullopt;

    // The cube's and the corridor's one monster is the stage itself: without its row there is nothing to set up.
    const bool needsEveryMonster =
        type == BattleType::Battle_DimensionCube || type == BattleType::Battle_DimensionCorridor;
    StageDefence defence{{}, garrison->skillIds};
    for (const int id : garrison->monsterIds) {
        const auto row = MonsterRow(id);
        if (!row && needsEveryMonster) return std::nullopt;
        // For the other types a missing monster merely makes the defence smaller.
        if (!row) continue;
        // For a row with enchant level 4 and skill level 2, `kPlain` gives 0 and 0, `kEnchanted`
        // gives 4 and 0, and `kLevelled` gives 4 and 2.
        const auto monster = Monster::Create(id, garrison->training != Garrison::kPlain ? row->_enchantLevel : 0,
                                             garrison->training == Garrison::kLevelled ? row->_skillLevel : 0);
        if (type == BattleType::Battle_DimensionCube || type == BattleType::Battle_DimensionCorridor)
            monster->_sizeRatio = EnemySizeRatio();
        defence.monsters.Add(monster);
    }
    return defence;
}

int HighestHonorLevel(const List<int>& monsterIds) {
    // Starting from 0 makes an empty list, or one whose ids have no rows, count as level 0.
    int highest = 0;
    for (const int id : monsterIds) {
        if (const auto row = MonsterRow(id)) highest = std::max(highest, row->_honorLevel);
    }
    return highest;
}

int StageHonorLevel(BattleType type, int stageId) {
    using enum BattleType;
    // Kept as a lambda so that the tables are searched just for the types that judge a stage by
    // its defenders. A missing stage becomes an empty list.
    const auto defenders = [&] { return FindGarrison(type, stageId).value_or(Garrison{}).monsterIds; };
    switch (type) {
    case Battle_Catch_Monster: return HighestHonorLevel({stageId});
    case Battle_Occupy_Dungeon:
    case Battle_Expedition:
    case Battle_CoercionCancelOccupyDungeon: {
        // These types take the level from the dungeon's own row, whatever its monsters are.
        const auto dungeon = Tables().GetDungeon(stageId);
        return dungeon ? dungeon->_honorLevel : 0;
    }
    case Battle_Open_Region:
    case Battle_Other_Open_Region:
    case Battle_Occupy_EventEssence: return HighestHonorLevel(defenders());
    case Battle_DimensionTower:
    case Battle_DimensionCube:
    case Battle_DimensionFragment:
    case Battle_DimensionCorridor:
    // The first defender alone sets the level. With defenders of levels 3 and 7 these types count
    // as 3, where an open region counts as 7.
    case Battle_Library: return HighestHonorLevel({defenders().Get(0)});
    default: return 0;
    }
}
