/*
 * Handles the server's answers to battles fought on the world map, in the other world, against the
 * guild's boss and in raids. The success handlers copy the answer into the shared GameData,
 * Inventory or RaidManager, and report the fight to missions, unions, titles or analytics. Their
 * order matters where a later step reads or overwrites what an earlier one stored, as with the
 * boss's level or the opened fortress. The two failure handlers return true for the errors they
 * deal with themselves and false for the others. The helpers at the top hold steps that several
 * handlers share, or one step that depends on its place in a handler.
 */
#include "battle/flow/requests/world_battles.h"

#include "app/analytics/analytics_integration.h"
#include "battle/flow/popup_battle.h"
#include "battle/flow/requests/battle_answers.h"
#include "design/core/heroes/lord/design_title.h"
#include "design/core/monsters/design_monster.h"
#include "design/feature/dungeon/design_dungeon.h"
#include "design/feature/world/design_world.h"
#include "design/table_manager.h"
#include "features/guild/popup_guild.h"
#include "features/raid/popup_raid_boss_ranking.h"
#include "features/raid/raid_endpoints.h"
#include "features/raid/raid_manager.h"
#include "features/ranking/ranking_marks.h"
#include "features/titles/title_manager.h"
#include "features/world/world_scene.h"
#include "foundation/option.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "state/expedition_info.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/mission_progress.h"
#include "state/records/agit.h"
#include "state/records/dungeon.h"
#include "state/records/world_camp.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

using namespace BattleAnswers;

namespace {

// The callers test the result before they use it, so an id without a row merely skips the step
// that needed it.
Shared<DesignMonsterData> MonsterRowOf(int id) { return TableManager::Get<DesignMonster>().GetMonster(id); }

/// Leaves the caught monsters for the world map to show, and counts them for missions and titles.
void TakeCatch(const Caught& monsters, MissionProgress& batch) {
    GameData& account = GameData::Instance();
    Inventory::Instance().addMonsterListData(monsters);
    // Both lists are rewritten even by an empty catch, so nothing of the previous catch stays in
    // them. The type below is set only when something was caught.
    account._getMonsterIdxs = monsters.Map([](const auto& monster) { return monster->_idx; });
    account._getMonsterIDList = monsters.Map([](const auto& monster) { return monster->_monsterId; });
    if (!monsters.empty()) account._getMonsterType = MonsterGetType::CatchMonster;
    ReportCatch(monsters, batch);

    // Counting by grade first gives one title update for each grade: catches of grades 3, 3 and 5
    // make two calls, grade 3 with 2 and grade 5 with 1.
    OrderedMap<int, int> countByGrade;
    for (const auto& monster : monsters) {
        // A monster without a row is left out of the title counts, though it is already in the
        // inventory and in the reported catch.
        if (const auto row = MonsterRowOf(monster->_monsterId)) ++countByGrade.GetOrAdd(row->_grade);
    }
    for (const auto& [grade, count] : countByGrade)
        TitleManager::Instance().CallUpdateProgressForGrade(TitleType::Monster_Catch, grade, count);
}

// The party is kept under a key for each world, so world 3 uses BattleOtherWorldCharList3 and a
// battle there leaves the parties of other worlds as they were.
template <class OtherWorldAnswer>
void RememberOtherWorldParty(const OtherWorldAnswer& answer) {
    Option::SetOption(Format("BattleOtherWorldCharList{0}", answer._worldId), PartyText(answer._charIdxList));
}

/// The heroes that fell in the other world count for its unions: a tile's battle reports them before its battle
/// reports, a fortress's after them, and the server hears them in that order.
template <class OtherWorldAnswer>
void CountFallenHeroes(const OtherWorldAnswer& answer) {
    UnionManager::Instance().CheckOtherWorldDiedCharacter(answer._waitBattleTimeList, answer._worldId);
}

// One fight counts twice: as a monster battle like those of the world map, and towards the other
// world's own mission.
void ReportOtherWorldBattle() {
    ReportMonsterBattle();
    ReportMission(MissionGoal::OtherWorld_MonsterBattle);
}

// Besides the balances this makes the tile just fought over the one in focus, so both other-world
// handlers leave the focus on their battlefield.
template <class OtherWorldAnswer>
void SetOtherWorldBalances(const OtherWorldAnswer& answer) {
    GameData::Instance().set_gold(answer._gold);
    SetBalances(answer);
    GameData::Instance()._focusOtherWorldTileID = answer._tileId;
}

// Must run after the caller has stored the answer's fortress index, because rewards set that index
// back to 0. Without rewards nothing is touched and the stored index stands. Rewards are appended,
// so those of an earlier battle that are still in the list are kept.
void TakeFortressRewards(const BattleFortressParamOutput& answer) {
    if (answer._rewardList.empty()) return;
    GameData& account = GameData::Instance();
    account._openfortressIdx = 0;
    account._fortressNeutralizationID = answer._fortressId;
    account._fortressRewardList.Append(answer._rewardList);
    ReportMission(MissionGoal::Fortress_Reward);
}

// The ids exclude one another, so a loss reports at most one goal, and a loss to a boss with some
// other id reports none.
void ReportLossToBoss(int bossId) {
    constexpr int kFirstBoss = 701, kCrowd = 702, kAshwood = 703;
    if (bossId == kFirstBoss) ReportUnion(UnionGoal::Find_Boss_Monster);
    if (bossId == kCrowd) ReportUnion(UnionGoal::Boss_Lose_Crowd);
    if (bossId == kAshwood) ReportUnion(UnionGoal::Boss_Lose_Ashwood);
}

}  // namespace

