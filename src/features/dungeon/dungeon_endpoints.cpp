/*
 * Takes the server's answers about dungeons, found areas and dungeon events into the client's
 * state, then brings the screens, the map and mission progress up to date. Handlers that need the
 * old state, to compare, log or find an area, read it before they store the new record, so the
 * order of their lines matters. Inventory and GameData are the shared state, and popups are mostly
 * told just a dungeon's index after the record is stored. Extending and recharging end by
 * requesting the whole dungeon list again, which comes back through the list handler here.
 */
#include "features/dungeon/dungeon_endpoints.h"

#include "app/analytics/analytics_integration.h"
#include "design/feature/dungeon/design_dungeon.h"
#include "design/feature/essence/design_essence_production.h"
#include "design/table_manager.h"
#include "features/celebrations/popup_level_up.h"
#include "features/dungeon/dungeon_screens.h"
#include "features/dungeon/popup_dungeon_manage.h"
#include "features/heroes/popup_character_info.h"
#include "features/missions/mission_endpoints.h"
#include "features/monsters/popup_monster.h"
#include "features/titles/title_manager.h"
#include "features/tutorial/tutorial.h"
#include "features/world/map/world_manager.h"
#include "features/world/menu/global_menu.h"
#include "features/world/report/popup_search_report.h"
#include "features/world/world_scene.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/mission_progress.h"
#include "ui/effects/world_effects.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"

namespace {

using MissionCondition = WWWMissionProgress::Condition;

// An id without a design logs nothing.
void LogDungeon(std::string_view event, int dungeonId) {
    if (const auto design = Tables().GetDungeon(dungeonId))
        Analytics().LogRetention(event, Tables().String(design->_name));
}

// A template because the answers are separate types that merely share these field names. Balances
// are set to the amounts in the answer, not reduced by a cost, so the caller has nothing to
// subtract.
template <class Answer>
void ApplyPayment(const Answer& answer) {
    Inventory::Instance().changeItemListData(answer._itemList);
    GameData::Instance().set_gold(answer._gold);
    GameData::Instance().set_cash(answer._cash);
    GameData::Instance().set_eventCash(answer._eventCash);
}

/// The world menu's marks of dungeons in a bad state, and the area of the dungeon, if it has one.
void RedrawDungeonMarks(const Shared<World>& area) {
    WorldScene::IfMenu(&GlobalMenu::CalcDungeonState);
    WorldScene::IfMenu(&GlobalMenu::UpdateDungeonState);
    // Without an area the menu is still redrawn, and just the map step is skipped.
    if (area) WorldScene::IfMap(&WorldManager::UpdateWorldState, area->_worldId);
}

/// Four consecutive conditions stand for the grades 4 to 7.
std::optional<MissionCondition> ConditionOfGrade(MissionCondition grade4, int grade) {
    // Counts on from the condition for grade 4, so grade 6 gives the one two places after it.
    // Grades 3 and 8 give no value, and callers then send no graded condition. The enum must keep
    // the four conditions side by side in grade order.
    if (grade < 4 || grade > 7) return {};
    return static_cast<MissionCondition>(static_cast<int>(grade4) + grade - 4);
}

}  // namespace

void ShowCollectedVisits(std::int64_t dungeonIdx, int visits, int gold) {
    constexpr int kTextVisitsPaid = 62253;
    // With no visits there is no message, and the stored count is left as it is.
    if (visits < 1) return;
    ToastTop(Format(Tables().String(kTextVisitsPaid), visits));
    // The dungeon must still be in the inventory at this point. If it is not, the message has been
    // shown but neither the count nor the map changes, which is why closing a dungeon calls this
    // before removing it.
    const auto dungeon = Inventory::Instance().GetDungeonOnlyOwner(dungeonIdx);
    if (!dungeon) return;
    dungeon->_expeditionCount = 0;
    WorldScene::IfMap(&WorldManager::UpdateDungeonExpedition, dungeon->_worldId, visits, gold);
}

