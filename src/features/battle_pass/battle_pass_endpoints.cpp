/*
 * Applies the server's battle-pass answers to the client. Each OnSuccess first stores the answer
 * in BattlePassManager, and only then refreshes whatever popup or world display reads from it.
 * Keeping that order matters, because the views would otherwise be redrawn from old data.
 */
#include "features/battle_pass/battle_pass_endpoints.h"

#include "app/analytics/analytics_integration.h"
#include "app/scene_director.h"
#include "design/core/heroes/lord/design_honor.h"
#include "design/table_manager.h"
#include "features/battle_pass/battle_pass_manager.h"
#include "features/battle_pass/popup_battle_pass.h"
#include "features/mail/mailbox_endpoints.h"
#include "features/world/menu/global_top.h"
#include "features/world/world_scene.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "ui/popup/popup_manager.h"

namespace {

void RefreshLevels() {
    Popups().IfOpen(&PopupBattlePass::UpdateBattlePassProgress);
    WorldScene::IfTop(&GlobalTop::UpdateBattlePass);
}

}  // namespace

void WWWGetBattlePass::OnSuccess() {
    BattlePassManager& pass = BattlePassManager::Instance();
    pass.SetBattlePassData(_outputParam._battlePassData);
    pass.SetMissionDataList(_outputParam._missionDataList);
    pass.SetRewardList(_outputParam._rewardList);
}

void WWWInitBattlePass::OnSuccess() {
    BattlePassManager& pass = BattlePassManager::Instance();
    pass.SetBattlePassData(_outputParam._battlePassData);
    pass.SetMissionDataList(_outputParam._missionDataList);
    // The popup opens only while a world scene exists; elsewhere the data is just stored.
    if (WorldScene::Current()) Popups().Show<PopupBattlePass>().InitPopup();
}

void WWWRewardBattlePassMission::OnSuccess() {
    BattlePassManager& pass = BattlePassManager::Instance();
    // The answer carries new totals, not gains: these setters overwrite the held points.
    pass.UpdateTotalPint(_outputParam._point);
    pass.UpdateBonusPint(_outputParam._bonusPoint);
    // The mission record may be absent, and SetMissionData reads its argument without a check.
    if (_outputParam._missionData) pass.SetMissionData(_outputParam._missionData);
    Popups().IfOpen(&PopupBattlePass::UpdateMissionProgress);
    RefreshLevels();
}

void WWWRewardBattlePassItem::OnSuccess() {
    BattlePassManager& pass = BattlePassManager::Instance();
    pass.SetRewardList(_outputParam._rewardList);
    pass.UpdateBonusPint(_outputParam._bonusPoint);
    RefreshLevels();
    // The reward arrives by mail, so the mailbox count is requested again.
    SendRequest<WWWGetStorageCount>();
}

void WWWResetBattlePassMission::OnSuccess() {
    const ResetBattlePassMissionParamOutput& out = _outputParam;
    // Balances and items are taken from the answer only when cash was used; a free reset leaves
    // them alone.
    if (_inputParam._useCash) {
        GameData& account = GameData::Instance();
        if (const auto honor = Tables().GetDesignHonorByPoint(account.honorPoint))
            Analytics().LogRetention("battle_pass_mission_reset", honor->GetFullName());
        account.set_cash(out._cash);
        account.set_eventCash(out._eventCash);
        Inventory::Instance().changeItemListData(out._itemList);
    }
    BattlePassManager& pass = BattlePassManager::Instance();
    pass.SetBattlePassData(out._battlePassData);
    // The held missions must be cleared first. Merging would keep old progress if a mission were
    // dealt again at 0, as lower values are ignored.
    pass.ResetMissionDataList(out._missionDataList);
    Popups().IfOpen(&PopupBattlePass::ResetMissionList);
    SceneDirector::Instance().UpdateMoneyInfo();
}

void WWWAddBattlePassPoint::OnSuccess() {
    BattlePassManager::Instance().SetBattlePassData(_outputParam._battlePassData);
    Inventory::Instance().changeItemListData(_outputParam._itemList);
    // The effect plays only if the purchase popup is still open, but the levels are refreshed
    // either way.
    if (auto* buying = Popups().GetPopupScript<PopupBattlePass_BuyPoint>()) {
        Popups().Show(PopupType::FX_Scroll_Crafting);
        buying->Close();
    }
    RefreshLevels();
}
