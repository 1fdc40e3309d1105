#include "features/battle_pass/battle_pass_endpoints.h"

#include "features/battle_pass/battle_pass_manager.h"

void WWWGetBattlePass::OnSuccess() {
    BattlePassManager& pass = BattlePassManager::Instance();
    pass.SetBattlePassData(_outputParam._battlePassData);
    pass.SetMissionDataList(_outputParam._missionDataList);
    pass.SetRewardList(_outputParam._rewardList);
}