void WWWGetDungeon::OnSuccess() {
    Inventory::Instance().setDungeonListData(_outputParam._listData);
    WorldScene::IfCurrent(&WorldScene::UpdateTopInfo);
    WorldScene::IfMap(&WorldManager::UpdateWorldDungeonState, WorldScene::kEveryArea);
    DungeonScreens::RereadShownDungeon();
}

void WWWGetDungeonCloseAds::OnSuccess() {
    auto& offers = GameData::Instance()._dungeonAdsList;
    // The answer replaces the earlier offers entirely, so an area that it leaves out has no offer
    // afterwards.
    offers.Clear();
    for (const DungeonCloseAdsData& offer : _outputParam._closeAdsList) offers.Set(offer._worldId, offer._closeAdsIdx);
}

bool WWWGetDungeonCloseAds::OnFailure(STATE) {
    // This list counts whatever the result.
    OnSuccess();
    return false;
}

void WWWDeployDungeon::OnSuccess() {
    const GetDungeonPramOutPutData& now = _outputParam._data;
    // The comparison needs the old record, so it comes before SetDungeon. Slots are compared one
    // by one: swapping the monsters of slots 1 and 2 counts as a change, and changing all three
    // still sends the condition once. A dungeon not held before sends neither condition.
    if (const auto before = Inventory::Instance().GetDungeonOnlyOwner(now._idx)) {
        if (before->_monSlot1 != now._monSlot1 || before->_monSlot2 != now._monSlot2 ||
            before->_monSlot3 != now._monSlot3) {
            WWWMissionProgress::SendProgress(MissionCondition::Dungeon_Change_Monster);
        }
        if (before->_charSlot1 != now._charSlot1)
            WWWMissionProgress::SendProgress(MissionCondition::Dungeon_Change_Character);
    }
    // Stored ahead of the calls below, which pass on the index and not the record itself.
    Inventory::Instance().SetDungeon(now);
    DungeonScreens::ReopenDetails(now._idx);
    Popups().IfOpen(&PopupDungeonManage::UpdateDungeonInfo, now._idx);
    Popups().IfOpen(&PopupMonster::OnPostsChanged, true);
    Popups().IfOpen(&PopupCharacterInfo::OnPostsChanged);
    DungeonScreens::FinishDeploying(now._idx);
    DungeonScreens::RecalculateTown();
    WorldScene::IfMap(&WorldManager::UpdateTownState);
    RedrawDungeonMarks(Inventory::Instance().GetWorldByDungeonIdx(now._idx));
}

template <class Input>
void DungeonRemodelling<Input>::OnSuccess() {
    const ChangeDungeonParamOutput& answer = this->_outputParam;
    const GetDungeonPramOutPutData& dungeon = answer._data;
    LogDungeon("dungeon_change", dungeon._dungeonId);
    ApplyPayment(answer);
    Inventory::Instance().SetDungeon(dungeon);
    GameData::Instance().set_actionPoint(answer._actionPoint);
    // Runs after SetDungeon, so the visit count is cleared on the record just stored; the other
    // way round, the answer's record would replace the cleared one.
    ShowCollectedVisits(answer._dungeonIdx, answer._expeditionCount, answer._expeditionGold);
    if (Inventory::Instance().GetDungeonOnlyOwner(answer._dungeonIdx))
        RedrawDungeonMarks(Inventory::Instance().GetWorldByDungeonIdx(answer._dungeonIdx));
    DungeonScreens::RemodelSuccess();
    Popups().Show<PopupLevelUp>(PopupAnimation::None, false).DungeonRemodel(dungeon._idx);

    // The grade is that of the dungeon in the answer. Grade 5 sends the remodel condition and both
    // grade conditions, grade 4 leaves out the one for grade 5, and grade 2 sends the remodel
    // condition alone.
    const int grade = Tables().GetDungeon(dungeon._dungeonId)->_dungeonGrade;
    WWWMissionProgress::SendProgress(MissionCondition::Dungeon_Remodel, grade, true);
    if (grade >= 3) WWWMissionProgress::SendProgress(MissionCondition::Dungeon_Get_Grade_3);
    if (grade >= 5) WWWMissionProgress::SendProgress(MissionCondition::Dungeon_Get_Grade_5);
    TitleManager::Instance().CallUpdateProgressForGrade(TitleType::Dungeon_Occupy, grade);
    WorldScene::IfMap(&WorldManager::UpdateTownState);
}

