#include "features/missions/comp_mission.h"

#include "design/core/missions/design_mission_list.h"
#include "design/table_manager.h"
#include "features/missions/mission_endpoints.h"
#include "features/missions/popup_mission.h"
#include "state/inventory.h"
#include "state/records/mission.h"
#include "ui/cards/cards.h"
#include "ui/popup/popup_manager.h"

REGISTER_COMPONENT(CompMission);

void CompMission::InitData(int, const Shared<DesignMissionListData>& mission) {
    _mission = mission;
    const Inventory& inventory = Inventory::Instance();
    const auto record = inventory.GetMission(mission->_id);
    const bool isComplete = inventory.IsMissionComplete(mission->_id);
    const bool isClaimed = inventory.IsMissionReward(mission->_id);
    SetText("Desc", mission->GetDesc());
    SetValue("Progress", inventory.GetMissionProgress(mission->_id));
    const int target = record ? record->_maxValue : std::max(mission->_missionValue, 1);
    const int reached = record ? std::min(record->_curValue, target) : (isComplete ? target : 0);
    SetText("Progress/Count", Format("{0:N0} / {1:N0}", reached, target));
    Node& holder = Find("ItemPosition");
    if (mission->_rewardID > 0 && Tables().GetDesignItem(mission->_rewardID)) {
        CardIn<ItemCard>(holder).setCard(DisplayItem(mission->_rewardID, mission->_rewardValue), CardType::Item_Normal);
    }
    Show("GetReward", isComplete && !isClaimed);
    Show("GoMission", !isComplete && mission->_linkType != DesignMissionListData::LinkType::None);
    Show("Complete", isClaimed);
}

void CompMission::Message(Button& button) {
    if (!_mission) return;
    if (button.Name() == "GetReward") {
        if (!PopupMission::HasRoomFor(_mission->_rewardID, _mission->_rewardValue)) return;
        return WWWMissionReward::Claim(_mission->_id, false, &button);
    }
    if (button.Name() == "GoMission" && !PopupMission::_isGuideLatched) {
        PopupMission::_isGuideLatched = true;
        const Shared<DesignMissionListData> mission = _mission;
        for (const PopupType type : {PopupType::Mission, PopupType::MissionBeginner, PopupType::MissionDaily}) {
            Popups().Close(type);
        }
        MissionLinks::Follow(*mission);
    }
}
