#pragma once

#include "design/core/missions/design_mission_list.h"
#include "protocol/battle_pass/battle_pass_records.h"

/// The player's battle-pass season: points, missions and the rewards taken.
class BattlePassManager {
public:
    using Missions = List<Shared<BattlePassMissionData>>;

    static BattlePassManager& Instance() { return Service<BattlePassManager>(); }
    void Clear() { *this = {}; }

    void SetBattlePassData(const BattlePassData& data) { _battlePassData = data; }
    void UpdateTotalPint(int totalPoint) { _battlePassData._totalPoint = totalPoint; }
    void UpdateBonusPint(int bonusPoint) { _battlePassData._bonusPoint = bonusPoint; }
    const BattlePassData& GetBattlePassData() const { return _battlePassData; }

    /// Progress never falls: a record with a lower value than the held one is ignored.
    void SetMissionData(const Shared<BattlePassMissionData>& record);
    void SetMissionDataList(const Missions& list);
    void ResetMissionDataList(const Missions& list);
    const OrderedMap<int, Shared<BattlePassMissionData>>& GetMissionDataList() const { return _missionDataList; }
    Shared<BattlePassMissionData> GetMissionData(int missionId) const { return _missionDataList.Get(missionId); }
    Shared<BattlePassMissionData> GetMissionDataFormIdx(int index) const {
        return _missionDataList.Values().Get(index);
    }

    void UpdateReward(const Shared<BattlePassReward>& record) { _rewardList.Set(record->_rewardLv, record); }
    void SetRewardList(const List<Shared<BattlePassReward>>& list);
    const OrderedMap<int, Shared<BattlePassReward>>& GetBattlePassRewardList() const { return _rewardList; }
    Shared<BattlePassReward> GetBattlePassReward(int level) const { return _rewardList.Get(level); }

    /// Advances the held missions that count a condition, and reports them all in one request.
    void ReqMissionProgress(DesignMissionListData::Condition condition, int curValue, bool isFixValue,
                            int checkConditionValue);

    // The two reasons for the New mark.
    bool CheckNewMission() const;
    bool CheckNewReward() const;
    /// Whether the account holds the item that unlocks each level's second reward.
    static bool HasPassItem();

private:
    BattlePassData _battlePassData;
    OrderedMap<int, Shared<BattlePassMissionData>> _missionDataList;
    OrderedMap<int, Shared<BattlePassReward>> _rewardList;
};
