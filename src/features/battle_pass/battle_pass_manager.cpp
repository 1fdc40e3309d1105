/*
 * Keeps battle-pass progress on the client ahead of the server's answers. Missions are held by id
 * and rewards by level. Game events enter through ReqMissionProgress, which stores the advanced
 * missions at once and then reports them; the answer is merged through the same
 * SetMissionDataList. The two New checks compare this held state with the design tables.
 */
#include "features/battle_pass/battle_pass_manager.h"

#include "design/core/missions/design_battle_pass.h"
#include "design/core/missions/design_battle_pass_mission_list.h"
#include "design/table_manager.h"
#include "net/web/endpoint.h"
#include "state/inventory.h"

/// Reports battle-pass missions, on the battle-pass queue.
class WWWProgressBattlePassMission
    : public Endpoint<ProgressBattlePassMissionParamInput, ProgressBattlePassMissionParamOutput> {
public:
    WWWProgressBattlePassMission() : Endpoint("content/battlePass/ProgressBattlePassMission") {}
    bool isIndicator() const override { return false; }
    WebQueue GetQueue() const override { return WebQueue::battlePass; }

private:
    // Merging protects newer local progress: if 5 is held by the time an answer with 3 arrives,
    // the 5 stays.
    void OnSuccess() override { BattlePassManager::Instance().SetMissionDataList(_outputParam._missionDataList); }
};

namespace {

Shared<DesignBattlePassMissionListData> DesignOfPassMission(const BattlePassMissionData& mission) {
    return TableManager::Get<DesignBattlePassMissionList>().GetData(mission._missionId);
}

}  // namespace

void BattlePassManager::SetMissionData(const Shared<BattlePassMissionData>& record) {
    const auto held = GetMissionData(record->_missionId);
    // An equal value still replaces the record, so a change of `_isReward` alone gets through.
    if (!held || held->_val <= record->_val) _missionDataList.Set(record->_missionId, record);
}

void BattlePassManager::SetMissionDataList(const Missions& list) {
    for (const auto& record : list) SetMissionData(record);
}

void BattlePassManager::ResetMissionDataList(const Missions& list) {
    _missionDataList.Clear();
    SetMissionDataList(list);
}

void BattlePassManager::SetRewardList(const List<Shared<BattlePassReward>>& list) {
    // Overwrites only the levels in the list; rewards held for other levels stay.
    for (const auto& record : list) UpdateReward(record);
}

void BattlePassManager::ReqMissionProgress(DesignMissionListData::Condition condition, int curValue, bool isFixValue,
                                           int checkConditionValue) {
    Missions advanced;
    for (const auto& [missionId, held] : _missionDataList) {
        const auto design = DesignOfPassMission(*held);
        if (held->_isReward || !design || design->_missionCondition != ToInt(condition)) continue;
        const int target = design->_missionValue;
        // A positive `checkConditionValue` must reach the target too: 3 against a target of 5
        // skips the mission, while 0 turns this test off.
        if (held->_val >= target || (checkConditionValue > 0 && checkConditionValue < target)) continue;

        // A fixed value replaces lower progress, otherwise the value is added, in 64 bits to avoid
        // overflow. With 7 held and a target of 10, adding 5 gives 12, capped to 10; a fixed 4
        // leaves 7.
        const std::int64_t reached = isFixValue ? std::max(held->_val, curValue) : std::int64_t{held->_val} + curValue;
        const int capped = ToInt32(std::min<std::int64_t>(reached, target));
        if (capped < 1) continue;
        const auto record = MakeShared<BattlePassMissionData>();
        record->_groupId = held->_groupId;
        record->_missionId = missionId;
        record->_val = capped;
        advanced.Add(record);
    }
    if (advanced.empty()) return;
    // Stored after the loop, since the loop walks the very map this changes, and before the
    // request, so the next event counts on from the new values.
    SetMissionDataList(advanced);
    SendRequest<WWWProgressBattlePassMission>([&](auto& input) { input._missionDataList = advanced; });
}

bool BattlePassManager::CheckNewMission() const {
    return _missionDataList.Any([](const auto& mission) {
        const auto design = DesignOfPassMission(*mission);
        // Equality is enough to find a finished mission because ReqMissionProgress caps progress
        // at the target.
        return design && !mission->_isReward && mission->_val == design->_missionValue;
    });
}

bool BattlePassManager::HasPassItem() {
    const int itemId = Tables().GameConfigInt("battlePassItem");
    return itemId > 0 && Inventory::Instance().GetItemCount(itemId) > 0;
}

bool BattlePassManager::CheckNewReward() const {
    constexpr int kBonusLevel = 50;
    DesignBattlePass::BattlePassGroup ladder;
    ladder.Init(_battlePassData._groupId);
    if (ladder.GetList().empty()) return false;
    int level = 0;
    ladder.GetLevel(_battlePassData._totalPoint, level);

    const bool hasPass = HasPassItem();
    const auto isWaiting = [&](const auto& row) {
        if (row->_rewardLevel > level) return false;
        const auto taken = GetBattlePassReward(row->_rewardLevel);
        // No record for a level means nothing was taken there. The second reward counts as waiting
        // only for a holder of the pass item.
        return !taken || !taken->_isNormalReward || (hasPass && !taken->_isPayedReward);
    };
    if (ladder.GetList().Any(isWaiting)) return true;
    // Bonus points count only at level 50 itself, measured against that level's own `_needPoint`.
    return level == kBonusLevel && _battlePassData._bonusPoint >= ladder.GetDataFromLevel(level)->_needPoint;
}
