/*
 * Applies the server's answers about random boxes to the local state. Both answers go through
 * KeepOpening, which holds one record per box id in GameData. Opening a box also updates the money
 * or the items and then shows an effect, which leads on to the reward popup.
 */
#include "features/events/random_box_endpoints.h"

#include "app/analytics/analytics_integration.h"
#include "app/scene_director.h"
#include "features/events/popup_event_box.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"

namespace {

void KeepOpening(const Shared<RandomboxEventPramOutPutData>& box) {
    auto& boxes = GameData::Instance()._randomboxEventOpenList;
    // The time is worked out before the record is stored, so readers of the list find _openTime
    // set.
    box->_openTime = Util::gettimeof64bit(box->_openTimeDouble);
    boxes.Remove(box->_boxId);
    boxes.Set(box->_boxId, box);
}

}  // namespace

void WWWEventRandomboxOpenList::OnSuccess() {
    // The answer replaces the whole list; a box it does not name is gone from it.
    GameData::Instance()._randomboxEventOpenList.Clear();
    for (const auto& box : _outputParam._list) KeepOpening(box);
}

void WWWEventRandomboxOpen::OnSuccess() {
    const std::string boxId = ToString(_inputParam._boxId);
    Analytics().RandomBoxReward(_inputParam._boxId);
    if (_inputParam._isCashOpen) {
        Analytics().LogRetention("randombox_open_cash", boxId);
        GameData& account = GameData::Instance();
        account.set_cash(_outputParam._cash);
        account.set_eventCash(_outputParam._eventCash);
        SceneDirector::Instance().UpdateMoneyInfo();
    } else {
        Analytics().LogRetention("randombox_open", boxId);
        Inventory::Instance().changeItemListData(_outputParam._itemList);
    }
    KeepOpening(_outputParam._openData);
    // The effect outlives this request, so it keeps its own copy of the rewards.
    auto& effect = Popups().Show<PopupEventBoxRewardEffect>();
    effect.onCallback = [rewards = _outputParam._rewardList] {
        Popups().Show<PopupEventBoxReward>().InitPopup(rewards);
    };
    // Called after onCallback is set, so the effect has its follow-up from the start.
    effect.InitPopup();
}

bool WWWEventRandomboxOpen::OnFailure(STATE result) {
    if (result != STATE::STATE_RANDOMBOXEVENT_ABNORMALDAY) return false;
    Popups().Close(PopupType::EventBox);
    ToastTop(Texts::kCannotOpen);
    return true;
}
