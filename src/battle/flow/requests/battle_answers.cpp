/*
 * Applies the parts of a battle's answer that many battle types share: balances, area and honour
 * go into the account state, while outcomes and catches go to missions, unions and analytics. Most
 * functions stand alone, and the caller picks those its battle needs. Some only bundle others, as
 * NoteParty does with CheckUnions and Close with ReleaseFriends. SetHonor depends on the old
 * points still being in the account when it runs, because it compares them with the new ones
 * before it overwrites them.
 */
#include "battle/flow/requests/battle_answers.h"

#include "app/analytics/analytics_integration.h"
#include "app/scene_director.h"
#include "design/core/heroes/lord/design_honor.h"
#include "design/core/monsters/design_monster.h"
#include "design/table_manager.h"
#include "features/collections/collection_func.h"
#include "features/friends/friends_manager.h"
#include "features/missions/mission_endpoints.h"
#include "features/ranking/ranking_marks.h"
#include "foundation/option.h"
#include "foundation/util.h"
#include "state/game_data.h"
#include "state/mission_progress.h"

namespace BattleAnswers {
namespace {

// Points that match no honour row count as level 0, below the levels of the table, so comparisons
// need no null check.
int HonorLevelOf(int points) {
    const auto honor = Tables().GetDesignHonorByPoint(points);
    return honor ? honor->_index : 0;
}

}  // namespace

// Works on the zero-based index, so that a band's last level stays in its band. Level 10 gives 9 -
// 4 + 1 = 6, and level 63 gives 62 - 2 + 1 = 61. Level 51 has 50 below it, which still takes the
// step of five, but both steps give 51 there.
int HonorBandStart(int honorIndex) {
    const int below = honorIndex - 1;
    return below - below % (below > 50 ? 10 : 5) + 1;
}

void ReportMission(MissionGoal condition, int value, int checkValue) {
    WWWMissionProgress::SendProgress(condition, value, false, checkValue);
}

void ReportUnion(UnionGoal condition, std::int64_t value) {
    UnionManager::Instance().SendProgress(condition, 0, value, false);
}

void ReportOutcome(std::string_view prefix, const Answer& answer, std::string_view parameter, std::string_view suffix) {
    const std::string_view outcome = answer._win == BattlePlayer::kLoss ? "lose" : "win";
    Analytics().LogRetention(Format("{0}_{1}{2}", prefix, outcome, suffix), parameter);
}

void ReportOutcomeOrDraw(std::string_view prefix, const Answer& answer, std::string_view parameter) {
    // Draws have to be caught here, because ReportOutcome files whatever is not a loss under
    // "_win".
    if (answer._win != BattlePlayer::kDraw) return ReportOutcome(prefix, answer, parameter);
    Analytics().LogRetention(Format("{0}_draw", prefix), parameter);
}

void ReportBattle(BattleType type, const Answer& answer, std::int64_t param1, std::int64_t param2) {
    Analytics().Battle(type, answer._win, param1, param2);
}

void ReportMonsterBattle() {
    ReportMission(MissionGoal::Battle_Monster);
    ReportUnion(UnionGoal::Battle_Monster);
}

void ReportCatch(const Caught& monsters, MissionProgress& batch, bool isGradeBatched) {
    for (const auto& monster : monsters) {
        const auto row = TableManager::Get<DesignMonster>().GetMonster(monster->_monsterId);
        // A monster without a design row has no grade to report and is left out of the collection
        // too, but it still counts in the total below.
        if (!row) continue;
        if (isGradeBatched) {
            batch.Add_SendProgress(MissionGoal::Monster_Catch_Grade, 1, false, row->_grade);
        } else {
            ReportMission(MissionGoal::Monster_Catch_Grade, 1, row->_grade);
        }
        CollectionFunc::UpdateCollection(CollectionFunc::eCollectType::eMonster, monster->_monsterId, 0, 0,
                                         monster->_enchantLevel);
        batch.SendProgress_CatchMonster(row);
    }
    // An empty catch ends here, so that no progress of zero is sent.
    if (monsters.empty()) return;
    ReportMission(MissionGoal::Monster_Catch, monsters.Count());
    ReportUnion(UnionGoal::Monster_Catch, monsters.Count());
}

void AddFortressProgress(MissionProgress& batch, MissionGoal ofFirstWorld, int worldId, int count) {
    // The conditions of the three other worlds lie two apart.
    if (worldId < 1 || worldId > 3) return;
    // World 1 maps to the given condition itself, world 2 to the one two further on and world 3 to
    // the one four further on. This relies on the order of the enum, so conditions inserted
    // between them would shift the result.
    batch.Add_SendProgress(static_cast<MissionGoal>(static_cast<int>(ofFirstWorld) + 2 * (worldId - 1)), count);
}

void CheckUnions(const Answer& answer) {
    UnionManager::Instance().CheckBattleUnionList(answer);
    UnionManager::Instance().CheckChange_Battle_Character(answer);
}

void NoteParty(const Answer& answer) {
    CheckUnions(answer);
    Option::SaveBattleCharList(answer);
}

void SetBalances(const Answer& answer) {
    // Gold is not among these; SetItemsAndBalances sets it for the answers that carry it.
    GameData& account = GameData::Instance();
    account.set_cash(answer._cash);
    account.set_eventCash(answer._eventCash);
    account.set_actionPoint(answer._actionPoint);
}

void SetArea(GetWorldPramOutPutData& area) {
    // Converts the record's times in place, so it has to come before the inventory takes the
    // record.
    area.ToDateTime();
    Inventory::Instance().SetWorld(area);
}

void ConvertTimes(const Caught& monsters) {
    for (const auto& monster : monsters) monster->_firstmetTime = Util::gettimeof64bit(monster->_firstmetTimeDouble);
}

void SetHonor(int honor, int maxHonor, int industry, int maxIndustry) {
    GameData& account = GameData::Instance();
    // Both rows are looked up before any points change, since the old one comes from the account's
    // current value.
    const auto before = Tables().GetDesignHonorByPoint(account._honorPoint());
    const auto after = Tables().GetDesignHonorByPoint(honor);
    account._prevHonorPoint = account._honorPoint();
    if (before != after) {
        account._isHonorChange = true;
        // Compares with the highest points so far, so regaining a level that was lost earlier does
        // not count as a first time. This must run before _maxHonorPoint is replaced below.
        if (HonorLevelOf(account._maxHonorPoint) < HonorLevelOf(maxHonor)) {
            account._isFirstHonorUp = true;
            Analytics().LogFirstTimeExperience(Format("first_honor_levelup_{0}", HonorLevelOf(honor)));
        }
        if (account._industryPoint < industry) account._newIndustryPoint = true;
        account._industryPoint = industry;
        account._maxIndustryPoint = maxIndustry;
    }
    // Only a change of band is logged, in either direction: from level 10 to 11 sends "level_11",
    // from 11 back to 10 sends "level_6", and from 11 to 12 sends nothing.
    if (before && after && HonorBandStart(before->_index) != HonorBandStart(after->_index))
        Analytics().LogCustomCohort(0, Format("level_{0}", HonorBandStart(after->_index)));
    account._maxHonorPoint = maxHonor;
    account.set_honorPoint(honor);
}

std::string PartyText(const List<std::int64_t>& indexes, std::string_view ifEmpty) {
    std::string text = Option::JoinParty(indexes);
    return text.empty() ? std::string(ifEmpty) : std::move(text);
}

void ReleaseFriends(const Answer& answer) {
    FriendsManager::Instance().EndFriendsBattle(answer._battleType, answer._friendsBattleTimeList, answer._win);
}

void Close(const Answer& answer) {
    RankingMarks::ResetUpdateCur();
    ReleaseFriends(answer);
}

void ShowBattle(bool isAgainstMonsters) {
    // Set before the change of scene, so that the flag already holds when the battle scene loads.
    GameData::Instance()._isBattlePVE = isAgainstMonsters;
    SceneDirector::ChangeScene("Battle", SceneDirector::LoadingType::Normal);
}

}  // namespace BattleAnswers
