/*
 * Runs an account's battle pass season: missions give points, points climb a ladder of levels, and
 * the levels' rewards go out by mail. All state sits in the account's BattlePassSeason, whose
 * group id selects both the ladder and the missions, so it must be set before either is used.
 * Points are added through AddPoints, which turns what exceeds the ladder into bonus points,
 * except where a test command raises the bonus directly. Dealing the missions again wipes their
 * progress but leaves points and claimed levels alone.
 */
#include "design/core/missions/design_battle_pass.h"
#include "design/core/missions/design_battle_pass_mission_list.h"
#include "design/table_manager.h"
#include "foundation/util.h"
#include "protocol/battle_pass/battle_pass_records.h"
#include "standin/accounts.h"
#include "standin/handler.h"
#include "standin/handlers/progress_parts.h"
#include "state/currency.h"
#include "state/records/server_time.h"

namespace {

using Ladder = DesignBattlePass::BattlePassGroup;

constexpr std::int16_t kPassRewardMail = 11;

BattlePassSeason& Season(Account& account) { return account.Part<BattlePassSeason>(); }

// Built anew from the group id on each call, so it cannot go stale when the season's group
// changes.
Ladder LadderOf(const BattlePassSeason& season) {
    Ladder ladder;
    ladder.Init(season._data._groupId);
    return ladder;
}

int LevelOf(const BattlePassSeason& season) {
    int level = 0;
    LadderOf(season).GetLevel(season._data._totalPoint, level);
    return level;
}

/// Fresh missions of the season's group, from nothing.
void DealMissions(BattlePassSeason& season) {
    // Drops progress and collected marks together, as each mission gets a new record. The records
    // are keyed by mission id, which is how the handlers look them up.
    season._missions.Clear();
    for (const auto& row : TableManager::Get<DesignBattlePassMissionList>().GetDataGroup(season._data._groupId)) {
        const auto mission = season._missions.Set(row->_id, MakeShared<BattlePassMissionData>());
        mission->_groupId = row->_groupId;
        mission->_missionId = row->_id;
    }
    // Starts the wait that IsResetDue measures; it is kept as text and parsed there.
    season._data._resetMissionTimeString = Util::GetCurrentTime().ToString();
}

/// Points beyond the last level go towards the bonus reward.
void AddPoints(BattlePassSeason& season, std::int64_t points) {
    const std::int64_t total = LadderOf(season).GetTotalPoint();
    const std::int64_t reached = season._data._totalPoint + points;
    // With a ladder of 1000 points and 950 held, adding 80 reaches 1030: the total stops at 1000
    // and 30 go to the bonus. Reaching exactly 1000 adds no bonus. The sums are 64 bits wide and
    // narrowed only when stored.
    season._data._totalPoint = ToInt32(std::min(reached, total));
    if (reached > total) season._data._bonusPoint = ToInt32(season._data._bonusPoint + reached - total);
}

void SetUpSeason(BattlePassSeason& season) {
    // The group comes first, because DealMissions picks its rows by it.
    season._data._groupId = Tables().GameConfigInt("battlePassGroup");
    DealMissions(season);
}

void ProgressBattlePass(Account& account, const ProgressBattlePassMissionParamInput& in,
                        ProgressBattlePassMissionParamOutput& out) {
    for (const auto& reported : in._missionDataList) {
        const auto held = Season(account)._missions.At(reported->_missionId);
        const auto design = TableManager::Get<DesignBattlePassMissionList>().GetData(held->_missionId);
        Require(design != nullptr, "No such mission");
        // Progress never falls and stops at the target: with 3 held and a target of 10, a report
        // of 7 gives 7, 2 gives 3 and 15 gives 10. The std::max keeps the upper limit from
        // dropping below the lower one, which std::clamp does not allow.
        held->_val = std::clamp(reported->_val, held->_val, std::max(held->_val, design->_missionValue));
        held->_progressTimeString = Util::GetCurrentTime().ToString();
        // The answer carries the stored record, so the client sees the value that was accepted and
        // not the one it reported.
        out._missionDataList.Add(held);
    }
}

// Only reads; missions are dealt by InitBattlePass.
void GetBattlePass(Account& account, const WWWParamInput&, GetBattlePassParamOutput& out) {
    const auto& season = Season(account);
    out._battlePassData = season._data;
    out._missionDataList = season._missions.Values();
    out._rewardList = season._rewards;
}

void InitBattlePass(Account& account, const WWWParamInput&, InitBattlePassParamOutput& out) {
    auto& season = Season(account);
    // A season that already has a group and missions is left as it is, so asking again costs no
    // progress.
    if (season._data._groupId < 1 || season._missions.empty()) SetUpSeason(season);
    out._battlePassData = season._data;
    out._missionDataList = season._missions.Values();
}

void ClaimMissionPoints(Account& account, const RewardBattlePassMissionParamInput& in,
                        RewardBattlePassMissionParamOutput& out) {
    auto& season = Season(account);
    const auto* held = season._missions.Find(in._missionId);
    Require(held != nullptr, "Not one of the season's missions");
    const auto design = TableManager::Get<DesignBattlePassMissionList>().GetData(in._missionId);
    // The mark set below allows one collection per deal of the missions; DealMissions brings a
    // fresh record without it.
    Require(design && (*held)->_val >= design->_missionValue && !(*held)->_isReward, "Not completed, or collected");
    (*held)->_isReward = true;
    AddPoints(season, design->_rewardValue);
    out._point = season._data._totalPoint;
    out._bonusPoint = season._data._bonusPoint;
    out._missionData = *held;
}

// Finds the claim record of a level, or adds one at its first claim. One record holds the marks of
// both the normal and the paid reward.
Shared<BattlePassReward> ClaimsOf(BattlePassSeason& season, int level) {
    auto found = season._rewards.Find([&](const auto& each) { return each->_rewardLv == level; });
    if (found) return found;
    const auto record = season._rewards.emplace_back(MakeShared<BattlePassReward>());
    record->_groupId = season._data._groupId;
    record->_rewardLv = level;
    return record;
}

void ClaimLevelReward(Account& account, const RewardBattlePassItemParamInput& in,
                      RewardBattlePassItemParamOutput& out) {
    auto& season = Season(account);
    const Ladder ladder = LadderOf(season);
    const auto row = ladder.GetDataFromLevel(in._rewardLv);
    Require(row && in._rewardLv <= LevelOf(season), "Level not reached");
    if (in._isBonusReward) {
        // The bonus belongs to the last level alone and can be claimed repeatedly. If that level
        // needs 100 points, a bonus of 250 pays for two claims and leaves 50.
        Require(!ladder.GetNextLevel(in._rewardLv) && season._data._bonusPoint >= row->_needPoint, "No bonus yet");
        season._data._bonusPoint -= row->_needPoint;
        // The setting holds an item id and a count: "5,200" would mean 200 of item 5.
        const auto reward = Split(Tables().GameConfig("battlePassRepeatReward"), ',');
        Require(reward.Count() == 2, "No bonus reward");
        Mailbox::Post(account, ParseInt(reward[0]), ParseInt(reward[1]), kPassRewardMail);
    } else {
        const auto claims = ClaimsOf(season, in._rewardLv);
        // A reference into the claim record, so setting `claimed` below marks the reward as taken
        // in the season itself.
        bool& claimed = in._isPayReward ? claims->_isPayedReward : claims->_isNormalReward;
        Require(!claimed, "Already claimed");
        if (in._isPayReward) {
            const auto pass = account.GetItem(in._payItemIdx);
            // The pass is only checked and not used up, so the same one can serve for further
            // levels.
            Require(pass->_designId == Tables().GameConfigInt("battlePassItem") && pass->_count > 0, "No pass");
        }
        claimed = true;
        const int itemId = in._isPayReward ? row->_payedRewardType : row->_rewardType;
        const int count = in._isPayReward ? row->_payedRewardValue : row->_rewardValue;
        Mailbox::Post(account, itemId, count, kPassRewardMail);
        out._rewardList.Add(claims);
    }
    out._bonusPoint = season._data._bonusPoint;
}

bool IsResetDue(const BattlePassSeason& season) {
    const DateTime last = ParseServerTime(season._data._resetMissionTimeString);
    // The reset time is in seconds: dealt at 10:00 with 3600, the missions are due from 11:00 on,
    // that moment included.
    return last.AddSeconds(Tables().GameConfigInt("battlePassMissionResetTime")) <= Util::GetCurrentTime();
}

void DealMissionsAgain(Account& account, const ResetBattlePassMissionParamInput& in,
                       ResetBattlePassMissionParamOutput& out) {
    auto& season = Season(account);
    if (!IsResetDue(season)) {
        // Before the time is up the player must have agreed to pay cash; once it is due, the reset
        // is free even if cash was offered.
        Require(in._useCash, "Not due yet");
        account.Take(CurrencyId::kCash, Tables().GameConfigInt("battlePassMissionResetPrice"));
    }
    // Also restarts the wait, whether the reset was paid for or free.
    DealMissions(season);
    out._missionDataList = season._missions.Values();
    out._battlePassData = season._data;
    out._cash = account._profile._cash;
    out._eventCash = account._profile._eventCash;
    out._itemList = account.Changes();
}

void ConvertPointItems(Account& account, const AddBattlePassPointParamInput& in, AddBattlePassPointParamOutput& out) {
    auto& season = Season(account);
    const int itemId = Tables().GameConfigInt("battlePassPointItem");
    // One item gives one point, and no more may be converted than the ladder still lacks. At 950
    // of 1000 the most is 50, so nothing spills into the bonus; on a full ladder every count is
    // refused.
    const std::int64_t missing = LadderOf(season).GetTotalPoint() - season._data._totalPoint;
    Require(itemId > 0 && in._count >= 1 && in._count <= missing && in._count <= account.Count(itemId), "Bad count");
    account.Take(itemId, in._count);
    AddPoints(season, in._count);
    out._battlePassData = season._data;
    out._itemList = account.Changes();
}

const Handler kGetBattlePass("content/battlePass/GetBattlePass", &GetBattlePass);
const Handler kBattlePassProgress("content/battlePass/ProgressBattlePassMission", &ProgressBattlePass);
const Handler kInitBattlePass("content/battlePass/InitBattlePass", &InitBattlePass);
const Handler kRewardMission("content/battlePass/RewardBattlePassMission", &ClaimMissionPoints);
const Handler kRewardItem("content/battlePass/RewardBattlePassItem", &ClaimLevelReward);
const Handler kResetMissions("content/battlePass/ResetBattlePassMission", &DealMissionsAgain);
const Handler kAddPoint("content/battlePass/AddBattlePassPoint", &ConvertPointItems);

// A new account has no season until it asks for one; a veteran's is under way.
const AccountSeed kVeteranSeason([](Account& account) {
    if (account.IsVeteran()) SetUpSeason(Season(account));
});

// `pass-points N`, `pass-bonus N`: points for the account that connected last.
const StandInCommand kPassPoints("pass-points", [](const StandInCommand::Words& words) -> std::string {
    // Goes through AddPoints, so a large number fills the ladder and the rest becomes bonus. A
    // missing word counts as 0.
    AddPoints(Season(Accounts::Instance().Latest()), ParseInt(words.Get(0, "0")));
    return "";
});
const StandInCommand kPassBonus("pass-bonus", [](const StandInCommand::Words& words) -> std::string {
    // Added directly, so a bonus can exist before the ladder is full.
    Season(Accounts::Instance().Latest())._data._bonusPoint += ParseInt(words.Get(0, "0"));
    return "";
});
// `pass-mission ID VALUE`: a mission's progress, up to its target.
const StandInCommand kPassMission("pass-mission", [](const StandInCommand::Words& words) -> std::string {
    const auto held = Season(Accounts::Instance().Latest())._missions.At(ParseInt(words.Get(0, "0")));
    const auto design = TableManager::Get<DesignBattlePassMissionList>().GetData(held->_missionId);
    // Sets the value outright and can therefore lower it, unlike ProgressBattlePass. A mission
    // without a design has a target of 0.
    held->_val = std::min(ParseInt(words.Get(1, "0")), design ? design->_missionValue : 0);
    return "";
});
// `pass-reset-due`: the missions may be dealt again for free.
const StandInCommand kPassResetDue("pass-reset-due", [](const StandInCommand::Words&) -> std::string {
    // A time long past, in a form that ParseServerTime must be able to read.
    Season(Accounts::Instance().Latest())._data._resetMissionTimeString = "2000-01-01 00:00:00";
    return "";
});

}  // namespace
