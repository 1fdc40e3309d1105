/*
 * Carries out what the world's map, menus and scene ask of other features, so that those callers
 * need only plain functions and forward-declared types instead of the popups, requests and
 * managers included here. A call shows a popup and hands it ids, sends a web request, or reads a
 * manager and returns the answer. No state is kept here: it lives in the managers, in GameData and
 * Inventory, and for the quick expedition in its request class. Functions that show stored data,
 * such as the camp base reward or the raid marks, depend on that data having been loaded
 * beforehand.
 */
#include "features/world/world_links.h"

#include "battle/flow/popup_battle.h"
#include "features/arena/arena_endpoints.h"
#include "features/dungeon/popup_dungeon.h"
#include "features/dungeon/popup_dungeon_destroy.h"
#include "features/dungeon/popup_dungeon_event.h"
#include "features/dungeon/popup_dungeon_occupy.h"
#include "features/essence/essence_endpoints.h"
#include "features/essence/popup_event_sanctum.h"
#include "features/essence/popup_supplier_occupy.h"
#include "features/essence/sanctum_endpoints.h"
#include "features/essence/sanctum_invitation.h"
#include "features/essence/suppressor_endpoints.h"
#include "features/modes/library/library_endpoints.h"
#include "features/modes/library_manager.h"
#include "features/other_world/other_world_endpoints.h"
#include "features/other_world/popup_world_map.h"
#include "features/raid/raid_manager.h"
#include "features/shop/popup_shop_thema.h"
#include "features/town/town_economy.h"
#include "features/town/town_report_endpoints.h"
#include "features/town/town_scene.h"
#include "features/world/explore/explore_endpoints.h"
#include "features/world/explore/popup_fast_search.h"
#include "features/world/explore/popup_search.h"
#include "features/world/explore/popup_search_info.h"
#include "features/world/report/popup_search_report.h"
#include "features/world/report/popup_search_report_greeting.h"
#include "features/world/report/report_endpoints.h"
#include "features/world/report/search_report_data_manager.h"
#include "foundation/texts.h"
#include "state/inventory.h"
#include "state/records/world.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"

#include "design/core/missions/design_mission.h"
#include "features/battle_pass/battle_pass_endpoints.h"
#include "features/battle_pass/battle_pass_manager.h"
#include "features/battle_pass/popup_battle_pass.h"
#include "features/celebrations/popup_level_up.h"
#include "features/celebrations/popup_rank_up.h"
#include "features/chat/chat_manager.h"
#include "features/chat/popup_chatting.h"
#include "features/collections/collection_func.h"
#include "features/collections/popup_collection.h"
#include "features/dungeon/dungeon_endpoints.h"
#include "features/events/event_buff_manager.h"
#include "features/events/event_manager.h"
#include "features/events/popup_event_box.h"
#include "features/friends/friend_endpoints.h"
#include "features/friends/friends_manager.h"
#include "features/guild/guild_endpoints.h"
#include "features/guild/popup_guild_detail.h"
#include "features/missions/popup_mission.h"
#include "features/world/camp/camp_endpoints.h"
#include "features/world/camp/popup_camp_info.h"
#include "features/world/camp/popup_camp_report.h"
#include "features/world/expedition/expedition_endpoints.h"
#include "features/world/expedition/popup_expedition_report.h"
#include "features/world/world_scene.h"
#include "state/game_data.h"

