/*
 * Carries the answers to battles in the special modes over into the account, the settings and the
 * statistics. A battle's handler finds the design row of the place fought at, reports the outcome,
 * remembers the party for next time, takes over items and balances, and keeps the record. It then
 * leaves the rewards in GameData, or in LibraryManager for the library, where they outlive the
 * request, and closes the answer. Skipped tower battles have no fight to show, so their handler
 * applies the balances itself and opens a popup from the party remembered by the last real tower
 * battle.
 */
#include "battle/flow/requests/mode_battles.h"

#include "app/analytics/analytics_integration.h"
#include "app/scene_director.h"
#include "battle/flow/requests/battle_answers.h"
#include "design/core/heroes/lord/design_title.h"
#include "design/core/items/design_item.h"
#include "design/feature/modes/design_corridor.h"
#include "design/feature/modes/design_cube.h"
#include "design/feature/modes/design_dimension.h"
#include "design/feature/modes/design_dimension_event.h"
#include "design/feature/modes/design_event_cube.h"
#include "design/feature/modes/design_fragment.h"
#include "design/feature/modes/design_library_stage.h"
#include "design/feature/multi_world/design_multi_world_group.h"
#include "design/feature/multi_world/design_multi_world_stage.h"
#include "design/table_manager.h"
#include "features/mail/mailbox_endpoints.h"
#include "features/modes/dimension/dimension_tower_scene.h"
#include "features/modes/library_manager.h"
#include "features/multi_world/multi_world_manager.h"
#include "features/multi_world/multi_world_scene.h"
#include "features/titles/title_manager.h"
#include "foundation/option.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "ui/effects/popup_fx_battle_skip.h"
#include "ui/popup/popup_manager.h"

using namespace BattleAnswers;