template <class Input>
void DungeonExtension<Input>::OnSuccess() {
    const ExtendDungeonParamOutput& answer = this->_outputParam;
    const GetDungeonPramOutPutData& dungeon = answer._data;
    LogDungeon("dungeon_extend", dungeon._dungeonId);
    ApplyPayment(answer);
    Inventory::Instance().SetDungeon(dungeon);
    DungeonScreens::UpdateExtendInformation();
    DungeonScreens::ReopenDetails(dungeon._idx);
    Popups().Show<PopupLevelUp>(PopupAnimation::None, false).DungeonLevelUp(dungeon._idx);
    WWWMissionProgress::SendProgress(MissionCondition::Dungeon_LevelUp);
    Tutorial::SendTutorial(TutorialGroup::ExtendDungeon);
    WorldScene::IfMap(&WorldManager::UpdateTownState);
    // Asks for the full list once the answer's own record is shown; WWWGetDungeon then replaces
    // the stored list and rereads the dungeon on screen.
    SendRequest<WWWGetDungeon>();
}

// The bodies of these templates are in this source file, so each input type that a class in the
// header uses must be instantiated here. A new way of paying needs its own line, or the program
// fails to link.
template class DungeonRemodelling<ChangeDungeonParamInput>;
template class DungeonRemodelling<ChangeDungeonUseItemParamInput>;
template class DungeonExtension<ExtendDungeonParamInput>;
template class DungeonExtension<ExtendDungeonUseItemParamInput>;

void WWWCloseDungeon::OnSuccess() {
    LogDungeon("dungeon_close", _outputParam._dungeonId);
    ApplyPayment(_outputParam);
    GameData::Instance().set_actionPoint(_outputParam._actionPoint);
    ShowCollectedVisits(_outputParam._dungeonIdx, _outputParam._expeditionCount, _outputParam._expeditionGold);
    // The area is found through the dungeon's index, so it is fetched while the dungeon is still
    // held and kept for the redraw at the end.
    const auto area = Inventory::Instance().GetWorldByDungeonIdx(_outputParam._dungeonIdx);
    Inventory::Instance().RemoveDungeon(_outputParam._dungeonIdx);
    Popups().Close(PopupType::Dungeon);
    Popups().Close(PopupType::DungeonFortress);
    DungeonScreens::RebuildDungeonList();
    Popups().IfOpen(&PopupCharacterInfo::OnPostsChanged);

    WWWMissionProgress::SendProgress(MissionCondition::Dungeon_Close);
    // The design comes from the tables by the id in the answer, so it can still be read after the
    // dungeon has left the inventory.
    const DesignDungeonData& design = *Tables().GetDungeon(_outputParam._dungeonId);
    const auto graded = ConditionOfGrade(MissionCondition::Destroy_Dungeon_Grade_4, design._dungeonGrade);
    // A grade 5 dungeon sends the second of the four graded conditions. A fortress, or a grade
    // outside 4 to 7, sends just Dungeon_Close.
    if (graded && design._type != DungeonKind::Fortress) WWWMissionProgress::SendProgress(*graded);
    DungeonScreens::RecalculateTown();
    WorldScene::IfCurrent(&WorldScene::UpdateTopInfo);
    RedrawDungeonMarks(area);
    WorldScene::IfMap(&WorldManager::UpdateTownState);
}

