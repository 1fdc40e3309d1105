/*
 * Draws one mission as a row and acts on its two buttons. InitData stores the mission and
 * RefreshInfo rebuilds the row from it, taking progress and claim state from the inventory, so a
 * refresh can be repeated whenever those change. The state decides which of four nodes is seen: in
 * progress, go, claim or claimed. Claiming sends a request, while going follows the mission's link
 * to a tutorial, a scene or a popup and then closes the mission popups.
 */
#include "features/missions/comp_mission.h"

#include "app/scene_director.h"
#include "design/core/heroes/lord/design_honor.h"
#include "design/core/items/design_item.h"
#include "design/core/missions/design_mission.h"
#include "design/core/missions/design_mission_list.h"
#include "design/feature/town/design_facility.h"
#include "design/table_manager.h"
#include "features/arena/arena_endpoints.h"
#include "features/auction/popup_auction.h"
#include "features/heroes/popup_character_combine.h"
#include "features/heroes/popup_character_info.h"
#include "features/items/popup_item_info.h"
#include "features/missions/mission_endpoints.h"
#include "features/missions/popup_mission.h"
#include "features/monsters/popup_monster.h"
#include "features/town/popup_facility.h"
#include "features/town/popup_pub.h"
#include "features/tutorial/tutorial.h"
#include "features/world/honor_gate.h"
#include "features/world/map/world_endpoints.h"
#include "features/world/world_links.h"
#include "foundation/log.h"
#include "platform/engine/engine.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/mission.h"
#include "state/records/town.h"
#include "ui/cards/cards.h"
#include "ui/popup/popup_manager.h"
#include "ui/util_nodes.h"

REGISTER_COMPONENT(CompMission);

namespace {

using Condition = DesignMissionListData::Condition;
using Link = DesignMissionListData::LinkType;
constexpr int kScrollShopFacility = 98;

// Missions of these conditions lose their link while the arena is still closed to the player, as
// RefreshInfo checks.
bool IsRankingCondition(Condition condition) {
    using enum Condition;
    return condition == Ranking_Win || condition == Ranking_RankUp || condition == Ranking_Reward_Day ||
           condition == Ranking_Reward_Week || condition == Play_Ranking;
}

// Compares the indexes of two honour rows, so a higher grade than the one needed also counts. A
// row missing from the tables counts as not reached.
bool HasReachedHonour(int honorRowId) {
    const auto needed = Tables().GetDesignHonor(honorRowId);
    return needed && HonorGate::PlayerGrade()->_index >= needed->_index;
}

}  // namespace

void CompMission::OnCreate() { SceneDirector::BuildButtonMessage(GetNode(), this, &CompMission::Message); }

void CompMission::InitData(int showIndex, const Shared<DesignMissionListData>& data) {
    _showIndex = showIndex;
    _data = data;
    RefreshInfo();
}

// The text has three forms: honour missions and fixed-value missions show only done or not done,
// the others show a count. With a target of 10, that is "3 / 10" from a record at 3, or "0 / 10"
// when there is no record yet.
std::string CompMission::ProgressText(const DesignMissionListData& data) {
    const auto record = Inventory::Instance().GetMission(data._id);
    // Honour is judged by the player's present grade, so the record is not consulted even when
    // there is one.
    if (data._missionCondition == Condition::Honor_LevelUp)
        return HasReachedHonour(data._missionValue) ? "1 / 1" : "0 / 1";
    if (data.IsFixedValue()) return record && record->_curValue >= record->_maxValue ? "1 / 1" : "0 / 1";
    return record ? Format("{0} / {1}", record->_curValue, record->_maxValue) : Format("0 / {0}", data._missionValue);
}

void CompMission::RefreshInfo() {
    // Nothing can be drawn before InitData has supplied a mission.
    if (!_data) return;
    const DesignMissionListData& data = *_data;
    const Inventory& inventory = Inventory::Instance();
    const auto record = inventory.GetMission(data._id);
    const auto group = Tables().GetMissionGroup(data._missionGroupID);
    // A mission whose group is not in the tables counts as not normal, and so takes the red
    // colours.
    const bool isNormal = group && group->_type == DesignMissionData::MissionType::Normal;
    // Odd rows get the same dark tint whatever their group; only even rows show the colour of the
    // group.
    Find<Widget>("Background")
        .SetColor(_showIndex % 2 == 1 ? Util::GetColor(0, 0, 0, 35)
                  : isNormal          ? Util::GetColor(139, 189, 221, 35)
                                      : Util::GetColor(255, 100, 126, 35));
    SetText("Desc", data.GetDesc());

    Node& holder = Find("ItemPosition");
    // The old card goes first, since a refresh adds a new one and they would otherwise pile up.
    // The label is emptied for the same reason: a mission without a reward does not write it
    // again.
    holder.DestroyChildren();
    SetText("RewardLabel", "");
    if (data._rewardID >= 1) {
        ItemCard& card = AddCard<ItemCard>(holder);
        if (const auto item = PopupMission::RewardItem(data._rewardID, data._rewardValue)) {
            card.setCard(item, CardType::Item_Normal);
            SetText("RewardLabel", PopupMission::RewardText(data._rewardID, data._rewardValue));
        }
    }
    const float progress = inventory.GetMissionProgress(data._id);
    SetValue("Progress", progress);
    SetText("ProgressLabel", ProgressText(data));

    // A locked ranking mission is treated as one without a link, so it shows the in-progress mark
    // instead of a button that leads to the arena.
    const bool isPvpLocked = IsRankingCondition(data._missionCondition) && !HonorGate::IsOpen("MENUOPEN_PVP");
    const bool hasLink = data._linkType != Link::None && !isPvpLocked;
    // Both branches set all four nodes, because the row may still show the state of an earlier
    // refresh. A progress of 1 means complete, so 0.99 still counts as under way.
    if (progress < 1) {
        Hide("GetReward");
        Hide("RewardClear");
        Show("Ing", !hasLink);
        Show("GoMission", hasLink);
        if (hasLink) Find<Button>("GoMission").SetNormalSprite(isNormal ? "reward_btn_02" : "reward_btn_02_red");
        Log::Normal(Format("MissionId: {0}", data._id));
        return;
    }
    // A complete mission without a record counts as unclaimed and offers its reward.
    const bool isClaimed = record && record->_isReward;
    Hide("Ing");
    Hide("GoMission");
    Show("RewardClear", isClaimed);
    Show("GetReward", !isClaimed);
}