namespace {

using Setting = Option::OptionType;

// The item counted as a ticket for a day's cube. The event cube takes its ticket from its own
// design row instead.
constexpr int kCubeApItem = 206;
// Indexed by a cube row's _dayOfWeek, so the order is fixed: 0 is Sunday and 6 is Saturday. The
// names become part of setting keys, and renaming one would leave the value stored under the old
// key unread.
constexpr std::array kCubeDayNames{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

/// Where heroes and monsters fight together, an empty list is stored as "0".
void RememberMixedParty(const Answer& answer, Setting heroes, Setting monsters) {
    // The party is written twice, under the mode's own setting and under the one for the last
    // battle of whatever kind. The skip handler later reads the tower's own pair.
    for (const Setting setting : {heroes, Setting::BattleLastCharList})
        Option::SetOption(setting, PartyText(answer._charIdxList, "0"));
    for (const Setting setting : {monsters, Setting::BattleLastMonList})
        Option::SetOption(setting, PartyText(answer._monIdxList, "0"));
}

// For modes fought without monsters: BattleLastMonList keeps what an earlier battle wrote. No text
// for an empty party is passed here, so PartyText's default applies.
void RememberHeroes(const Answer& answer, std::string_view setting) {
    Option::SetOption(setting, PartyText(answer._charIdxList));
    Option::SetOption(Setting::BattleLastCharList, PartyText(answer._charIdxList));
}

// Gives a mode one setting per day, group or event: "Library" with 4 becomes "Library_4".
std::string SettingPer(std::string_view setting, int number) { return Format("{0}_{1}", setting, number); }

/// An item that can be used goes to the mailbox.
void CheckStorage(const List<Shared<Item>>& rewards) {
    // Only the first reward decides. An empty list, or an item without a design row, sends no
    // request.
    const auto first = rewards.Get(0);
    const auto row = first ? Tables().GetDesignItem(first->_designId) : nullptr;
    if (row && row->isActive()) SendRequest<WWWGetStorageCount>();
}

// Callers fill this by position, so the order of the four goals must stay as it is, or plays would
// be reported as clears.
struct ModeGoals {
    MissionGoal play, clear, playWithMonster, clearWithMonster;
};

void ReportModeBattle(const Answer& answer, const ModeGoals& goals) {
    // Whatever is not a loss counts as cleared, so this is wider than a test for kWin.
    const bool isCleared = answer._win != BattlePlayer::kLoss;
    ReportMonsterBattle();
    ReportMission(goals.play);
    if (isCleared) ReportMission(goals.clear);
    // Asking for "0" as the text of an empty list turns this into a test for a party without
    // monsters, which ends the report before the two monster goals.
    if (PartyText(answer._monIdxList, "0") == "0") return;
    ReportMission(goals.playWithMonster);
    if (isCleared) ReportMission(goals.clearWithMonster);
}

/// Once the cube's rewards are in the account.
void ReportCubeBattle(const Answer& answer, int level, int ticketId) {
    ReportMonsterBattle();
    ReportMission(MissionGoal::Play_DimensionCube);
    // The goals belong to exactly these levels: clearing level 4 does not report the goal of level
    // 3 as well.
    if (answer._win != BattlePlayer::kLoss && level == 3) ReportMission(MissionGoal::Clear_DimensionCube_3);
    if (answer._win != BattlePlayer::kLoss && level == 4) ReportMission(MissionGoal::Clear_DimensionCube_4);
    // The tickets are looked for in the account's joined list, not in the answer, so that random
    // and first rewards are covered too. The caller must therefore have filled that list for this
    // battle.
    const auto isTicket = [&](const Shared<Item>& item) { return item->_designId == ticketId; };
    if (const auto tickets = GameData::Instance()._dimensionCubeRewardList.Where(isTicket).Get(0))
        ReportUnion(UnionGoal::Get_CubeAp, tickets->_count);
    CheckUnions(answer);
}

void NoteOpenedFragments(int eventId, int clearedStage) {
    GameData& account = GameData::Instance();
    const auto isHeld = [&](std::int16_t stage) { return account._dimensionFragmentInfo.Contains(stage); };
    // A stage is noted as newly open unless the account holds it already, or holds one of the
    // stages in its row's _openStage, which means that another way had opened it before. For
    // example, if stage 5 lists 3 and 4 and the account holds 3, clearing 4 does not note 5. A
    // stage without a row is noted as long as it is not held.
    for (const std::int16_t stage : Tables().FindFragmentNextOpenStage(eventId, clearedStage)) {
        const auto row = Tables().GetFragment(eventId, stage);
        if (!isHeld(stage) && !(row && row->_openStage.Any(isHeld)))
            account._dimensionFragmentOpenRegionStage.Add(stage);
    }
}

/// The tower's season moved on while the player was choosing: back to the map, which says so.
bool LeaveEndedSeason(WWWState result) {
    if (result != WWWState::STATE_DIMENSION_SEASON_NEXT) return false;
    GameData::Instance()._lastDimensionFloor = 0;
    // Set before the scene change, so that the message is in place when the map comes up.
    GameData::Instance()._worldMapTopInstanceMsg = Texts::kTowerSeasonEnded;
    SceneDirector::Instance().ForceChangeScene("World");
    return true;
}

}  // namespace

void WWWBattleDimension::Req() {
    // The event is read at the moment of sending, so callers set only the floor. It must be in the
    // input before the base class sends it.
    _inputParam._dimensionEventID = GameData::Instance()._curDimensionEventID;
    BattleEndpoint::Req();
}

void WWWBattleDimension::OnSuccess() {
    const auto& answer = _outputParam;
    GameData& account = GameData::Instance();
    // The row may be missing. The battle is still applied then; only the outcome report and the
    // first-clear mark are left out.
    const auto floor = Tables().GetDimension(answer._dimensionId);
    if (floor) ReportOutcome("battle_dimension", answer, std::to_string(floor->_id), Format("_{0}", floor->_eventID));
    ReportFought(_inputParam._dimensionEventID, _inputParam._dimensionId);
    CheckUnions(answer);
    RememberMixedParty(answer, Setting::BattleDimensionCharList, Setting::BattleDimensionMonList);
    SetItemsAndBalances(answer);
    KeepRecord();

    account._isDimension = true;
    // True when the floor fought lies above _dimensionLastFloor: with 12 there, a battle on stage
    // 13 sets it and one on stage 12 does not.
    account._dimensionFirstFloor = floor && account._dimensionLastFloor < floor->_stage;
    // An automatic run sums the rewards of its battles.
    account._dimensionRewardList.Append(answer._rewardList);
    if (account._isAutoDimensionPlay) ++account._autoCurDimensionPlayCount;
    // Names the floor that has just opened. With _lastDimensionFloor at 13 and _dimensionLastFloor
    // at 12, floor 14 is noted; with both at 13 nothing new is.
    if (!IsLost() && account._lastDimensionFloor > account._dimensionLastFloor)
        account._openDimensionFloor = account._lastDimensionFloor + 1;
    CheckStorage(answer._rewardList);
    ReportModeBattle(answer,
                     {MissionGoal::Play_DimensionTower, MissionGoal::Clear_DimensionTower,
                      MissionGoal::Play_DimensionTower_WithMonster, MissionGoal::Clear_DimensionTower_WithMonster});
    Close(answer);
}

// True, meaning handled, only for the ended season; other results are left to the caller.
bool WWWBattleDimension::OnFailure(STATE result) { return LeaveEndedSeason(result); }

void WWWBattleDimensionCube::OnSuccess() {
    const auto& answer = _outputParam;
    GameData& account = GameData::Instance();
    const auto cube = Tables().GetCube(answer._dayOfWeek, answer._level);
    const int cubeId = cube ? cube->_id : 0;
    if (cube) ReportOutcome("battle_dimensionCube", answer, std::to_string(cubeId));
    ReportFought(cubeId, answer._level);
    // Each day keeps its own party, as in "BattleDemensionCubeCharList_3". The key must keep this
    // exact spelling, or parties already stored would no longer be found.
    RememberHeroes(answer, SettingPer("BattleDemensionCubeCharList", answer._dayOfWeek));
    Inventory::Instance().changeItemListData(answer._itemList);
    SetBalances(answer);
    account._dimensionCubeAP = answer._dimensionCubeAP;
    if (answer._completeDimensionCubeDay > 0 &&
        !account._dimensionCompleteList.Contains(answer._completeDimensionCubeDay))
        account._dimensionCompleteList.Add(answer._completeDimensionCubeDay);
    KeepRecord();

    account._playDimensionCubeID = cubeId;
    // The assignment drops the rewards of the previous cube battle, unlike the tower's list, which
    // grows. The joined list must be complete before ReportCubeBattle, which searches it for
    // tickets.
    account._dimensionCubeRewardList = answer._rewardList;
    account._dimensionCubeRewardList.Append(answer._randomRewardList);
    account._dimensionCubeRewardList.Append(answer._firstRewardList);
    ReportCubeBattle(answer, answer._level, kCubeApItem);
    if (cube) {
        Option::SetOption("DimensionCube_Play_Week", std::to_string(cube->_dayOfWeek));
        // A row for day 3 writes its id to "DimensionCube_Play_Wednesday". at() throws for a day
        // outside 0 to 6.
        Option::SetOption(Format("DimensionCube_Play_{0}", kCubeDayNames.at(cube->_dayOfWeek)), std::to_string(cubeId));
    }
    Close(answer);
}

void WWWBattleDimensionEventCube::OnSuccess() {
    const auto& answer = _outputParam;
    GameData& account = GameData::Instance();
    // Level 0 in the answer stands for level 1, and the row lookup and both reports below use the
    // adjusted number.
    const int level = answer._level == 0 ? 1 : answer._level;
    const auto cube = Tables().GetEventCubeLevel(level);
    const int cubeId = cube ? cube->_id : 0;
    if (cube) ReportOutcomeOrDraw("battle_dimensionEventCube", answer, std::to_string(cubeId));
    ReportFought(cubeId, level);
    RememberHeroes(answer, "BattleDemensionEventCubeCharList");
    Inventory::Instance().changeItemListData(answer._itemList);
    SetBalances(answer);
    // The account gets its own copy, and the converted time is written into that copy because the
    // answer is const here.
    account._dimensionEventCubeAP = MakeShared<DimensionAPInfo>(answer._APInfo);
    account._dimensionEventCubeAP->_apTime = Util::gettimeof64bit(answer._APInfo._apTimeDouble);
    account._dimensionEventCubeLastLevel = answer._lastLevel;
    // The level is remembered as it was requested, not as adjusted above.
    account._dimensionEventCubeLastPlayLevel = _inputParam._level;
    Option::SetOption("DimensionEventCube_Play", _inputParam._level);
    account._dimensionEventCubeCheckTime = Util::gettimeof64bit(answer._lastUpdateTimeDouble);
    KeepRecord();

    // Both kinds of cube share this id and the reward list, so a battle in one replaces what the
    // other left.
    account._playDimensionCubeID = cubeId;
    account._dimensionCubeRewardList = answer._rewardList;
    account._dimensionCubeRewardList.Append(answer._randomRewardList);
    ReportCubeBattle(answer, level, cube ? cube->_needItemType : 0);
    Close(answer);
}

void WWWBattleDimensionFragment::Req() {
    _inputParam._fragmentEventID = GameData::Instance()._dimensionFragmentEventID;
    BattleEndpoint::Req();
}

void WWWBattleDimensionFragment::OnSuccess() {
    const auto& answer = _outputParam;
    GameData& account = GameData::Instance();
    const auto stage = Tables().GetFragment(answer._fragmentEventID, answer._stage);
    const int stageId = stage ? stage->_id : 0;
    ReportOutcome("battle_dimensionFragment", answer, std::to_string(stageId), Format("_{0}", answer._fragmentEventID));
    ReportFought(stageId, answer._stage);
    CheckUnions(answer);
    RememberMixedParty(answer, Setting::BattleDimensionFragmentCharList, Setting::BattleDimensionFragmentMonList);
    // Stored after a loss too, so it holds the stage last fought and not the last one cleared.
    // Event 7 with stage 12 writes 12 to "DimensionFragment_7".
    Option::SetOption(SettingPer("DimensionFragment", answer._fragmentEventID), answer._stage);
    SetItemsAndBalances(answer);
    KeepRecord();

    // After a loss the scenario noted by an earlier win is left untouched, so it says nothing
    // about this battle.
    if (!IsLost()) {
        NoteOpenedFragments(answer._fragmentEventID, answer._stage);
        account._dimensionFragmentAfterScenario = stage ? stage->_afterScenario : 0;
    }
    account._dimensionFragmentRewardList = answer._rewardList;
    CheckStorage(answer._rewardList);
    ReportModeBattle(
        answer, {MissionGoal::Play_DimensionFragment, MissionGoal::Clear_DimensionFragment,
                 MissionGoal::Play_DimensionFragment_WithMonster, MissionGoal::Clear_DimensionFragment_WithMonster});
    Close(answer);
}

void WWWBattleCorridor::OnSuccess() {
    const auto& answer = _outputParam;
    // The corridor is looked up by the id that was sent, since the fields this answer adds to its
    // base do not name one.
    if (const auto corridor = Tables().GetCorridor(_inputParam._corridorId)) {
        ReportOutcome("battle_Corridor", answer, std::to_string(corridor->_id));
        // First rewards mark a first clear; a repeated win brings none and leaves the title's
        // progress alone.
        if (!IsLost() && !answer._firstRewardList.empty())
            TitleManager::Instance().CallUpdateProgress(TitleType::Special_Boss_Clear);
        // The key uses the group, so corridors of one group share a remembered party.
        RememberHeroes(answer, SettingPer("BattleCorridorCharList", corridor->_groupIdx));
    }
    ReportFought(_inputParam._corridorId);
    Inventory::Instance().changeItemListData(answer._itemList);
    SetBalances(answer);
    KeepRecord();
    GameData::Instance()._corridorRewardList = answer._rewardList;
    GameData::Instance()._corridorRewardList.Append(answer._firstRewardList);
    ReportMonsterBattle();
    CheckUnions(answer);
    Close(answer);
}

void WWWBattleLibrary::Req() {
    // As with the other modes that have a current event, the library is taken from its manager on
    // sending, and the caller sets the rest.
    _inputParam._libraryID = LibraryManager::Instance()._libraryId;
    BattleEndpoint::Req();
}

void WWWBattleLibrary::OnSuccess() {
    const auto& answer = _outputParam;
    LibraryManager& library = LibraryManager::Instance();
    const auto stage = Tables().GetLibraryStage(answer._libraryID, answer._stage);
    const int stageId = stage ? stage->_id : 0;
    ReportOutcome("battle_library", answer, std::to_string(stageId), Format("_{0}", answer._libraryID));
    ReportFought(stageId, answer._stage);
    CheckUnions(answer);
    RememberMixedParty(answer, Setting::BattleLibraryCharList, Setting::BattleLibraryMonList);
    Option::SetOption(SettingPer("Library", answer._libraryID), answer._stage);
    SetItemsAndBalances(answer);
    KeepRecord();

    // The clear stage and scenario move only on a battle that was not lost, whereas the reward
    // list below is replaced each time.
    if (!IsLost()) {
        library._libraryAfterScenario = stage ? stage->_afterScenario : 0;
        library._clearStage = answer._stage;
    }
    library._libraryRewardList = answer._rewardList;
    CheckStorage(answer._rewardList);
    ReportMonsterBattle();
    Close(answer);
}

void WWWBattleMultiWorld::Req() {
    // The server time is taken just before sending, so a request object prepared earlier does not
    // carry an old one.
    _inputParam._strCheckTheDayTime = MultiWorldManager::Instance().GetStrServerTime();
    BattleEndpoint::Req();
}

void WWWBattleMultiWorld::OnSuccess() {
    const auto& answer = _outputParam;
    GameData& account = GameData::Instance();
    const auto group = TableManager::Get<DesignMultiWorldGroup>().GetData(_inputParam._groupId);
    const int groupId = group ? group->_id : 0;
    if (group) ReportOutcome("battle_multiWorld", answer, std::to_string(groupId), Format("_{0}", groupId));
    // The stage is found by the road and stage that were sent. A missing row is reported as 0.
    const auto stage = TableManager::Get<DesignMultiWorldStage>().FindStageLevel(_inputParam._road, _inputParam._stage);
    ReportFought(groupId, stage ? stage->_id : 0);
    MultiWorldManager::Instance().SetMultiWorld(answer._data);
    CheckUnions(answer);
    // A zero in the answer means that the balance did not change.
    if (answer._cash != 0) account.set_cash(answer._cash);
    if (answer._eventCash != 0) account.set_eventCash(answer._eventCash);
    if (answer._actionPoint != 0) account.set_actionPoint(answer._actionPoint);
    // After a win the next battle of the group starts without a remembered party.
    Option::SetOption(Setting::MultiWorldBattleCharList,
                      answer._win == BattlePlayer::kWin ? "0" : PartyText(answer._charIdxList, "0"));
    Inventory::Instance().changeItemListData(answer._itemList);
    KeepRecord();
    account._multiWorldClearReward = answer._rewardList;
    CheckStorage(answer._rewardList);
    ReportMonsterBattle();
    Close(answer);
    ShowBattle();
}

bool WWWBattleMultiWorld::OnFailure(STATE result) {
    if (result != STATE::STATE_RESET_MULTI_WORLD) return false;
    // The scene may have been left by the time the answer arrives. The result counts as handled
    // either way.
    if (auto* scene = SceneDirector::GetCurScene<MultiWorldScene>()) scene->RefreshScene();
    return true;
}

void WWWBattleDimensionSkip::Req() {
    _inputParam._dimensionEventID = GameData::Instance()._curDimensionEventID;
    Endpoint::Req();
}

void WWWBattleDimensionSkip::OnSuccess() {
    // Not const, unlike in the battle handlers, because the converted time is written back into
    // the answer.
    auto& answer = _outputParam;
    GameData& account = GameData::Instance();
    const auto floor = Tables().GetDimension(answer._dimensionId);
    if (floor)
        Analytics().LogRetention("battle_dimension_skip", Format("{0} skip : {1}", floor->_id, answer._skipCount));
    Analytics().Battle(BattleType::Battle_DimensionTower, BattlePlayer::kWin, _inputParam._dimensionEventID,
                       _inputParam._dimensionId);
    Inventory::Instance().changeItemListData(answer._itemList);
    account.set_gold(answer._gold);
    account.set_cash(answer._cash);
    account.set_eventCash(answer._eventCash);
    account.set_actionPoint(answer._actionPoint);
    account.dimensionAP = answer._leftAP;
    // Sets the account and the answer in one go. This has to come before the popup gets its copy
    // of the answer, and before AddDimensionAPFulTime reads the account's time.
    answer._apTime = account._dimensionAPUpdateTime = Util::gettimeof64bit(answer._apTimeDouble);
    SetHonor(answer._curHonorPoint, answer._maxHonorPoint, answer._curIndustryPoint, answer._maxIndustryPoint);
    CheckStorage(answer._rewardList);

    // There is no party in a skip, so the popup shows the one stored by the last tower battle. An
    // empty half was stored as "0"; "" means that nothing was stored yet.
    const std::string heroes = Option::GetOption(Setting::BattleDimensionCharList, "");
    const std::string monsters = Option::GetOption(Setting::BattleDimensionMonList, "");
    Popups().Show<PopupFxBattleSkip01>().InitPopup(heroes, monsters,
                                                   MakeShared<BattleDimensionSkipParamOutput>(answer));
    if (floor) account._dimensionFloorList.Remove(floor->_stage);
    if (auto* tower = DimensionTowerScene::Current()) tower->SelectFloor();
    account.AddDimensionAPFulTime(Tables().GetDimensionEvent(answer._dimensionEventID), account._dimensionAPUpdateTime);

    // The number of skipped battles goes along as the amount, so skipping 5 counts as 5 plays and
    // 5 clears.
    ReportMission(MissionGoal::Play_DimensionTower, answer._skipCount);
    ReportMission(MissionGoal::Clear_DimensionTower, answer._skipCount);
    // An absent setting is no "0": it counts as a party with monsters.
    if (monsters == "0") return;
    ReportMission(MissionGoal::Play_DimensionTower_WithMonster, answer._skipCount);
    ReportMission(MissionGoal::Clear_DimensionTower_WithMonster, answer._skipCount);
}

bool WWWBattleDimensionSkip::OnFailure(STATE result) { return LeaveEndedSeason(result); }
