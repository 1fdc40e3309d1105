// A captured monster's condition, and how a dungeon and its other monsters shift it.

#include "design/core/battle/design_attribute.h"
#include "design/core/monsters/design_monster.h"
#include "design/core/monsters/design_monster_condition.h"
#include "design/core/monsters/design_monster_condition_feedback.h"
#include "design/feature/dungeon/design_dungeon.h"
#include "design/table_manager.h"
#include "foundation/util.h"
#include "model/monster.h"
#include "state/inventory.h"
#include "state/records/dungeon.h"

namespace {

constexpr int kWorstCondition = 1;
constexpr int kOrdinaryCondition = 3;
constexpr int kBestCondition = 5;

enum class ConditionTerm { Daily = 1, Weekly = 2 };

// Both times are cut with the same configured hour before they are subtracted, so steps are
// counted between cuts and not from the minute of the meeting.
int ConditionStepsSince(DateTime firstmetTime) {
    const auto term = static_cast<ConditionTerm>(Tables().GameConfigInt("MONSTER_CONDITIONTERM"));
    const int firstDay = Tables().GameConfigInt("MONSTER_CONDITIONCHANGEDAY");
    const int hour = Tables().GameConfigInt("MONSTER_CONDITIONCHANGETIME");
    const DateTime now = Util::GetCurrentTime();
    switch (term) {
    case ConditionTerm::Daily:
        return (Util::gettimeoftruncate(now, hour) - Util::gettimeoftruncate(firstmetTime, hour)).Days();
    case ConditionTerm::Weekly:
        // The server subtracts the year-and-week keys, so a new year is a leap of about 49 steps.
        return Util::getweekofyear(now, hour, firstDay) - Util::getweekofyear(firstmetTime, hour, firstDay);
    }
    // Reached when the configured term is neither 1 nor 2, since the cast does not check it; the
    // cycle then stays at its first entry.
    return 0;
}

// Each key in `wanted` is a position in `traits`, counted from 1: the entry {2, 5} matches when
// the other's grade is 5. The order of the list is thus tied to the design data and must not
// change. A key outside 1 to 7 matches nothing.
int CountRelationMatches(const OrderedMap<int, int>& wanted, const DesignMonsterData& other) {
    const List<int> traits{other._attribute, other._grade, other._size, other._type,
                           other._nature,    other._camp,  other._index};
    int matches = 0;
    for (const auto& [kind, value] : wanted) {
        if (traits.HasIndex(kind - 1) && traits[kind - 1] == value) ++matches;
    }
    return matches;
}

}  // namespace

// The remainder wraps the steps round the cycle. The floor at 0 has to come first, because a
// negative number keeps its sign under `%` and would index before the array.
int Monster::GetMonsterCondition(int conditionId, DateTime firstmetTime) {
    const auto cycle = Tables().GetMonsterCondition(conditionId);
    if (!cycle) return kOrdinaryCondition;
    // A device clock behind the server's puts the first meeting in the future.
    return cycle->_day[std::max(0, ConditionStepsSince(firstmetTime)) % DesignMonsterConditionData::kCycleLength];
}

// Three likes met and one dislike met give 2. The score is one-sided: it sets this monster's lists
// against the other's traits, so asking the other way round can give a different number.
int Monster::CheckMonsterRelationCondition(int otherDesignId) const {
    const DesignMonsterData& other = *TableManager::Get<DesignMonster>().GetMonster(otherDesignId);
    return CountRelationMatches(getDesignData()->_likeList, other) -
           CountRelationMatches(getDesignData()->_dislikeList, other);
}

std::string Monster::CheckMonsterRelationConditionToArrow(int otherDesignId) const {
    return Tables().GetMonsterConditionFeedback(CheckMonsterRelationCondition(otherDesignId))->_image;
}

Shared<DesignMonsterConditionPenaltyData> Monster::GetDesignMonsterConditionPenalty() const {
    return Tables().GetMonsterConditionPenalty(GetMonsterCondition(_conditionId, _firstmetTime));
}

Shared<DesignMonsterConditionPenaltyData> Monster::GetDesignMonsterConditionPenalty(
    const Shared<Dungeon>& dungeon) const {
    return GetDesignMonsterConditionPenalty(dungeon, {dungeon->_monSlot1, dungeon->_monSlot2, dungeon->_monSlot3});
}

Shared<DesignMonsterConditionPenaltyData> Monster::GetDesignMonsterConditionPenalty(
    const Shared<Dungeon>& dungeon, const List<std::int64_t>& monsterIdxList) const {
    // The running value may leave the range 1 to 5 and is clamped only at the end. A daily
    // condition of 5 with the dungeon's own attribute becomes 6, and a neighbour worth -1 brings
    // it back to 5; clamping at each step would give 4.
    int condition = GetMonsterCondition(_conditionId, _firstmetTime);
    const int dungeonAttribute = dungeon->GetDesignDungeon()->_attribute;
    if (dungeonAttribute == getAttributeType()) ++condition;
    if (Tables().GetAttribute(dungeonAttribute)->_winAttribute == getAttributeType()) --condition;
    for (const std::int64_t idx : monsterIdxList) {
        // The list can hold this monster itself, which must not judge itself. An index for which
        // the inventory yields nothing is passed over as well.
        const auto neighbour = idx == _idx ? nullptr : Inventory::Instance().GetMonsterData(idx);
        if (neighbour)
            condition +=
                Tables().GetMonsterConditionFeedback(CheckMonsterRelationCondition(neighbour->_designId))->_value;
    }
    return Tables().GetMonsterConditionPenalty(std::clamp(condition, kWorstCondition, kBestCondition));
}
