/*
 * Keeps the last known state of each group and answers questions on progress and health from it
 * and the design tables. SetMultiWorld fills two maps under one group id, the record and a
 * snapshot of the heroes' health, while SetMultiWorldCommon touches the counters alone. A group
 * that was never stored reads as uncleared, with its monsters and heroes at full health.
 */
#include "features/multi_world/multi_world_manager.h"

#include "design/feature/multi_world/design_multi_world_road.h"
#include "design/feature/multi_world/design_multi_world_stage.h"
#include "design/table_manager.h"

namespace {

constexpr float kFull = 1;
// A float, so that dividing a whole-number ratio by it keeps the fraction.
constexpr float kHpUnit = MultiWorldCharacter::kFullHp;

const DesignMultiWorldStage& Stages() { return TableManager::Get<DesignMultiWorldStage>(); }

}  // namespace

void MultiWorldManager::SetMultiWorldList(const List<MultiWorld>& list, DateTime serverTime) {
    _getServerTime = serverTime;
    for (const MultiWorld& group : list) SetMultiWorld(group);
}

void MultiWorldManager::SetMultiWorld(const MultiWorld& group) {
    const int groupId = group._groupId();
    // Makes a new object, so a caller who still holds the earlier one goes on reading the old
    // state.
    auto stored = MakeShared<MultiWorld>(group);
    // Removed first, so that Add meets no entry under this id.
    _dic.Remove(groupId);
    _dic.Add(groupId, stored);
    // Starts empty, so a hero who is no longer in the list drops out and reads as full again.
    OrderedMap<std::int64_t, int> snapshot;
    for (const MultiWorldCharacter& hero : stored->_charList()) snapshot.Set(hero._charIdx, hero._hpRatio());
    _dicCharacterHPRatio.Set(groupId, std::move(snapshot));
}

void MultiWorldManager::SetMultiWorldCommon(const MultiWorldCommon& common) {
    // Unlike SetMultiWorld this changes the shared record in place, so everyone who holds it sees
    // the new counters.
    if (const auto group = GetMultiWorld(common._groupId)) group->_common = common;
}

const MultiWorldStage* MultiWorldManager::FindStage(int groupId, int roadId, int stageLevel) const {
    const auto group = GetMultiWorld(groupId);
    if (!group) return nullptr;
    for (const MultiWorldStage& stage : group->_stageList()) {
        if (stage._road == roadId && stage._stage == stageLevel) return &stage;
    }
    return nullptr;
}

bool MultiWorldManager::IsClearRoad(int groupId, int roadId) const {
    const auto group = GetMultiWorld(groupId);
    if (!group) return false;
    const int cleared = group->_stageList().CountIf(
        [&](const MultiWorldStage& stage) { return stage._road == roadId && stage._isClear; });
    // Compares numbers, not levels: a road with 10 rows needs 10 cleared records.
    return cleared == Stages().FindRoadStage(roadId).Count();
}

bool MultiWorldManager::IsClearStage(int groupId, int roadId, int stageLevel) const {
    const MultiWorldStage* stage = FindStage(groupId, roadId, stageLevel);
    return stage && stage->_isClear;
}

int MultiWorldManager::FindFirstRoad(int groupId) const {
    int road = 0;
    for (const auto& [roadId, row] : TableManager::Get<DesignMultiWorldRoad>().FindGroupRoad(groupId)) {
        // Remembers the first road as the answer for when all are cleared; 0 means that none has
        // been seen yet.
        if (road == 0) road = roadId;
        if (!IsClearRoad(groupId, roadId)) return roadId;
    }
    return road;
}

int MultiWorldManager::LastPlayStageLevel(int groupId, int roadId) const {
    const auto& stages = Stages().FindRoadStage(roadId);
    for (const auto& [level, row] : stages) {
        // With stages 1 to 3 of 5 cleared this gives 4. With all cleared the count, 5, is
        // returned, which is the last level as long as levels run from 1 without gaps.
        if (!IsClearStage(groupId, roadId, row->_stageLevel)) return row->_stageLevel;
    }
    return stages.Count();
}

float MultiWorldManager::GetStageMonsterHPRatio(int groupId, int roadId, int stageLevel, int slot) const {
    const MultiWorldStage* stage = FindStage(groupId, roadId, stageLevel);
    if (!stage) return kFull;
    // A slot that the record leaves out reads as full.
    const auto hpAt = [&](int position) { return stage->_enemyHpRatio.Get(position, MultiWorldCharacter::kFullHp); };
    std::int64_t sum = 0;
    int count = 1;
    if (slot == -1) {
        // The number of monsters comes from the design row, so slots missing from the record add
        // full health: one dead, one at half and one unrecorded give 1.5 / 3 = 0.5.
        const auto row = Stages().FindStageLevel(roadId, stageLevel);
        count = row ? row->_monster.Count() : 0;
        for (int position = 0; position < count; ++position) sum += hpAt(position);
    } else {
        sum = hpAt(slot);
    }
    // Also guards the division, since a stage without a design row has a count of 0.
    if (sum < 1 || count < 1) return 0;
    return static_cast<float>(sum) / (static_cast<float>(count) * kHpUnit);
}

float MultiWorldManager::GetCharacterHPRatio(int groupId, std::int64_t characterIdx) const {
    const auto* snapshot = _dicCharacterHPRatio.Find(groupId);
    const int* ratio = snapshot ? snapshot->Find(characterIdx) : nullptr;
    if (!ratio) return kFull;
    if (*ratio < 1) return 0;
    return static_cast<float>(*ratio) / kHpUnit;
}

int MultiWorldManager::GetResurrectionCount(int groupId) const {
    const auto group = GetMultiWorld(groupId);
    if (!group) return 0;
    // Anything below full counts, so the wounded and the fallen are taken alike.
    return group->_charList().CountIf(
        [](const MultiWorldCharacter& hero) { return hero._hpRatio() < MultiWorldCharacter::kFullHp; });
}
