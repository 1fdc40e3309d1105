/*
 * Fills two kinds of quick notice and answers their buttons. The mission notice remembers which
 * mission or group it stands for, so that a later press can claim that reward; the essence notice
 * only shows a text. Buttons that a notice does not handle itself go on to QuickNoticeCard.
 */
#include "features/missions/mission_quick_notices.h"

#include "design/core/missions/design_mission.h"
#include "design/core/missions/design_mission_list.h"
#include "design/feature/essence/design_essence_production.h"
#include "design/table_manager.h"
#include "features/missions/mission_endpoints.h"
#include "features/missions/popup_mission.h"
#include "foundation/texts.h"
#include "state/inventory.h"
#include "state/records/mission.h"
#include "ui/cards/cards.h"

void MissionQuickNoticeInfo::InitInfo(int missionID, bool isGroup) {
    _missionID = missionID;
    _isGroup = isGroup;
    int rewardId = 0, rewardValue = 0;
    // Missions and groups are looked up in separate tables, so the flag must match the id. An
    // unknown id leaves the reward at 0, and no card is added.
    if (isGroup) {
        if (const auto group = Tables().GetMissionGroup(missionID)) {
            SetText("Root/Desc", Tables().String(group->_title));
            rewardId = group->_rewardID;
            rewardValue = group->_rewardValue;
        }
    } else if (const auto mission = Tables().GetMission(missionID)) {
        SetText("Root/Desc", mission->GetDesc());
        rewardId = mission->_rewardID;
        rewardValue = mission->_rewardValue;
    }
    if (rewardId > 0) {
        ItemCard& card = AddCard<ItemCard>(Find("Root/ItemPosition"));
        if (Tables().GetDesignItem(rewardId)) card.setCard(DisplayItem(rewardId, rewardValue), CardType::Item_Normal);
    }
    // This notice, unlike the others, is wired by the director: a press also moves a waiting tutorial step on.
    QuickNoticeCard::InitInfo(Wiring::ByDirector);
}

void MissionQuickNoticeInfo::Message(Button& button) {
    if (button.Name() == "GotoMission") {
        const auto record = Inventory::Instance().GetMission(_missionID, _isGroup);
        // A missing record counts as unclaimed. If the reward was already claimed elsewhere, the
        // press sends nothing and just closes the notice.
        if (!record || !record->_isReward) WWWMissionReward::Claim(_missionID, _isGroup, &button);
        return ClosePopup();
    }
    QuickNoticeCard::Message(button);
}

void SupplierQuickNoticeInfo::InitInfo(std::int64_t, int essenceId) {
    constexpr int kTextProduces = 102659;
    if (const auto production = Tables().getEssenceProduction(essenceId)) {
        // Built from the inside out: the level goes into the level text, the name is joined to it
        // with a space, and the result fills the sentence below.
        const std::string name = Format("{0} {1}", Format(Tables().String(Texts::kLevelShort), production->_level),
                                        Tables().String(production->_name));
        SetText("Root/RewardLabel", Format(Tables().String(kTextProduces), name));
    }
    QuickNoticeCard::InitInfo();
}

void SupplierQuickNoticeInfo::Message(Button& button) {
    // The button has the same name as in the mission notice, but here it claims nothing.
    if (button.Name() == "GotoMission") return ClosePopup();
    QuickNoticeCard::Message(button);
}
