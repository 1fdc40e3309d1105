#pragma once

#include "design/core/missions/design_mission_list.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/battle_simulation.h"
#include "state/records/rewards.h"
#include "state/records/world.h"
#include "state/union_manager.h"

class MissionProgress;

/// The steps that the answers of many battle types share.
namespace BattleAnswers {

using Answer = BattleSimulationParamOutput;
using MissionGoal = DesignMissionListData::Condition;
using UnionGoal = UnionManager::Condition;
using Caught = List<Shared<BattleOpenRegionMonsterPramOutPutData>>;

void ReportMission(MissionGoal condition, int value = 1, int checkValue = 0);
void ReportUnion(UnionGoal condition, std::int64_t value = 1);
/// The retention event `prefix` + "_win" or "_lose"; a draw counts as won.
void ReportOutcome(std::string_view prefix, const Answer& answer, std::string_view parameter,
                   std::string_view suffix = "");
/// The same with "_draw" for a draw.
void ReportOutcomeOrDraw(std::string_view prefix, const Answer& answer, std::string_view parameter);
void ReportBattle(BattleType type, const Answer& answer, std::int64_t param1 = 0, std::int64_t param2 = 0);
void ReportMonsterBattle();
/// Reports each caught monster, and their number. `isGradeBatched` leaves each catch's grade to the batch instead of
/// sending it at once.
void ReportCatch(const Caught& monsters, MissionProgress& batch, bool isGradeBatched = false);
/// A fortress condition of the other world `worldId`, from the first world's; worlds past the third have none.
void AddFortressProgress(MissionProgress& batch, MissionGoal ofFirstWorld, int worldId, int count = 1);

void CheckUnions(const Answer& answer);
/// `CheckUnions`, and the party becomes the remembered one.
void NoteParty(const Answer& answer);
/// Cash, event cash and action points.
void SetBalances(const Answer& answer);
/// The same with the changed items and the gold.
template <class PaidAnswer>
void SetItemsAndBalances(const PaidAnswer& answer) {
    Inventory::Instance().changeItemListData(answer._itemList);
    GameData::Instance().set_gold(answer._gold);
    SetBalances(answer);
}
void SetArea(GetWorldPramOutPutData& area);
void ConvertTimes(const Caught& monsters);
/// The first honour level of the band in which `honorIndex` lies: bands of five, and from 51 on of ten.
int HonorBandStart(int honorIndex);
/// Takes over the honour and industry points, and notes a change of level for the world map to show.
void SetHonor(int honor, int maxHonor, int industry, int maxIndustry);
/// Server indexes joined by commas.
std::string PartyText(const List<std::int64_t>& indexes, std::string_view ifEmpty = "");

void ReleaseFriends(const Answer& answer);
/// `ReleaseFriends`, and the honour ranking is out of date.
void Close(const Answer& answer);
/// For a battle that was sent before the change of scene.
void ShowBattle(bool isAgainstMonsters = true);

}  // namespace BattleAnswers
