// The multi world: each group's stages and heroes' health, kept until the group resets on the stand-in's clock, and
// the heal, the buff and the daily reward that raise its counters.

#include "battle/engine/battle.h"
#include "design/core/battle/design_skill.h"
#include "design/core/monsters/design_monster.h"
#include "design/feature/multi_world/design_multi_world_group.h"
#include "design/feature/multi_world/design_multi_world_resurrection.h"
#include "design/feature/multi_world/design_multi_world_road.h"
#include "design/feature/multi_world/design_multi_world_stage.h"
#include "design/table_manager.h"
#include "foundation/util.h"
#include "protocol/battle/mode_battle_records.h"
#include "protocol/multi_world/multi_world_records.h"
#include "standin/accounts.h"
#include "standin/handler.h"
#include "standin/handlers/battle_parts.h"
#include "standin/handlers/multi_world_parts.h"

namespace {

constexpr int kMultiWorldFullHp = MultiWorldCharacter::kFullHp;

// The records hold their times as text and are read back through date accessors, so each time
// stamped in this code uses this one format, in whole seconds.
std::string GroupClockNow() { return Util::GetCurrentTime().ToString("yyyy-MM-dd HH:mm:ss"); }

/// What the server keeps of each group, by its own clock.
struct MultiWorldGroups : Record {
    // One entry for each group id, made the first time that Group is asked for it.
    List<MultiWorld> _groups;
    /// The first-clear rewards given, as group, road and stage.
    List<std::string> _firstClears;
    RECORD(Record, _groups, _firstClears)

    /// The group as it stands now, with any reset that has fallen due applied.
    MultiWorld& Group(int groupId) {
        const auto row = TableManager::Get<DesignMultiWorldGroup>().GetData(groupId);
        Require(static_cast<bool>(row), "no such multi-world group");
        MultiWorld* group = nullptr;
        for (MultiWorld& stored : _groups) {
            if (stored._groupId() == groupId) group = &stored;
        }
        // A group met for the first time starts its reset period now, with no stages or heroes on
        // record.
        if (!group) {
            group = &_groups.emplace_back();
            group->_common._groupId = groupId;
            group->_common.strLastResetTime = GroupClockNow();
        }
        // Resets are applied lazily, on access, as no timer runs here. Code that reads a group
        // should therefore come through this method and not search _groups itself, or it may see
        // stages that are past their time.
        if (row->IsGroupReset(group->_common._lastResetTime())) Reset(*group);
        for (MultiWorldCharacter& hero : group->charList) {
            // Apart from the group's reset, a single hero whose own time has come returns to full
            // health, even if fallen.
            if (hero.IsCharacterReset()) {
                hero.hpRatio = kMultiWorldFullHp;
                hero.strUpdateTime = GroupClockNow();
            }
        }
        return *group;
    }

