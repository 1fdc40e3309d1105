/*
 * Finds the design rows of monsters and bosses and makes the random choices among them. Plain
 * lookups read an index of the table, while events, event groups and parties filter rows by their
 * fields. Methods with an out-parameter set it on each call, to null when nothing fits, so an
 * earlier value never survives. Draws use the rows' _seed as weight. The feedback and fight money
 * tables are clamped at their first and last rows, which relies on rows in rising order.
 */
#include "design/lookup/monster_lookups.h"

#include "design/core/items/design_monster_gacha_group.h"
#include "design/core/monsters/design_boss_monster.h"
#include "design/core/monsters/design_boss_monster_fight_money.h"
#include "design/core/monsters/design_boss_reward.h"
#include "design/core/monsters/design_monster.h"
#include "design/core/monsters/design_monster_condition.h"
#include "design/core/monsters/design_monster_condition_feedback.h"
#include "design/core/monsters/design_monster_condition_penalty.h"
#include "design/core/monsters/design_monster_enchant.h"
#include "design/core/monsters/design_monster_event.h"
#include "design/core/monsters/design_monster_event_group.h"
#include "design/core/monsters/design_monster_grade.h"
#include "design/core/monsters/design_monster_nature.h"
#include "design/core/monsters/design_monster_party.h"
#include "design/core/monsters/design_monster_size.h"
#include "design/core/monsters/design_monster_type.h"
#include "foundation/util.h"

namespace {

// The enchant table is keyed by the monster's _rewardMonster and not by its own id, so monsters
// with the same _rewardMonster share one set of levels.
const DesignMonsterEnchant::Index<std::uint8_t>& EnchantLevelsOf(const DesignMonsterData& monster) {
    return FindOrNone(TableOf<DesignMonsterEnchant>()._dicDesignMonsterEnchant, monster._rewardMonster);
}

// Ids below 1 mean no event and give an empty list without a scan.
DesignMonsterEventGroup::Rows EventGroupRowsOf(int eventId) {
    if (eventId < 1) return {};
    return RowsWhere(TableOf<DesignMonsterEventGroup>()._rows, [&](const auto& row) { return row._id == eventId; });
}

}  // namespace

const OrderedMap<int, Shared<DesignMonsterData>>& MonsterLookups::getDictionaryDesignMonster() {
    return TableOf<DesignMonster>()._dicDesignMonster;
}

Shared<DesignMonsterGradeData> MonsterLookups::GetMonsterGrade(int id) {
    return FindOrLog(TableOf<DesignMonsterGrade>()._dicDesignMonsterGrade, id);
}

Shared<DesignMonsterNatureData> MonsterLookups::GetMonsterNature(int id) {
    return FindOrLog(TableOf<DesignMonsterNature>()._dicDesignMonsterNature, id);
}

Shared<DesignMonsterSizeData> MonsterLookups::GetMonsterSize(int id) {
    return FindOrLog(TableOf<DesignMonsterSize>()._dicDesignMonsterSize, id);
}

Shared<DesignMonsterTypeData> MonsterLookups::GetMonsterType(int id) {
    return FindOrLog(TableOf<DesignMonsterType>()._dicDesignMonsterType, id);
}

const List<Shared<DesignMonsterGachaGroupData>>& MonsterLookups::getDesignMonsterGachaGroup(int groupId) {
    return FindOrLog(TableOf<DesignMonsterGachaGroup>()._dicDesignMonsterGachaGroup, groupId);
}

// The monster has to be found first, as its row holds the key to the enchant table. The level is
// narrowed to the eight-bit key of the inner map.
Shared<DesignMonsterEnchantData> MonsterLookups::GetMonsterEnchant(int monsterId, int enchantLevel) {
    const auto monster = TableOf<DesignMonster>().GetMonster(monsterId);
    if (!monster) return {};
    return EnchantLevelsOf(*monster).Get(static_cast<std::uint8_t>(enchantLevel));
}

int MonsterLookups::GetDesignMonsterMaxEnchant(int designId) {
    const auto monster = TableOf<DesignMonster>().GetMonster(designId);
    if (!monster) return 1;
    const auto& levels = EnchantLevelsOf(*monster);
    // The number of levels serves as the key of the highest one, so the levels must be numbered
    // from 1 without gaps: five levels lead to key 5, whose _grade is returned. Without levels,
    // key 0 is tried and the call falls through to NoData.
    if (const auto top = levels.Get(static_cast<std::uint8_t>(levels.Count()))) return top->_grade;
    NoData(designId);
    return 0;
}

Shared<DesignMonsterConditionData> MonsterLookups::GetMonsterCondition(int id) {
    return FindOrLog(TableOf<DesignMonsterCondition>()._dicDesignMonsterCondition, id);
}

int MonsterLookups::GetMonsterCondition() {
    const auto& rows = TableOf<DesignMonsterCondition>()._rows;
    // Next leaves its bound out, so the result is a valid position. What is returned is the row's
    // _index, not that position.
    return rows.empty() ? 0 : rows[Util::Next(rows.Count())]->_index;
}

Shared<DesignMonsterConditionPenaltyData> MonsterLookups::GetMonsterConditionPenalty(int id) {
    return FindOrLog(TableOf<DesignMonsterConditionPenalty>()._dicDesignMonsterConditionPenalty, id);
}