// Keeps three outcomes apart: a catch, a battle won without a catch, and a loss. The times in the
// caught records are converted first, because the same records go to the inventory further down.
void WWWBattleCatchMonster::OnSuccess() {
    auto& answer = _outputParam;
    GameData& account = GameData::Instance();
    ConvertTimes(answer._listMonData);
    const auto met = MonsterRowOf(_inputParam._monsterId);
    // The world map meets only monsters of the design data, so every answer that comes finds its row.
    if (!met) return;
    // A boss can be fought here but not caught, so it logs neither catch event and never counts as
    // a missed monster.
    const bool isCatchable = met->_isBoss == MonsterBossType::None;
    const bool hasCaught = !answer._listMonData.empty();
    if (isCatchable) {
        // Success needs both a battle that was not lost and a monster in the answer. A win that
        // catches nothing is logged as a failure.
        Analytics().LogRetention(!IsLost() && hasCaught ? "battle_catchmonster_success" : "battle_catchmonster_fail",
                                 Tables().String(met->_name));
    }
    if (answer._isPerfect) account.AddCatchMonsterPerfect(met->_index);
    ReportFought();
    NoteParty(answer);
    account.set_gold(answer._gold);
    SetBalances(answer);
    Inventory::Instance().changeItemListData(answer._itemList);
    KeepRecord();

    // An area whose new record names no found monster loses its entry in the event list, which is
    // keyed by the world id.
    if (answer._data._findMonsterId < 1) account._monsterEventList.Remove(answer._worldId);
    SetArea(answer._data);
    // Gathers the mission progress of the steps below, to go out with the single Req once they
    // have all added theirs.
    MissionProgress batch;
    if (!IsLost()) TakeCatch(answer._listMonData, batch);
    // Only a fight that was won, against a monster that could have been caught, leaves a missed
    // one behind. Its index is stored when _isAds is set, and 0 otherwise.
    if (!IsLost() && !hasCaught && isCatchable) {
        account._missMonster = true;
        account._missMonsterId = answer._isAds ? met->_index : 0;
        account._presentBook = answer._presentBook;
    }
    // Wider than the test above: a loss and a beaten boss get here too, as long as the answer
    // holds no monster.
    if (!hasCaught) batch.SendProgress_CatchMonster_Failed(met);
    batch.Req();
    ReportMonsterBattle();
    Close(answer);
}

// The area's new record is stored only after a win, so a loss leaves the area as the player knew
// it.
void WWWBattleOpenRegion::OnSuccess() {
    auto& answer = _outputParam;
    GameData& account = GameData::Instance();
    if (const auto area = Tables().GetWorld(answer._worldId))
        ReportOutcome("battle_openregion", answer, Tables().String(area->_name));
    ReportFought();
    NoteParty(answer);
    SetItemsAndBalances(answer);
    KeepRecord();
    // The 0 after a loss also clears the id left by an earlier win.
    account._worldOpenRegionID = IsLost() ? 0 : answer._worldId;
    if (!IsLost()) {
        SetArea(answer._data);
        ReportMission(MissionGoal::Battle_MonsterDefense);
    }
    Close(answer);
    ReportMonsterBattle();
}