    // Progress and hero health go, while the buff, battle and heal counters in _common stay, as
    // does the account's list of first clears. The new time is what makes ClaimedMultiWorld refuse
    // clients that still hold the old state.
    static void Reset(MultiWorld& group) {
        group.stageList.clear();
        group.charList.clear();
        group._common.strLastResetTime = GroupClockNow();
    }
};

MultiWorldGroups& MultiWorldStateOf(Account& account) { return account.Part<MultiWorldGroups>(); }

/// The group of a request that changes it: the client's last full state must not be older than the group's reset.
MultiWorld& ClaimedMultiWorld(Account& account, const std::string& checkTime, int groupId) {
    // Fetching the group first applies a reset that is due, so the claim is compared with the
    // newest reset time. After a reset at 10:00:00, a claim of 09:59:59 is refused and one of
    // 10:00:00 passes. Text that can't be parsed counts as a default DateTime.
    MultiWorld& group = MultiWorldStateOf(account).Group(groupId);
    const DateTime claimed = DateTime::TryParse(checkTime).value_or(DateTime());
    Require(claimed >= group._common._lastResetTime(), "the group was reset since", WWWState::STATE_RESET_MULTI_WORLD);
    return group;
}

// Finds the hero's entry in this group or adds one, so merely asking puts the hero on the group's
// list. A new entry keeps the record's default hpRatio.
MultiWorldCharacter& GroupHero(MultiWorld& group, std::int64_t idx) {
    for (MultiWorldCharacter& hero : group.charList) {
        if (hero._charIdx == idx) return hero;
    }
    MultiWorldCharacter& hero = group.charList.emplace_back();
    hero._groupId = group._groupId();
    hero._charIdx = idx;
    hero.strUpdateTime = GroupClockNow();
    return hero;
}

// Finds the stage's record or adds one with each monster at full health. The monsters argument
// matters only for a new record: 3 gives three full ratios, one for each slot of the design's
// monster list.
MultiWorldStage& GroupStage(MultiWorld& group, int road, int level, int monsters) {
    for (MultiWorldStage& stage : group.stageList) {
        if (stage._road == road && stage._stage == level) return stage;
    }
    MultiWorldStage& stage = group.stageList.emplace_back();
    stage._groupId = group._groupId();
    stage._road = road;
    stage._stage = level;
    stage._enemyHpRatio = List<int>(std::vector<int>(monsters, kMultiWorldFullHp));
    return stage;
}

// The stored count holds only for the day of its timestamp. Three heals made yesterday read as 0
// today, although the field still says 3 until the next heal overwrites it.
int GroupHealsToday(const MultiWorldCommon& common) {
    return common._resurrectionUpdateTime().Date() == Util::GetCurrentTime().Date() ? common.resurrectionCount : 0;
}

/// Health left, in ten-thousandths; a fighter that still stands keeps at least one.
int MultiWorldRatio(std::int64_t hp, std::int64_t maxHp) {
    if (hp <= 0 || maxHp <= 0) return 0;
    // With 1 health left of 50000 the division gives 0, which would mean fallen, so the clamp
    // raises it to 1. The product is taken in 64 bits because health times ten thousand can
    // outgrow an int.
    return static_cast<int>(std::clamp<std::int64_t>(hp * kMultiWorldFullHp / maxHp, 1, kMultiWorldFullHp));
}

std::int64_t MultiWorldHp(int ratio, std::int64_t maxHp) {
    // The reverse of MultiWorldRatio, again rounding down: ratio 1 of 5000 health gives 0 and is
    // raised to 1. A ratio of 0 would also come back as 1 health, so callers must leave the fallen
    // out beforehand.
    return std::max<std::int64_t>(1, maxHp * ratio / kMultiWorldFullHp);
}

bool IsGroupStagePlayable(const MultiWorld& group, const DesignMultiWorldStageData& stage) {
    // A stage without a record counts as not cleared, since records are made only when a stage is
    // first fought or cleared by command.
    const auto isCleared = [&](int level) {
        return group.stageList.Any(
            [&](const MultiWorldStage& s) { return s._road == stage._roadId && s._stage == level && s._isClear; });
    };
    // A cleared stage can't be fought again until its record is removed. With levels 1 and 2
    // cleared, only level 3 is playable.
    if (isCleared(stage._stageLevel)) return false;
    // Every stage below it on the road must be cleared first.
    for (const auto& [level, row] : TableManager::Get<DesignMultiWorldStage>().FindRoadStage(stage._roadId)) {
        if (row->_stageLevel < stage._stageLevel && !isCleared(row->_stageLevel)) return false;
    }
    return true;
}

const Handler kMultiWorldState("content/MultiWorld/getMultiWorld/",
                               [](Account& account, const GetMultiWorldParamInput&, GetMultiWorldParamOutput& out) {
                                   for (const auto& row : TableManager::Get<DesignMultiWorldGroup>()._rows)
                                       out._list.Add(MultiWorldStateOf(account).Group(row->_id));
                                   // Stamped after the loop, so that it is not earlier than a
                                   // reset applied while the groups were gathered. A client that
                                   // sends this time back is then accepted.
                                   out.strGetServerTime = GroupClockNow();
                               });

const Handler kMultiWorldBuff("content/MultiWorld/BuyBuffMultiWorld/", [](Account& account,
                                                                          const BuyBuffMultiWorldParamInput& in,
                                                                          BuyBuffMultiWorldParamOutput& out) {
    MultiWorld& group = ClaimedMultiWorld(account, in._strCheckTheDayTime, in._groupId);
    MultiWorldCommon& common = group._common;
    // The client names the count it saw, which stops a repeated request from buying twice: if it
    // says 2 and the first request has made it 3, the second is refused.
    Require(in._curCount == common._buyBuffCount, "the buff has been bought since");
    const auto row = group.GetDesignData();
    // The count of purchases is also the skill's level, so after 2 purchases the price is read
    // from level 3. A missing row or an empty price list marks the end.
    const auto next = Tables().GetSkill(row->_buffSkillType, common._buyBuffCount + 1);
    Require(next && !next->_needItemTypeList.empty() && !next->_needItemValueList.empty(), "the buff is at its top");
    account.Take(next->_needItemTypeList[0], next->_needItemValueList[0]);
    ++common._buyBuffCount;
    out._data = common;
    out._itemList = account.Changes();
});

const Handler kMultiWorldTryReward(
    "content/MultiWorld/GetTryRewardMultiWorld/",
    [](Account& account, const GetTryRewardMultiWorldParamInput& in, GetTryRewardMultiWorldParamOutput& out) {
        MultiWorld& group = ClaimedMultiWorld(account, in._strCheckTheDayTime, in._groupId);
        MultiWorldCommon& common = group._common;
        Require(in._curCount == common._tryCount, "the battles have changed since");
        const auto row = group.GetDesignData();
        Require(common._tryCount >= row->_tryRewardCondition, "not enough battles yet");
        // Calendar days are compared, not 24 hours: a reward taken at 23:50 can be followed by
        // another at 00:10.
        Require(common._lastTryRewardTime().Date() != Util::GetCurrentTime().Date(), "taken today");
        out._list = GiveRewards(account, row->GetTryReward());
        common.strLastTryRewardTime = GroupClockNow();
        // The count starts again from zero, so battles beyond the condition are not carried over.
        // With a condition of 5, 7 battles still leave 0.
        common._tryCount = 0;
        out._data = common;
    });

const Handler kMultiWorldHeal(
    "content/MultiWorld/ResurrectionMultiWorld/",
    [](Account& account, const ResurrectionMultiWorldParamInput& in, ResurrectionMultiWorldParamOutput& out) {
        MultiWorld& group = ClaimedMultiWorld(account, in._strCheckTheDayTime, in._groupId);
        MultiWorldCommon& common = group._common;
        const int heals = GroupHealsToday(common);
        // The client's count is checked against today's heals, so after midnight it has to be 0
        // whatever the stored field says.
        Require(in._curCount == heals, "healed since");
        // Only heroes with an entry in this group are looked at. Without this check a player could
        // pay for a heal that changes nothing.
        Require(group.charList.Any([](const MultiWorldCharacter& hero) { return hero.hpRatio < kMultiWorldFullHp; }),
                "nobody to heal");
        const auto price = common.GetDesignResurrectionData();
        Require(static_cast<bool>(price), "the group has no heal");
        // The price depends on how many heals were already made today, so it has to be worked out
        // before the count is raised.
        account.Take(price->_itemType, MultiWorldCommon::ResurrectionPrice(*price, heals));
        for (MultiWorldCharacter& hero : group.charList) {
            hero.hpRatio = kMultiWorldFullHp;
            hero.strUpdateTime = GroupClockNow();
        }
        // Built from today's figure and not from the stored field: 4 heals left from yesterday
        // become 1. The timestamp on the next line has to go with it, or GroupHealsToday would
        // still take the count for an old one.
        common.resurrectionCount = static_cast<std::int16_t>(heals + 1);
        common.strResurrectionUpdateTime = GroupClockNow();
        out._data = group;
        out._itemList = account.Changes();
    });

const Handler kMultiWorldBattle("content/battle/battleMultiWorld/", [](Account& account,
                                                                       const BattleMultiWorldParamInput& in,
                                                                       BattleMultiWorldParamOutput& out) {
    MultiWorld& group = ClaimedMultiWorld(account, in._strCheckTheDayTime, in._groupId);
    const auto stage = TableManager::Get<DesignMultiWorldStage>().FindStageLevel(in._road, in._stage);
    // The stage is found by road and level alone, so the second lookup makes sure that the road
    // belongs to the claimed group.
    Require(stage && TableManager::Get<DesignMultiWorldRoad>().FindRoad(in._groupId, in._road),
            "no such stage in the group");
    Require(IsGroupStagePlayable(group, *stage), "the stage cannot be played");
    Require(in._monIdxList.empty() && !in._charIdxList.empty(), "only heroes fight here");
    // The design's limit is held between 1 and the number of places, so a row with 0 still admits
    // one hero.
    Require(in._charIdxList.Count() <= std::clamp(stage->_characterCount, 1, MultiWorldStage::_enemyMaxCount),
            "too many heroes");
    for (const std::int64_t idx : in._charIdxList) {
        account.GetHero(idx);
        Require(in._charIdxList.CountIf([&](std::int64_t other) { return other == idx; }) == 1, "a hero twice");
        // This also adds an entry for a hero who has not fought in the group before, so the later
        // GroupHero calls find one in place.
        Require(GroupHero(group, idx).hpRatio > 0, "a hero has fallen");
    }

    const StartConditions& conditions = stage->_startCondition;
    const List<int>& cost = conditions.GetOrEmpty(StartConditionType::CostItem);
    // The cost is a flat list of item and amount in turn: {a, 10, b, 5} takes 10 of a and 5 of b.
    // An odd value at the end is ignored, and a stage without this condition costs nothing.
    for (int i = 0; i + 1 < cost.Count(); i += 2) account.Take(cost[i], cost[i + 1]);

    // The monsters that are still standing fight with what they have left; the fallen stay out.
    MultiWorldStage& record = GroupStage(group, in._road, in._stage, stage->_monster.Count());
    // Each monster is paired with its slot in the design, because skipping the fallen shifts their
    // places. If slot 1 of three has fallen, the second foe in the fight still belongs to slot 2.
    List<std::pair<Shared<Monster>, int>> monsters;
    for (int slot = 0; slot < stage->_monster.Count(); ++slot) {
        if (!TableManager::Get<DesignMonster>().GetMonster(stage->_monster[slot])) continue;
        if (record._enemyHpRatio.Get(slot, kMultiWorldFullHp) <= 0) continue;
        monsters.Add({Monster::Create(stage->_monster[slot]), slot});
    }
    Foe foe{stage->_id, monsters.Map([](const auto& entry) { return entry.first; })};
    const int buff = group._common._buyBuffCount;
    const int buffSkill = group.GetDesignData()->_buffSkillType;
    // The hooks capture locals by reference, so they may run only while this handler does. This
    // one adds the bought buff as an extra skill whose level is the number of purchases.
    foe.hooks.arrangeParty = [&](BattlePlayerContext& party) {
        if (buff < 1) return;
        party._additionSkillList.Add(buffSkill);
        party._additionSkillLevelList.Add(buff);
    };
    List<Shared<BattleObject>> fighters;
    foe.hooks.beforeFight = [&](Battle& battle) {
        // The fighters are shared pointers kept outside the hook, so their remaining health can be
        // read once the fight is over.
        fighters = battle._initPlayer1ObjectList;
        fighters.Append(battle._initPlayer2ObjectList);
        for (const auto& fighter : battle._initPlayer1ObjectList) {
            if (fighter->_characterData)
                fighter->_curHp =
                    MultiWorldHp(GroupHero(group, fighter->_characterData->_idx).hpRatio, fighter->_maxHp);
        }
        for (const auto& fighter : battle._initPlayer2ObjectList) {
            for (const auto& [monster, slot] : monsters) {
                // Compared by object and not by design, as a stage may hold the same monster
                // twice, each with its own health.
                if (fighter->_monsterData.Get() != monster.Get()) continue;
                fighter->_multiWorldTableSlot = slot;
                fighter->_curHp = MultiWorldHp(record._enemyHpRatio.Get(slot, kMultiWorldFullHp), fighter->_maxHp);
            }
        }
    };
    // FightStage has to come first, since it fills in the _win that is tested after it.
    const bool isWon = FightStage(account, in, out, foe) && out._win == BattlePlayer::kWin;

    // Health is written back after a defeat too, so wounds on both sides carry over to the next
    // attempt. If the hook never ran, the list is empty and no ratio changes.
    for (const auto& fighter : fighters) {
        if (fighter->_characterData) {
            MultiWorldCharacter& hero = GroupHero(group, fighter->_characterData->_idx);
            hero.hpRatio = MultiWorldRatio(fighter->_curHp, fighter->_maxHp);
            hero.strUpdateTime = GroupClockNow();
        }
        for (const auto& [monster, slot] : monsters) {
            if (fighter->_monsterData.Get() == monster.Get())
                record._enemyHpRatio[slot] = MultiWorldRatio(fighter->_curHp, fighter->_maxHp);
        }
    }
    record.strUpdateTime = GroupClockNow();
    // A defeat can't undo an earlier clear here, because IsGroupStagePlayable has already turned
    // away cleared stages.
    record._isClear = isWon;
    // A win empties all slots, including those that were skipped because their monster has no
    // design row.
    if (isWon) std::ranges::fill(record._enemyHpRatio, 0);
    // Won and lost battles both count towards the daily reward. The cap of 30000 keeps the sum
    // within 16 bits, whose largest value is 32767.
    group._common._tryCount = static_cast<std::int16_t>(std::min(group._common._tryCount + 1, 30000));
    const std::string clear = Format("{0}/{1}/{2}", in._groupId, in._road, in._stage);
    auto& firstClears = MultiWorldStateOf(account)._firstClears;
    // The key, such as "2/1/3", outlives a reset while the stage's _isClear does not, so winning
    // the stage again afterwards pays no second first-clear reward.
    if (isWon && !firstClears.Contains(clear)) {
        firstClears.Add(clear);
        out._rewardList = GiveRewards(account, stage->GetClearReward());
    }
    // Copied only now, so that the answer holds the new health, the clear mark and the raised
    // battle count.
    out._data = group;
    Settle(account, out);
});

/// "multi-world-reset GROUP": the group resets now, so that a client holding the old state meets the answer 92.
const StandInCommand kMultiWorldReset("multi-world-reset", [](const StandInCommand::Words& words) {
    // Road 0 stands for the whole group.
    MultiWorldStore::Reset(Accounts::Instance().Latest(), ParseInt(words[0]), 0);
    return std::string();
});

/// "multi-world-clear GROUP ROAD LEVEL": the road's stages are won up to that level.
const StandInCommand kMultiWorldClear("multi-world-clear", [](const StandInCommand::Words& words) {
    MultiWorldStore::ClearUpTo(Accounts::Instance().Latest(), ParseInt(words[0]), ParseInt(words[1]),
                               ParseInt(words[2]));
    return std::string();
});

/// "multi-world-hp GROUP HERO RATIO": what is left there of the health of the first hero of that design, in
/// ten-thousandths.
const StandInCommand kMultiWorldHeroHp("multi-world-hp", [](const StandInCommand::Words& words) {
    Account& account = Accounts::Instance().Latest();
    MultiWorld& group = MultiWorldStateOf(account).Group(ParseInt(words[0]));
    const int designId = ParseInt(words[1]);
    const auto owned = account._heroes.Where([&](const Account::Hero& hero) { return hero._characterId == designId; });
    Require(!owned.empty(), "no hero of that design");
    MultiWorldCharacter& hero = GroupHero(group, owned[0]._idx);
    // A ratio of 0 makes the hero count as fallen, and the battle handler then refuses him until
    // he is healed or reset.
    hero.hpRatio = ParseInt(words[2]);
    hero.strUpdateTime = GroupClockNow();
    return std::string();
});

/// "multi-world-tries GROUP COUNT": the battles fought there towards the daily reward.
const StandInCommand kMultiWorldTries("multi-world-tries", [](const StandInCommand::Words& words) {
    MultiWorld& group = MultiWorldStateOf(Accounts::Instance().Latest()).Group(ParseInt(words[0]));
    // Setting the count to the row's _tryRewardCondition is enough for the reward handler,
    // provided that nothing was taken today and the client sends the same count.
    group._common._tryCount = static_cast<std::int16_t>(ParseInt(words[1]));
    return std::string();
});

}  // namespace