void WWWReservesChargeDungeon::OnSuccess() {
    const GetDungeonPramOutPutData& dungeon = _outputParam._data;
    LogDungeon("dungeon_reserves_charge", dungeon._dungeonId);
    // Items are the sole payment taken from this answer; gold and cash stay as they are.
    Inventory::Instance().changeItemListData(_outputParam._itemList);
    Inventory::Instance().SetDungeon(dungeon);
    DungeonScreens::UpdateExtendInformation();
    DungeonScreens::ShowRecharge(dungeon._idx);
    WorldScene::IfMap(&WorldManager::UpdateTownState);
    SendRequest<WWWGetDungeon>();
}

namespace {

void NameFoundDungeon(CancelOccupyDungeonParamInput& input, std::int64_t worldIdx, int worldId) {
    input._worldIdx = worldIdx;
    input._worldId = worldId;
    // Sends the advert offer stored for this area, from the list that WWWGetDungeonCloseAds fills.
    input._closeAds = GameData::Instance()._dungeonAdsList.Get(worldId);
}

int FoundDungeonId(int worldId) {
    const auto area = Inventory::Instance().GetWorld(worldId);
    // An area that is not held gives 0.
    return area ? area->_findDungeonId : 0;
}

template <class Answer>
void StoreClearedArea(Answer& answer) {
    // The record's dates are converted in place before it is stored, which is why the answer is
    // taken by a reference that can change it.
    answer._data.ToDateTime();
    Inventory::Instance().SetWorld(answer._data);
    // An answer that carries an advert uses up the area's offer; otherwise the offer stays for a
    // later request.
    if (answer._closeAds > 0) GameData::Instance()._dungeonAdsList.Remove(answer._worldId);
}

void CloseFoundDungeonPopups() {
    Popups().IfOpen(&PopupSearchReport::UpdateReportState);
    Popups().Close(PopupType::DungeonOccupy);
    Popups().Close(PopupType::DungeonFortressOccupy);
}

}  // namespace

void WWWCancelOccupyDungeon::Send(const World& area, Button* button) {
    SendRequest<WWWCancelOccupyDungeon>([&](auto& input) { NameFoundDungeon(input, area._idx, area._worldId); },
                                        button);
}

void WWWCancelOccupyDungeon::OnSuccess() {
    // Logged first, because the found dungeon's id is read from the held area, which the next call
    // overwrites with the server's record.
    LogDungeon("battle_occupydungeon_cancel", FoundDungeonId(_outputParam._worldId));
    StoreClearedArea(_outputParam);
    CloseFoundDungeonPopups();
}

void WWWCancelOccupyDungeonAll::OnSuccess() {
    constexpr int kTextFindsGivenUp = 53673;
    for (CancelOccupyDataOutput& entry : _outputParam._list) {
        // An entry is handled as one kind, tested in this order: essence, event essence, then
        // dungeon. One with both essence ids above 0 therefore removes just the essence. Whichever
        // kind it is, its area is stored afterwards, once the dungeon branch has read the old id.
        if (entry._essenceId > 0) {
            Analytics().LogRetention("battle_occupyessence_cancel",
                                     Tables().String(Tables().getEssenceProduction(entry._essenceId)->_name));
            Inventory::Instance().RemoveEssence(entry._worldId);
        } else if (entry._eventEssenceIdx > 0) {
            Inventory::Instance().RemoveEventEssence(entry._eventEssenceIdx);
        } else {
            LogDungeon("battle_occupydungeon_cancel", FoundDungeonId(entry._worldId));
        }
        StoreClearedArea(entry);
    }
    // The number covers the whole list, essences as well as dungeons.
    ToastTop(Format(Tables().String(kTextFindsGivenUp), _outputParam._list.Count()));
    Popups().IfOpen(&PopupSearchReport::UpdateReportState);
}

void WWWNegotiationCancelOccupyDungeon::Send(std::int64_t worldIdx, int worldId, Button* button) {
    SendRequest<WWWNegotiationCancelOccupyDungeon>([&](auto& input) { NameFoundDungeon(input, worldIdx, worldId); },
                                                   button);
}