// The dungeon is looked up only for its name in the analytics. If the dungeon or its row is gone,
// that event is skipped and the rest still runs.
void WWWBattleExpedition::OnSuccess() {
    const auto& answer = _outputParam;
    GameData& account = GameData::Instance();
    Inventory& inventory = Inventory::Instance();
    const auto dungeon = account._expeditionInfo->GetDungeon(answer._dungeonIdx);
    if (const auto row = dungeon ? dungeon->GetDesignDungeon() : nullptr)
        ReportOutcome("battle_expedition", answer, Tables().String(row->_name));
    NoteParty(answer);
    ReportFought();
    inventory.changeItemListData(answer._itemList);
    SetBalances(answer);
    KeepRecord();
    // Both flags are set whatever the result, since a lost raid is an expedition too.
    account._expeditionInfo->_isExpeditionChange = true;
    account._isExepdition = true;
    // The rewards replace those of the last expedition, unlike fortress rewards, which pile up.
    inventory._expeditionRewardList = answer._rewardList;
    inventory._expeditionIsAds = answer._isAds;
    if (!IsLost()) {
        ReportMission(MissionGoal::Expedition_Win);
        ReportUnion(UnionGoal::Expedition_Win);
    }
    ReportMonsterBattle();
    Close(answer);
}

// Unlike the other handlers that end in Close, this one and the guild boss's call ShowBattle
// themselves before it.
void WWWBattleCampBase::OnSuccess() {
    const auto& answer = _outputParam;
    GameData& account = GameData::Instance();
    Inventory::Instance().changeItemListData(answer._items);
    ReportFought();
    CheckUnions(answer);
    KeepRecord();
    ShowBattle();
    // Without rewards the three fields keep their values, so rewards of an earlier attack are not
    // wiped by one that brought none.
    if (answer._rewardCount > 0) {
        account._otherCampBaseRewardCount = answer._rewardCount;
        account._otherCampBaseRewards.Append(answer._rewardList);
        account._otherCampBaseId = _inputParam._campId;
    }
    // The blank camp is put in place before CheckCamp is called, so that check runs with the
    // attacked camp already gone from the inventory.
    Inventory::Instance()._findCampBase = MakeShared<WorldCamp>();
    WorldScene::IfCurrent(&WorldScene::CheckCamp);
    Close(answer);
}

void WWWBattleOtherOpenRegion::OnSuccess() {
    auto& answer = _outputParam;
    ReportBattle(BattleType::Battle_Other_Open_Region, answer);
    RememberOtherWorldParty(answer);
    CountFallenHeroes(answer);
    ReportOtherWorldBattle();
    SetOtherWorldBalances(answer);
    KeepRecord();
    GameData::Instance()._worldOpenRegionID = IsLost() ? 0 : answer._tileId;
    if (!IsLost()) {
        // The limit arrives as a real number and has to be converted before the tile is stored, or
        // the inventory would get a tile whose limit was never filled in.
        answer._tileResultParam._fortLimit = Util::gettimeof64bit(answer._tileResultParam._fortLimitDouble);
        Inventory::Instance().SetOtherWorldTile(answer._tileResultParam);
    }
    ReleaseFriends(answer);
}

void WWWBattleFortress::OnSuccess() {
    const auto& answer = _outputParam;
    Inventory& inventory = Inventory::Instance();
    ConvertTimes(answer._listMonData);
    // The list may be empty, so the first entry is tested before its row is fetched. Only the
    // first monster's grade is logged, however many were caught.
    const auto firstCaught = answer._listMonData.Get(0);
    if (const auto row = firstCaught && !IsLost() ? MonsterRowOf(firstCaught->_monsterId) : nullptr)
        Analytics().LogRetention("battle_catchmonster_otherworld_success", std::to_string(row->_grade));
    RememberOtherWorldParty(answer);
    inventory.changeItemListData(answer._itemList);
    ReportOtherWorldBattle();
    CountFallenHeroes(answer);
    SetOtherWorldBalances(answer);
    KeepRecord();
    // Has to come before TakeFortressRewards, which sets the index back to 0 when there are
    // rewards.
    GameData::Instance()._openfortressIdx = answer._fortressIdx;

    MissionProgress batch;
    if (!IsLost()) {
        answer._fortressData->_timeLimit = Util::gettimeof64bit(answer._fortressData->_timeLimitDouble);
        inventory.SetFortress(answer._fortressData);
        // An index of 0 means that the answer brought no tile, and storing it would put an empty
        // tile into the inventory.
        if (answer._tileData._idx > 0) inventory.SetOtherWorldTile(answer._tileData);
        TakeFortressRewards(answer);
        inventory.addMonsterListData(answer._listMonData);
        GameData::Instance()._fortressGetMonsterList = answer._listMonData;
        ReportCatch(answer._listMonData, batch);
        AddFortressProgress(batch, MissionGoal::Occupy_Fortress_Group_1, answer._worldId);
    }
    // Counts the battle whatever its result, while the occupation above counts only after a win. A
    // win therefore adds both to the one batch.
    AddFortressProgress(batch, MissionGoal::Battle_Fortress_Group_1, answer._worldId);
    batch.Req();
    ReportFought(answer._fortressId);
    // Stored whatever the result, as the answer has it; the store converts its time limit itself.
    inventory.SetFortress(answer._fortressData);
    ReleaseFriends(answer);
}

