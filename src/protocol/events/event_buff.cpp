/*
 * Decides whether an event buff applies to a given situation and whether a buff group runs on a
 * given weekday. CheckCondition walks the buff's conditions and hands each to MeetsBuffCondition,
 * which takes the value to compare from ComparedValue. That value comes straight from the query or
 * from a design table row found by an id in the query. Conditions are joined by "and", the values
 * within one condition's list by "or".
 */
#include "protocol/events/event_buff.h"

#include "design/core/heroes/design_character.h"
#include "design/core/heroes/design_character_job.h"
#include "design/core/items/design_item.h"
#include "design/core/monsters/design_monster.h"
#include "design/feature/dungeon/design_dungeon.h"
#include "design/feature/world/design_world.h"
#include "design/table_manager.h"

namespace {

// A missing row gives 0, which is then compared like any other value: it fails the condition
// unless the list contains 0. The cast lets enum columns pass as well.
template <class Row, class Column>
int ColumnOrZero(const Shared<Row>& row, Column column) {
    return row ? static_cast<int>(std::invoke(column, *row)) : 0;
}

int JobGradeOfHero(int characterId) {
    const auto hero = Tables().GetDesignCharacter(characterId);
    return hero ? ColumnOrZero(Tables().GetDesignCharacterJob(hero->_job), &DesignCharacterJobData::_jobGrade) : 0;
}

/// What a condition looks for in its list; nothing for a condition that this client does not know.
std::optional<int> ComparedValue(EventBuff::condition condition, const EventBuffUserValue& query) {
    using enum EventBuff::condition;
    // Lambdas keep the table lookups lazy, so a row is fetched only in the cases that read it.
    const auto monster = [&] { return TableManager::Get<DesignMonster>().GetMonster(query._monsterId); };
    const auto dungeon = [&] { return Tables().GetDungeon(query._dungeonId); };
    switch (condition) {
    case condition_battleType: return ToInt(query._battleType);
    case condition_worldId:
    case condition_MultiWorldGroup: return query._worldId;
    case condition_worldGroup: return ColumnOrZero(Tables().GetWorld(query._worldId), &DesignWorldData::_group);
    case condition_characterId: return query._characterId;
    case condition_characterJobGrade: return JobGradeOfHero(query._characterId);
    case condition_itemId: return query._itemId;
    case condition_itemGrade: return ColumnOrZero(Tables().GetDesignItem(query._itemId), &DesignItemData::_grade);
    case condition_monsterId: return query._monsterId;
    case condition_monsterGrade: return ColumnOrZero(monster(), &DesignMonsterData::_grade);
    case condition_monsterAttribute: return ColumnOrZero(monster(), &DesignMonsterData::_attribute);
    case condition_monsterCamp: return ColumnOrZero(monster(), &DesignMonsterData::_camp);
    case condition_dungeonId: return query._dungeonId;
    case condition_dungeonAttribute: return ColumnOrZero(dungeon(), &DesignDungeonData::_attribute);
    case condition_dungeonGrade: return ColumnOrZero(dungeon(), &DesignDungeonData::_dungeonGrade);
    case condition_essenceType: return query._essenceType;
    case condition_facilityId: return query._facilityId;
    case condition_otherWorldId: return query._otherWorldId;
    case condition_NPCID: return query._npcId;
    default: return {};
    }
}

bool MeetsBuffCondition(const EventBuff::conditionData& condition, const EventBuffUserValue& query) {
    const List<int>& values = condition._conditionValueList;
    if (condition._conditionType == EventBuff::condition::condition_honor) {
        const int honor = query._honorPoint;
        // Both ends count: with {100, 200}, 200 passes and 201 fails. Honour of 0 fails even for
        // {0, 100}, and so does a list without exactly two values.
        return values.Count() == 2 && honor > 0 && values[0] <= honor && honor <= values[1];
    }
    const std::optional<int> compared = ComparedValue(condition._conditionType, query);
    // A condition without a value to compare counts as met. Honour would end up here too, so it
    // has to be handled above.
    return !compared || values.Contains(*compared);
}

}  // namespace

bool EventBuff::CheckCondition(const EventBuffUserValue& query) const {
    if (!query._isCondition) return true;
    for (const conditionData& each : _conditionList) {
        // An empty list sets no restriction; without this skip, Contains would find nothing and
        // the buff would fail.
        if (each._conditionValueList.empty()) continue;
        // This ends the walk, so conditions later in the list are not tested, while an earlier one
        // that failed has already returned false.
        if (each._conditionType == condition::condition_NPCID && query._igonoreNpcId) return true;
        if (!MeetsBuffCondition(each, query)) return false;
    }
    return true;
}

bool EventBuffGroup::IsDayOfWeek(DateTime time) const {
    // `All` is 0 and so falls below Monday. Numbers outside the enum also pass on every day.
    if (_dayOfWeek < eDayOfWeek::Monday || _dayOfWeek > eDayOfWeek::Sunday) return true;
    // The enum has Sunday as 7, while DayOfWeek is compared on a scale where it is 0: 7 % 7 gives
    // 0, and Monday to Saturday stay 1 to 6.
    return time.DayOfWeek() == ToInt(_dayOfWeek) % 7;
}