// Rows must rise by _range. With ranges 0, 10, 20 and 30, a value of -4 takes the first row, 35
// the last and 10 its exact match, while 14 matches nothing and takes the neutral row, the one at
// 20.
Shared<DesignMonsterConditionFeedbackData> MonsterLookups::GetMonsterConditionFeedback(int value) {
    // A position counted from zero, not a _range value.
    constexpr int kNeutralFeedback = 2;
    const auto& rows = TableOf<DesignMonsterConditionFeedback>()._rows;
    if (!rows.empty() && value <= rows.front()->_range) return rows.front();
    if (!rows.empty() && value >= rows.back()->_range) return rows.back();
    if (const auto exact = FirstRow(rows, [&](const auto& row) { return row._range == value; })) return exact;
    // Reached with fewer than three rows, an empty table included; the miss is reported before the
    // lookup comes back without a row.
    if (!rows.HasIndex(kNeutralFeedback)) NoData(value);
    return rows.Get(kNeutralFeedback);
}

Shared<DesignBossMonsterData> MonsterLookups::getBossMonster(int id) {
    return FindOrLog(TableOf<DesignBossMonster>()._dicDesignBossMonster, id);
}

OrderedMap<int, Shared<DesignBossMonsterData>> MonsterLookups::getBossMonsterFromItemIdToBossList(int itemId) {
    return SortedByKey(FindOrLog(TableOf<DesignBossMonster>()._dicDesignBossMonsterFromItemIdToBossList, itemId));
}

// The ends are tested before the index, so only counts strictly between them need a row of their
// own. With rows for 1 to 10, a count of 0 gives row 1 and 15 gives row 10. An empty table has
// neither end and goes on to the index.
Shared<DesignBossMonsterFightMoneyData> MonsterLookups::getBossMonsterFightMoney(int count) {
    const auto& table = TableOf<DesignBossMonsterFightMoney>();
    if (const auto first = table.first(); first && count <= first->_count) return first;
    if (const auto last = table.last(); last && count >= last->_count) return last;
    return FindOrLog(table._dicDesignBossMonsterFightMoney, count);
}

List<Shared<DesignBossRewardData>> MonsterLookups::getBossMonsterReward(int id, int count) {
    const auto boss = getBossMonster(id);
    if (!boss) return {};
    const auto entries = boss->_rewardItemList.Values();
    List<Shared<DesignBossRewardData>> drops;
    for (int i = 0; i < count; ++i) {
        // Each draw is made from the full set, so one reward can come up several times. A draw
        // that yields nothing is skipped, which can leave the list shorter than `count`.
        if (const auto drop = Util::PickWeighted(entries, &DesignBossRewardData::_seed)) drops.push_back(drop);
    }
    return drops;
}

// Both bounds are strict, and if events overlap the first in table order wins.
bool MonsterLookups::GetMonsterEvent(Shared<DesignMonsterEventData>& resultEvent) {
    const DateTime now = Util::GetCurrentTime();
    resultEvent = FirstRow(TableOf<DesignMonsterEvent>()._rows,
                           [&](const auto& row) { return row._startDate < now && now < row._endDate; });
    return resultEvent != nullptr;
}

bool MonsterLookups::GetMonsterEventGroup(int groupId, int monsterGrade,
                                          Shared<DesignMonsterEventGroupData>& eventGroup) {
    constexpr int kHighestRoll = 10000;
    const auto candidates = RowsWhere(TableOf<DesignMonsterEventGroup>()._rows, [&](const auto& row) {
        return row._group == groupId && row._monsterGrade == monsterGrade;
    });
    // The roll runs from 0 to 10000, both included, whatever the candidates' seeds add up to. That
    // is how a roll can miss them all, and why PickWeighted would not do here.
    eventGroup = Util::PickAt(candidates, &DesignMonsterEventGroupData::_seed, Util::Next(kHighestRoll + 1));
    return eventGroup != nullptr;
}

// Takes the event's first row in table order, without a roll.
bool MonsterLookups::GetMonsterEventGroup(int eventId, Shared<DesignMonsterEventGroupData>& event) {
    event = EventGroupRowsOf(eventId).Get(0);
    return event != nullptr;
}

List<int> MonsterLookups::GetMonsterEventIdList(int eventId, Shared<DesignMonsterEventGroupData>& event) {
    // Cleared first so that an event without rows leaves null and not the caller's old value.
    event = nullptr;
    List<int> monsterIds;
    for (const auto& row : EventGroupRowsOf(eventId)) {
        // Set before the filter, so the last row is reported even when its monster is not listed.
        // Rows with monsters 7, 0, 7 and 9, all with a seed of 1, give the list 7, 9 and the row
        // of 9.
        event = row;
        if (row->_seed >= 1 && row->_monsterId >= 1 && !monsterIds.Contains(row->_monsterId))
            monsterIds.push_back(row->_monsterId);
    }
    return monsterIds;
}

Shared<DesignMonsterPartyData> MonsterLookups::GetMonsterParty(int id) {
    return FindOrLog(TableOf<DesignMonsterParty>()._designMonsterPartyList, id);
}

// Several rows can share a _partyId, each a line-up, and one of them is drawn. The other overload
// finds a single row through the table's index and draws nothing.
bool MonsterLookups::GetMonsterParty(int partyId, Shared<DesignMonsterPartyData>& monsterParty) {
    const auto lineUps =
        RowsWhere(TableOf<DesignMonsterParty>()._rows, [&](const auto& row) { return row._partyId == partyId; });
    monsterParty = Util::PickWeighted(lineUps, &DesignMonsterPartyData::_seed);
    return monsterParty != nullptr;
}