void WWWNegotiationCancelOccupyDungeon::OnSuccess() {
    // Kept in a local because the area is overwritten below, while the reward screen and the
    // missions still need the id.
    const int dungeonId = FoundDungeonId(_outputParam._worldId);
    LogDungeon("battle_occupydungeon_negotiation", dungeonId);
    StoreClearedArea(_outputParam);
    Inventory::Instance().changeItemListData(_outputParam._itemList);
    CloseFoundDungeonPopups();
    Popups().Close(PopupType::DungeonDestroy);
    const auto design = Tables().GetDungeon(dungeonId);
    // Without a design the area, items and popups are already up to date; the reward screen and
    // mission progress are what is left out.
    if (!design) return;
    DungeonScreens::ShowNegotiationReward(dungeonId);

    MissionProgress progress;
    progress.Add_SendProgress(MissionCondition::Dungeon_Nagotiate, 1);
    // A fortress has one condition whatever its grade. For others, grade 4 gives the first graded
    // condition and grade 3 gives none, so that only Dungeon_Nagotiate is sent. Both go out in the
    // single request made by Req.
    const auto kind = design->_type == DungeonKind::Fortress
                          ? MissionCondition::Negotiate_FortDungeon
                          : ConditionOfGrade(MissionCondition::Negotiate_Dungeon_Grade_4, design->_dungeonGrade);
    if (kind) progress.Add_SendProgress(*kind, 1);
    progress.Req();
}

void WWWGetDungeonEvent::OnSuccess() {
    // The answer keeps the three kinds apart, and the inventory takes them as one list of the
    // shared base type.
    List<Shared<DungeonEvent>> events;
    for (const auto& event : _outputParam._attackedList) events.Add(event);
    for (const auto& event : _outputParam._collapseList) events.Add(event);
    for (const auto& event : _outputParam._strikeList) events.Add(event);
    Inventory::Instance().setDungeonEventListData(events);
}

void WWWCompleteDungeonEvent::OnSuccess() {
    constexpr int kTextCollapseIsOver = 60728;
    constexpr int kTextStrikeIsOver = 60749;
    // The kind of event is taken from the request that was sent, the dungeon from the answer.
    const bool isStrike = _inputParam._type == DungeonEvent::eEventType::strike;
    const bool isCollapse = _inputParam._type == DungeonEvent::eEventType::collapse;
    const std::int64_t dungeonIdx = _outputParam._dungeonIdx;
    // The server no longer has the event: nothing is paid and no effect plays, and a strike or
    // collapse gets a message that it is over. The local event is ended below in either case.
    if (_outputParam._notExists) {
        if (isStrike || isCollapse) ToastTop(isStrike ? kTextStrikeIsOver : kTextCollapseIsOver);
    } else {
        ApplyPayment(_outputParam);
        if (isStrike) Popups().Show<PopupFXDungeonEventStrike>(PopupAnimation::None, false).InitPopup(dungeonIdx);
        if (isCollapse) Popups().Show<PopupFXDungeonEventCollapse>(PopupAnimation::None, false).InitPopup(dungeonIdx);
    }
    EndDungeonEvent(dungeonIdx);
}

void EndDungeonEvent(std::int64_t dungeonIdx) {
    using enum PopupType;
    // The popups close even if no event is held for the dungeon.
    for (const PopupType type : {PopupType::Dungeon, DungeonFortress, DungeonManage, DungeonEvent_Attacked,
                                 DungeonEvent_Strike, DungeonEvent_Collapse})
        Popups().Close(type);
    auto& events = Inventory::Instance()._dicDungeonEvent;
    const auto event = events.Get(dungeonIdx);
    if (!event) return;
    // Marked before the scene checks its events and removed last, so during both calls below the
    // event is still in the dictionary but already completed.
    event->_isCompleted = true;
    WorldScene::IfCurrent(&WorldScene::CheckDungeonEvent);
    WorldScene::IfMap(&WorldManager::UpdateTownState);
    events.Remove(dungeonIdx);
}