// The schedule is a reference into the account, so writing the new level and health here updates
// what the guild's screens read.
void WWWBattleNewBossMonster::OnSuccess() {
    const auto& answer = _outputParam;
    GameData& account = GameData::Instance();
    auto& schedule = *account._newBossSchedule;
    if (const auto boss = MonsterRowOf(schedule._bossId))
        ReportOutcomeOrDraw("battle_boss", answer, Tables().String(boss->_name));
    ReportBattle(BattleType::Battle_NewBossMonster, answer);
    CheckUnions(answer);
    SetBalances(answer);
    KeepRecord();
    Global::Instance()._isBossBattle = true;

    // Taken before the level is overwritten, so that both can be compared later: a boss going from
    // level 4 to 5 leaves 4 here and 5 in the schedule.
    account._battleBeforeNewBossLevel = schedule._lv;
    account.newBossAP = answer._newBossAP;
    account._newBossAPTime = Util::gettimeof64bit(answer._newBossAPTimeDouble);
    schedule._lv = answer._lv;
    schedule._hp = answer._hp;
    Inventory::Instance().changeItemListData(answer._itemList);

    if (IsLost()) ReportLossToBoss(schedule._bossId);
    ReportMonsterBattle();
    for (const PopupType type : {PopupType::FindMonster, PopupType::Guild, PopupType::Battle}) Popups().Close(type);
    ReportMission(MissionGoal::Battle_Boss);
    ReportUnion(UnionGoal::Battle_Boss);
    ShowBattle();
    Close(answer);
}

// Three results mean that the boss on the screen is out of date, and these are handled here. For
// the others the battle popup, if open, gets its start button back and false passes the error on.
bool WWWBattleNewBossMonster::OnFailure(STATE result) {
    using enum WWWState;
    if (!List<WWWState>{STATE_NEWBOSSMONSTER_CALC_NOT_YET, STATE_NEWBOSSMONSTER_UPDATE, STATE_NEWBOSSMONSTER_IS_REWARD}
             .Contains(result)) {
        Popups().IfOpen(&PopupBattle::UnlockStart);
        return false;
    }
    // The callback is static, so the message box needs no request object to call it once the
    // player has read the text.
    MsgBox::Tell(Texts::kBossHasChanged, &callBackUpdate);
    return true;
}

// The party was chosen against the old boss, so the battle popup is closed before an open guild
// popup is told to read its boss tab again.
void WWWBattleNewBossMonster::callBackUpdate() {
    Popups().Close(PopupType::Battle);
    Popups().IfOpen(&PopupGuild::RequestTab, PopupGuild::Tab::boss);
}

// The schedule, the guild's part and the player's part are replaced together, so the raid screens
// don't mix values from before and after the attack.
void WWWBattleRaidBoss::OnSuccess() {
    const auto& answer = _outputParam;
    PopupRaidBossRanking::ClearGetRankTime();
    RaidManager& raid = RaidManager::Instance();
    raid.SetRaidSchedule(answer._raidSchedule);
    raid.SetRaidGuild(answer._raidGuild);
    raid.SetRaidUser(answer._raidUser);
    _afterRaidScheduleIdx = answer._raidSchedule._idx;
    // The rank goes into an object of its own, held by a static member, so it outlives this
    // request and its answer until the next raid battle replaces it.
    _afterRaidRankData = MakeShared<GetRaidBossRankingParamOutputData>(answer._guildRank);
    CheckUnions(answer);
    ReportFought();
    Inventory::Instance().changeItemListData(answer._itemList);
    KeepRecord();
    ShowBattle();
    RankingMarks::ResetUpdateCur();
}

// A text id of 0 marks a result that is not handled here. A boss that is already dead has its own
// text, and the three results for a raid that has moved on share another.
bool WWWBattleRaidBoss::OnFailure(STATE result) {
    using enum WWWState;
    const int textId =
        result == STATE_RAID_BATTLE_ALREADY_DAEAD ? Texts::kRaidBossDead
        : List<WWWState>{STATE_RAID_NOT_SYNC, STATE_RAID_BATTLE_UNKNOWN, STATE_RAID_BATTLE_ALREADY_FLED}.Contains(
              result)
            ? Texts::kRaidMoved
            : 0;
    if (textId == 0) return false;
    ToastCenter(textId);
    // Asks with the ids of the failed request, so the schedule that comes back belongs to the raid
    // the player was attacking.
    SendRequest<WWWGetRaidSchedule>([&](auto& input) {
        input._raidScheduleIdx = _inputParam._raidScheduleIdx;
        input._guildId = _inputParam._guildId;
    });
    return true;
}
