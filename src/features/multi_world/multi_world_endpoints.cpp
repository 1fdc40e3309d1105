/*
 * Fetches the multi-world state, sends the requests that change it and spreads their answers. The
 * three count requests share one Req, which adds the server time held by MultiWorldManager, and
 * one OnFailure for a reset group. Each success handler stores its data before it redraws
 * anything, since the buff popup, for one, reads its figures back from the manager.
 */
#include "features/multi_world/multi_world_endpoints.h"

#include "app/scene_director.h"
#include "features/multi_world/multi_world_manager.h"
#include "features/multi_world/multi_world_popups.h"
#include "features/multi_world/multi_world_scene.h"
#include "features/multi_world/popup_multi_world_battle.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"

namespace {

constexpr int kTextBuffBought = 68568;
constexpr int kTextHealed = 68577;

MultiWorldScene* CurrentScene() { return SceneDirector::GetCurScene<MultiWorldScene>(); }

}  // namespace

void WWWGetMultiWorld::Req() {
    // CompMultiWorldGroup writes this id when the player enters a group, so it has to be set
    // before the request goes out.
    _inputParam._groupId = GameData::Instance()._multiWorldGroupId;
    Endpoint::Req();
}

void WWWGetMultiWorld::OnSuccess() {
    MultiWorldManager::Instance().SetMultiWorldList(_outputParam._list, _outputParam._getServerTime());
}

template <class Input, class Output>
void MultiWorldCountRequest<Input, Output>::Req() {
    // Only SetMultiWorldList moves this time on, so several purchases in a row send the same one.
    this->_inputParam._strCheckTheDayTime = MultiWorldManager::Instance().GetStrServerTime();
    Endpoint<Input, Output>::Req();
}

template <class Input, class Output>
bool MultiWorldCountRequest<Input, Output>::OnFailure(WWWData::STATE result) {
    // Only the reset is dealt with here; any other failure returns false with nothing done.
    if (result != WWWData::STATE::STATE_RESET_MULTI_WORLD) return false;
    if (auto* scene = CurrentScene()) scene->RefreshScene();
    return true;
}

// The template bodies live in this source, so each pair of types needs its line here; a new count
// request without one can fail to link.
template class MultiWorldCountRequest<BuyBuffMultiWorldParamInput, BuyBuffMultiWorldParamOutput>;
template class MultiWorldCountRequest<GetTryRewardMultiWorldParamInput, GetTryRewardMultiWorldParamOutput>;
template class MultiWorldCountRequest<ResurrectionMultiWorldParamInput, ResurrectionMultiWorldParamOutput>;

void WWWBuyBuffMultiWorld::OnSuccess() {
    Inventory::Instance().changeItemListData(_outputParam._itemList);
    MultiWorldManager::Instance().SetMultiWorldCommon(_outputParam._data);
    Popups().IfOpen(&PopupMultiWorldBuff::UpdateState);
    if (auto* scene = CurrentScene()) scene->UpdateBuffInfo();
    ToastTop(kTextBuffBought);
}

void WWWGetTryRewardMultiWorld::OnSuccess() {
    // An answer without a group id leaves the stored counters alone.
    if (_outputParam._data._groupId > 0) MultiWorldManager::Instance().SetMultiWorldCommon(_outputParam._data);
    if (!_outputParam._list.empty()) Popups().Show<PopupMultiWorldGetReward>().InitPopup(_outputParam._list);
    if (auto* scene = CurrentScene()) scene->UpdateChallengeReward();
}

void WWWResurrectionMultiWorld::OnSuccess() {
    Inventory::Instance().changeItemListData(_outputParam._itemList);
    // Replaces the whole group, not just its counters, which also renews the snapshot behind
    // GetCharacterHPRatio.
    MultiWorldManager::Instance().SetMultiWorld(_outputParam._data);
    Popups().IfOpen(&PopupMultiWorldBattle::UpdateCharacterHP);
    Popups().Close(PopupType::MultiWorldHeal);
    ToastTop(kTextHealed);
}