namespace MultiWorldStore {

void Reset(Account& account, int groupId, int roadId) {
    MultiWorld& group = MultiWorldStateOf(account).Group(groupId);
    // Only the whole-group case renews the reset time. Removing a single road's stages keeps hero
    // health and that time, so a client's earlier state is still accepted.
    if (roadId == 0) return MultiWorldGroups::Reset(group);
    group.stageList.RemoveIf([&](const MultiWorldStage& stage) { return stage._road == roadId; });
}

void ClearUpTo(Account& account, int groupId, int roadId, int stageLevel) {
    MultiWorld& group = MultiWorldStateOf(account).Group(groupId);
    for (const auto& [level, row] : TableManager::Get<DesignMultiWorldStage>().FindRoadStage(roadId)) {
        // Skips instead of stopping, so the result doesn't depend on the order in which the rows
        // come.
        if (row->_stageLevel > stageLevel) continue;
        MultiWorldStage& stage = GroupStage(group, roadId, row->_stageLevel, row->_monster.Count());
        // Leaves the same record as a won battle but gives no reward and notes no first clear. If
        // the stage is later reset and won in a fight, its first-clear reward is still paid unless
        // it was earned before.
        stage._isClear = true;
        std::ranges::fill(stage._enemyHpRatio, 0);
        stage.strUpdateTime = GroupClockNow();
    }
}

}  // namespace MultiWorldStore