namespace WorldLinks {

void OpenSearch(int worldId) { Popups().Show<PopupSearch>().InitPopup(worldId); }
void OpenSearchInfo(int worldId) { Popups().Show<PopupSearchInfo>().InitPopup(worldId); }
void OpenFastSearch() { Popups().Show<PopupFastSearch>(PopupAnimation::None, false).InitPopup(); }
// With no quick search open there is no popup to ask, and the answer is false. An open one hides
// the list only while its own `_isEventListActive` is off.
bool HidesEventList() {
    const auto* popup = Popups().GetPopupScript<PopupFastSearch>();
    return popup && !popup->_isEventListActive;
}
bool HasSearchReports() { return SearchReportDataManager::Instance().Count() > 0; }
void ClearSearchReports() { SearchReportDataManager::Instance().Clear(); }
void UpdateReportState() { Popups().IfOpen(&PopupSearchReport::UpdateReportState); }
void CollectExploration(const World& area, Button& button) { WWWResultExploreWorld::Send(area, &button); }
void Greet(const World& area) { WWWGreetingExploreWorld::Send(area); }
void Flee(const World& area) { WWWFleeExploreWorld::Send(area); }
// The request takes a list of areas, so the single area is wrapped in one. It needs the shared
// pointer itself, unlike the neighbouring calls that pass the record by reference.
void QuickCatch(const Shared<World>& area, Button& button) { WWWQuickCatchMonster::Send({area}, &button); }
void SaveGreetingRewardItem() { Popups().IfOpen(&PopupSearchReportGreeting::SaveGreetingRewardItem); }
// The ranking the player came from travels with the visit as its expedition type: true gives
// `incomeRanking`, false gives `levelRanking`. No other type can start from here.
void VisitUser(int userId, bool isFromIncomeRanking) {
    using Type = ExpeditionInfo::eType;
    WWWGetWorldUser::Visit(userId, isFromIncomeRanking ? Type::incomeRanking : Type::levelRanking);
}
void RequestExpeditionDungeon(std::int64_t dungeonIdx, Button& button) {
    WWWExpeditionGetDungeon::Send(dungeonIdx, &button);
}
void RequestExpeditionMatching(int gold, Button& button) { WWWExpeditionMatching::Send(0, gold, &button); }
void CollectVisitorGold(const Dungeon& dungeon, Button& button) { WWWExpeditionReward::Send(dungeon, &button); }
// Hands out a reference to the flag held by the request class, so callers set it through this call
// as well as read it. WorldScene::InitScene assigns false to it each time the scene is built.
bool& IsQuickExpeditionStarted() { return WWWExpeditionQuick::_isAlready(); }
// Looks for the request object itself under the web connector. This is a different question from
// the flag above, which is meant to outlast the request until the report is closed.
bool IsQuickExpeditionPending() { return WebConnector::Instance().GetNode().TryGet<WWWExpeditionQuick>() != nullptr; }
void RequestQuickExpedition(int repeatCount, Button* button) { WWWExpeditionQuick::Send(repeatCount, button); }
void OpenExpeditionReport(int addTurn) { Popups().Show<PopupExpeditionReport>().InitPopup(addTurn); }

// A region battle has no monster to catch, so 0 stands in the place where OpenCatchBattle passes
// the monster's id. The empty braces only fill the position before `enemySkills`, which must stay
// the last argument.
void OpenRegionBattle(int worldId, const List<int>& monsters, const List<int>& enemySkills) {
    Popups().Show<PopupBattle>().InitPopup(worldId, monsters, BattleType::Battle_Open_Region, 0, 0, {}, enemySkills);
}
void OpenCatchBattle(int worldId, const List<int>& monsters, const List<int>& enemySkills) {
    // The monster to catch is the one recorded on the area, not one picked from `monsters`. The
    // area is used at once, so `worldId` must be one the inventory holds.
    const int monsterId = Inventory::Instance().GetWorld(worldId)->_findMonsterId;
    Popups().Show<PopupBattle>().InitPopup(worldId, monsters, BattleType::Battle_Catch_Monster, 0, monsterId, {},
                                           enemySkills);
}
void OpenArena() { RequestArenaPopup(); }

// Only the index is passed on, here and in CanRemodel, so the answer does not depend on the other
// fields of the record given.
bool CanExtend(const Dungeon& dungeon) { return DungeonDetails::UpdateExtendAble(dungeon._idx); }
bool CanRemodel(const Dungeon& dungeon) { return DungeonDetails::UpdateEvolutionAble(dungeon._idx); }
void OpenDungeonEvent(const DungeonEvent& event, const Shared<Dungeon>& dungeon) {
    PopupDungeonEventBase::Open(event, dungeon);
}
void OpenDungeonOccupy(int worldId, int dungeonId, bool isFortress) {
    // A fortress has a popup class of its own. Returning the void call ends the function here, so
    // the ordinary popup is not opened on top of it.
    if (isFortress) return Popups().Show<PopupDungeonFortressOccupy>().InitPopup(worldId, dungeonId);
    Popups().Show<PopupDungeonOccupy>().InitPopup(worldId, dungeonId);
}
// There is no separate popup for an occupied dungeon: the level-up popup is opened and switched to
// that display.
void ShowDungeonOccupied(std::int64_t dungeonIdx) { PopupLevelUp::Open().DungeonOccupy(dungeonIdx); }
void ShowDungeonDestroyReward(int dungeonId) {
    Popups().Show<PopupDungeonDestroyReward>(PopupAnimation::None).InitPopup(false, dungeonId, false);
}
void RequestCampInfo(int worldId, int campGrade, std::int64_t campIdx) {
    // SendRequest hands the request's input to this lambda to be filled. The lambda refers to the
    // function's parameters, so it has to run before this function returns; a fill that was put
    // off would need copies instead. The same holds for the other `[&]` fills in this file.
    SendRequest<WWWGetInfoWorldCamp>([&](auto& input) {
        input._campIdx = campIdx;
        input._worldId = worldId;
        input._campGrade = campGrade;
    });
}
void RequestCampCalculation(const WorldCamp& camp) { WWWCalcWorldCamp::Send(camp); }
void CollectCamp(const WorldCamp& camp, Button& button) { WWWReportWorldCamp2::Send(camp, false, &button); }
void OpenCampInfo(const WorldCamp& camp) {
    // A camp base gets the extended popup and every other grade the plain one. Both receive only
    // the area's id and not the camp.
    if (camp.GetGrade() == eCampGrade::CampBase) return Popups().Show<PopupCampInfoEx>().InitPopup(camp._worldId);
    Popups().Show<PopupCampInfo>().InitPopup(camp._worldId);
}
// The id, count and rewards come from GameData, so whoever calls this must have stored the three
// there first.
void ShowOtherCampBaseReward() {
    const GameData& account = GameData::Instance();
    Popups().Show<PopupCampReport>().InitPopupOtherCampBase(account._otherCampBaseId, account._otherCampBaseRewardCount,
                                                            account._otherCampBaseRewards);
}

// Builds the request by hand instead of through SendRequest, because the indicator is a setting of
// the request and not of its input. Both must be set before Req() sends it. WorldScene passes
// false for its regular refresh, so that no indicator appears over the map.
void RequestEssences(const List<std::int64_t>& indexes, bool showsIndicator) {
    auto& www = WebConnector::Instance().Add<WWWGetEssence>();
    www._inputParam._idxList = indexes;
    www.isCreateIndicator = showsIndicator;
    www.Req();
}
void RequestEssenceCalculation(std::int64_t essenceIdx) {
    SendRequest<WWWCalcEssence>([&](auto& input) { input._essenceIdx = essenceIdx; });
}
void RequestEssenceAction(EssenceAction action, std::int64_t essenceIdx, Button& button) {
    // Opening comes before the checks below, so it is passed on during a visit too, and with
    // whatever index was given.
    if (action == EssenceAction::Open) return RequestEssencePopup(essenceIdx, &button);
    // The other three actions are for the player's own world and need a real index. With
    // `essenceIdx` 0 and CollectDefence, for example, nothing is sent and the button is left
    // alone.
    if (GameData::Instance().IsExpedition() || essenceIdx < 1) return;
    const auto collect = [&](auto& input) {
        input._essenceIdx = essenceIdx;
        // One generic lambda fills three different input types. The `requires` test is settled at
        // compile time for each of them, so `_isClose` is set only where the input has such a
        // field, and the others still compile.
        if constexpr (requires { input._isClose; }) input._isClose = false;
    };
    // The actions exclude one another, so at most one of these requests goes out. A new
    // EssenceAction without a line here would silently do nothing.
    if (action == EssenceAction::CollectProduction) SendRequest<WWWGetEssenceProduction>(collect, &button);
    if (action == EssenceAction::CollectDefence) SendRequest<WWWGetEssenceDefence>(collect, &button);
    if (action == EssenceAction::ShowOffense) SendRequest<WWWGetEssenceOffense>(collect, &button);
}
void ShowEssenceOccupied(int essenceId, std::int64_t count, std::int64_t essenceIdx) {
    Popups().Show<PopupSupplierGet>(PopupAnimation::None, false).InitPopup(essenceId, count, essenceIdx);
}
void OpenEssence(std::int64_t essenceIdx, Button* button) { RequestEssencePopup(essenceIdx, button); }
void OpenSanctumDetail(std::int64_t sanctumIdx, Button* button) { RequestEventEssenceDetail(sanctumIdx, button); }
// Works as RequestEssences does, down to setting the indicator before Req(); only the request and
// the name of its list differ.
void RequestSanctums(const List<std::int64_t>& indexes, bool showsIndicator) {
    auto& www = WebConnector::Instance().Add<WWWGetEventEssence>();
    www._inputParam._eventEssenceIdxList = indexes;
    www.isCreateIndicator = showsIndicator;
    www.Req();
}
void RequestSanctumCalculation(std::int64_t sanctumIdx, bool isDetailData) {
    WWWCalcEventEssence::Send(sanctumIdx, isDetailData);
}
// A sanctum can be on show in two places, its own popup or an invitation, and either counts. A
// sanctum popup that is open for a different index does not.
bool IsSanctumPopupOpen(const NewEssenceData& sanctum) {
    const auto* popup = Popups().GetPopupScript<PopupEventSanctum>();
    return (popup && popup->_sanctumIdx == sanctum._idx) || SanctumInvitation::ShowsSanctum(sanctum._idx);
}
void OpenSanctum(const NewEssenceData& sanctum, Button& button) { RequestEventEssenceDetail(sanctum._idx, &button); }
void CollectSanctum(const NewEssenceData& sanctum, Button& button) { RequestEventEssenceProduction(sanctum, &button); }
// A sanctum on one of the player's own areas is his own find, never one he was invited to: only a finder invites, and
// only his friends. So the leave always closes it, as the area's mark asks.
void CloseSanctum(const World&, const NewEssenceData& sanctum, Button& button) { LeaveEventEssence(sanctum, &button); }
void RequestSuppressorCalculation() { SendRequest<WWWCalcSuppressor>(); }
void UpgradeSuppressor(const SuppressorData& suppressor) { RequestUpgradeSuppressor(suppressor); }

std::optional<TownFigures> CalculateTown() {
    // The calculation has to come first, since the town read on the next line is what the figures
    // are taken from.
    TownEconomy::Calculation();
    const auto town = TownEconomy::GetTown();
    TownFigures figures;
    figures.income = town->ShownIncome();
    // Visitors are the demand of all kinds of adventurer added up: demands of 3, 4 and 0 give 7.
    // The kind itself plays no part.
    for (const auto& [kind, adventurer] : town->_adventurer) figures.visitors += adventurer._demand;
    return figures;
}
bool CanExtendTown() { return TownScene::ExtendAble(); }
void RequestTownReport(Button& button) { SendRequest<WWWReportTown>(&button); }
void RequestIncomeRankingReport(Button& button) { SendRequest<WWWGetIncomeRankingReport>(&button); }
void OfferNpc(int npcId) { Popups().Show<PopupShopNPC>().InitPopup(npcId, true); }

void LoadLibraryAPTime() { LibraryManager::Instance().LoadAPTime(); }
bool HasLibraryStatuses() { return !LibraryManager::Instance()._libraryStatusList.empty(); }
// There are three answers, so test for a value before reading it. With 9 of 10 stages cleared the
// result holds false, yet `if (IsLibraryCleared(id))` would still be taken, because an optional
// that holds false counts as true. At 10 of 10 it holds true.
std::optional<bool> IsLibraryCleared(int libraryId) {
    const auto status = LibraryManager::Instance().TryLibraryStatusData(libraryId);
    return status ? std::optional(status->_clearStageCount >= status->_maxStageCount) : std::nullopt;
}
void RequestOpenLibrary(int libraryId) {
    SendRequest<WWWOpenLibrary>([&](auto& input) { input._libraryId = libraryId; });
}
void RequestCreateWorlds(const List<int>& worldIds) {
    SendRequest<WWWCreateWorld>([&](auto& input) { input._worldList = worldIds; });
}
void OpenWorldMap() { Popups().Show<PopupWorldMap>(PopupAnimation::None).InitPopup(); }

// The page becomes two flags. None sends both as false, which fetches the guild without asking for
// a page; Guild sets only `_isOpenGuild`; Raid sets both, since the raid is a tab within the
// guild's page. WorldScene uses None after a boss battle.
void RequestGuild(GuildPage page, Button* button) {
    SendRequest<WWWGetGuildId>(
        [&](auto& input) {
            input._isOpenGuild = page != GuildPage::None;
            input._isOpenRailTab = page == GuildPage::Raid;
        },
        button);
}
void OpenGuildDetail(int guildId) { Popups().Show<PopupGuildDetail>().InitPopup(guildId, false); }
std::optional<RaidMarks> GetRaidMarks() {
    const RaidManager& raids = RaidManager::Instance();
    const auto current = raids.GetCurRaidSchedule();
    // The current raid decides whether there are marks at all. Without one, a reward left from the
    // previous raid is not reported either.
    if (!current) return {};
    const auto previous = raids.GetPrevRaidSchedule();
    // The marks mix two raids: the reward belongs to the previous one, which may not exist and is
    // then taken as no reward, while the other three describe the current one.
    return RaidMarks{.hasReward = previous && previous->IsUserReward(),
                     .isSubGroupComplete = raids.IsCompleteSubGroup(current->_idx),
                     .hasBattlesLeft = raids.IsRemainBattleCount(current->_idx),
                     .spawnRatio = static_cast<float>(current->GetSpawnPointRatio())};
}

void ShowHonorChange(bool isFirstHonorUp) { PopupRankUp::Open().HonorChange(isFirstHonorUp); }
void ShowRankChange() { PopupRankUp::Open().RankChange(); }
void OpenMission(int missionGroupId) {
    using MissionType = DesignMissionData::MissionType;
    const auto group = Tables().GetMissionGroup(missionGroupId);
    // An id that is not in the design tables opens nothing.
    if (!group) return;
    // Daily and beginner groups have popup types of their own, and every other group type falls
    // back to the general one. All three are shown by the same PopupMission class, which gets the
    // group's id.
    const PopupType type = group->_type == MissionType::Daily      ? PopupType::MissionDaily
                           : group->_type == MissionType::Beginner ? PopupType::MissionBeginner
                                                                   : PopupType::Mission;
    Popups().Show<PopupMission>(type).InitPopup(missionGroupId);
}
void OpenEventBox(DateTime checkTime) { Popups().Show<PopupEventBox>().InitPopup(checkTime); }
bool HasCollectionReward() { return CollectionFunc::isRewardExists(); }
bool HasEvents() { return !EventManager::Instance().GetEventList().empty(); }
bool HasNewEvent() { return EventManager::Instance().CheckNew(); }
int CountHotTimeBuffs() { return EventBuffs().GetClientBuffGroupList(true).Count(); }
bool IsExpeditionEvent() {
    using enum EventBuff::type;
    return EventBuffs().HasPlayerBuff(
        {down_expedition_gold_price, up_expedition_reward_amount, up_expedition_turn_amount});
}
int GetExpeditionDiscount() { return EventBuffs().GetPlayerBuffValue(EventBuff::type::down_expedition_gold_price); }
bool IsMerchantEvent() {
    using enum EventBuff::type;
    return EventBuffs().HasPlayerBuff(
        {down_generalStore_cash_price, down_generalStore_gold_price, up_generalStore_find_ratio});
}
// Asks for the buff's value and not just its presence, so a buff worth 0 does not count as a
// running event.
bool IsMultiWorldEvent() { return EventBuffs().GetPlayerBuffValue(EventBuff::type::up_multiworld_try_reward) > 0; }
// The manager decides from the age of its last fetch whether a new one is due, so callers may ask
// as often as they like without a request each time.
void RefreshEventBuffs(int olderThanSeconds) {
    if (EventBuffs().CheckLastGettingTime(olderThanSeconds)) SendRequest<WWWGetEventBuff>();
}
bool HasBattlePassNews() {
    return BattlePassManager::Instance().CheckNewReward() || BattlePassManager::Instance().CheckNewMission();
}
void OpenBattlePass() {
    const BattlePassManager& pass = BattlePassManager::Instance();
    // The popup needs both a valid group and a list of missions. If either is missing, the data is
    // requested and the popup is not shown by this call.
    if (pass.GetBattlePassData()._groupId < 1 || pass.GetMissionDataList().empty())
        return SendRequest<WWWInitBattlePass>();
    Popups().Show<PopupBattlePass>().InitPopup();
}

bool HasNewFriends() { return FriendsManager::Instance().isNewFriends(false); }
void ClearFriendsBattleList() { FriendsManager::Instance().ClearFriendsBattleList(); }
// Throttled like RefreshEventBuffs, but the age is kept per list: the type that is checked must be
// the type that is requested, here the received friend requests.
void RefreshFriendRequests(int olderThanSeconds) {
    if (!FriendsManager::Instance().CheckLastGettingTime(FriendsType::receive, olderThanSeconds)) return;
    SendRequest<WWWGetFriendsList>([](auto& input) { input._type = FriendsType::receive; });
}
void AttachChatLine(Node& line, Label& text) { ChatManager::Instance().BindLineChat(line, text); }
// Init comes first, so that the line is updated from a chat manager that has been set up.
void StartChat() {
    ChatManager::Instance().Init();
    ChatManager::Instance().UpdateLineChat();
}
// The number is cast to the popup's tab type without a range check, so callers must keep to the
// tabs listed in the header.
void OpenCollection(int tab) { Popups().Show<PopupCollection>().InitPopup(static_cast<PopupCollection::eType>(tab)); }
void OpenChat() { Popups().Show<PopupChatting>().InitPopup(ChatManager::Instance()._lastChatTab); }

}  // namespace WorldLinks