void CompMission::Message(Button& button) {
    if (!_data) return;
    if (button.Name() == "GetReward") {
        // Room is checked before the request, and without it the press ends here with nothing
        // sent. A mission with no reward id skips the check and can still be claimed.
        if (_data->_rewardID > 0 && !PopupMission::HasRoomFor(_data->_rewardID, _data->_rewardValue)) return;
        return WWWMissionReward::Claim(_data->_id, false, &button);
    }
    if (button.Name() == "GoMission" && !PopupMission::_isGuideLatched) {
        // The latch is shared by all mission rows and is set before the link is followed, so
        // further presses on any row are ignored while it holds.
        PopupMission::_isGuideLatched = true;
        Follow();
        // All three kinds are closed, since the row does not know which of them it sits in. This
        // comes after Follow and happens even when the link led nowhere.
        for (const PopupType type : {PopupType::Mission, PopupType::MissionBeginner, PopupType::MissionDaily}) {
            Popups().Close(type);
        }
    }
}

void CompMission::Follow() {
    const DesignMissionListData& data = *_data;
    switch (data._linkType) {
    case Link::Tutorial:
        // The link value is the number of a tutorial group. Text that is not a number, or a
        // tutorial already running, leaves this link without effect.
        if (const auto group = TryParseInt(data._linkValue); group && !Tutorial::IsTutorial()) {
            Tutorial::Instance().StartTutorial(*group, {}, true);
        }
        return;
    case Link::Scene: return SceneDirector::ChangeScene(data._linkValue, SceneDirector::LoadingType::Normal);
    // For a popup link the value is the number of a PopupLinkType, whereas a scene link uses its
    // text directly as the scene name.
    case Link::Popup: return PopupLinkType(ParseInt(data._linkValue));
    default: return;
    }
}

// Turns the number from the table into the matching popup or world link. A number that matches no
// case falls to the default and opens nothing, so a new kind of link needs its own case here.
void CompMission::PopupLinkType(int type) {
    using enum DesignMissionListData::PopupLinkType;
    switch (static_cast<DesignMissionListData::PopupLinkType>(type)) {
    case Pvp: return WorldLinks::OpenArena();
    case FastSearch: return WorldLinks::OpenFastSearch();
    case Scroll_Shop: return Popups().Show<PopupFacility2>().InitPopup(kScrollShopFacility, 0, 0);
    case Inventory_Character: return Popups().Show<PopupCharacterInfo>().InitPopup(false);
    case Inventory_Monster: return Popups().Show<PopupMonster>().InitPopup();
    case Inventory_Item: return Popups().Show<PopupItemInfo>().InitPopup(false);
    case Character_Combine: return Popups().Show<PopupCharacterCombine>().InitPopup();
    case Search: return WorldLinks::OpenSearch(-1);
    case DungeonManage: return Popups().Show(PopupType::DungeonManage);
    case Auction_Sell: return Popups().Show<PopupAuction>().InitPopup(PopupAuction::eTab::sell);
    case Guild: return WorldLinks::RequestGuild(WorldLinks::GuildPage::Guild, nullptr);
    case Industry: return Popups().Show(PopupType::Industry);
    case Expedition: return Popups().Show(PopupType::Expedition);
    // Nothing is opened directly here; the link only sends the request, with its type set to open.
    case Rumor: return SendRequest<WWWGetRumor>([](auto& input) { input._type = GetRumorParamInput::eType::eOpen; });
    case Pub: {
        const auto facility = Tables().GetFacilityPub();
        // Without the facility's design there is no index by which to look up the town record, so
        // the link ends with a warning.
        if (!facility) return Log::Warning("A mission leads to the tavern, which the tables lack");
        // A tavern not yet built answers a record on slot 0, and the popup opens on that.
        return Popups().Show<PopupPub>().InitPopup(Inventory::Instance().GetTownFacility(facility->_index)->_slot);
    }
    case Auction_State: return Popups().Show<PopupAuction>().InitPopup(PopupAuction::eTab::state);
    case Auction_Buy: return Popups().Show<PopupAuction>().InitPopup(PopupAuction::eTab::buy);
    case CollectionEvent: return WorldLinks::OpenCollection(3);
    case dimension: return Popups().Show(PopupType::DimensionEntrance);
    case hottime: return Popups().Show(PopupType::HotTimeList);
    case NPCSetting: return Popups().Show(PopupType::NpcSetting);
    case CollectionCharacter: return WorldLinks::OpenCollection(1);
    case CollectionMonster: return WorldLinks::OpenCollection(2);
    case CollectionSpecial: return WorldLinks::OpenCollection(4);
    case CollectionPerfectClear: return WorldLinks::OpenCollection(5);
    default: return;
    }
}
