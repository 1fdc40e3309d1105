// The guild boss of every guild: rage gathers, an officer or the countdown summons it, the members share its hit
// points, a kill brings the next level, an escape a rest. Guild and position are the sender's own, and the boss's
// level, hit points and every member's action points are kept here, whatever a request says.
#include "battle/engine/damage/battle_damage_meter.h"
#include "design/core/monsters/design_monster.h"
#include "design/feature/guild/design_guild_boss_event.h"
#include "design/feature/guild/design_guild_boss_reward.h"
#include "design/feature/guild/design_guild_boss_schedule.h"
#include "design/table_manager.h"
#include "foundation/util.h"
#include "protocol/battle/world_battle_records.h"
#include "protocol/guild/guild_boss_records.h"
#include "protocol/guild/guild_records.h"
#include "standin/accounts.h"
#include "standin/handler.h"
#include "standin/handlers/battle_parts.h"
#include "standin/handlers/social_parts.h"
#include "state/action_points.h"

namespace {
namespace guild_boss {

using State = GetGuildTabNewBossPramOutPutData::State;

// One member's part in the guild's present boss. The rage lasts through kills until the rest ends,
// while the attack and the battles start again with each level.
struct BossFighter : Record {
    int _userId = 0;
    std::string _userName;
    int _titleId = 0;
    int _rage = 0;
    std::int64_t _attack = 0;
    List<GetGuildNewBossBattleRecordPramOutPutData> _battles;
    RECORD(Record, _userId, _userName, _titleId, _rage, _attack, _battles)
};

/// A finished boss's rewards that a member has yet to claim.
struct BossClaim : Record {
    // Holds the figures as they stood when the boss was killed or escaped, so the boss can move on
    // to another level or cycle before the member claims.
    GetGuildNewBossRewardPramOutPutData _info;
    RECORD(Record, _info)
};

// One guild's boss, shared by its members. It goes from None to Explore with the first rage, then
// through Battle and Rest back to Explore. A kill does not leave Battle; it only raises the level.
struct StoredBoss : Record {
    int _guildId = 0;
    int _schedule = 1;
    int _cycle = 1;
    /// No boss stirs until the guild's first rage.
    State _state = State::None;
    // Its meaning follows the state: the start of the battle in Battle, the start of the rest in
    // Rest, and in Explore the end of the last rest, or the boss's creation if there was none.
    double _timeDouble = 0;
    int _lv = 1;
    std::int64_t _hp = 0;
    int _rage = 0;
    // The moment the rage first reached the minimum, from which the forced start is counted; 0
    // while it has not.
    double _rageTimeDouble = 0;
    List<BossFighter> _fighters;
    GetGuildNewBossRecordPramOutPutData _last;
    // These outlive the fighters: the end of a rest clears the fighters but leaves unclaimed
    // rewards here.
    List<BossClaim> _claims;
    RECORD(Record, _guildId, _schedule, _cycle, _state, _timeDouble, _lv, _hp, _rage, _rageTimeDouble, _fighters, _last,
           _claims)
};

// Kept with the site and not with an account, since the members of a guild must all reach the same
// boss.
struct SiteBosses : Record {
    List<StoredBoss> _bosses;
    RECORD(Record, _bosses)
};

/// The account's attacks: a number at a time, which grows by itself up to the limit.
struct BossTries : Record {
    // Below zero means never filled, and TriesOf then sets the limit. Zero is a real value: every
    // attack is spent.
    int _ap = -1;
    // The moment from which the growth of the next attacks is counted.
    double _apTimeDouble = 0;
    RECORD(Record, _ap, _apTimeDouble)
};

double Milliseconds(DateTime time) { return static_cast<double>(Util::gettimeof64bit(time)); }
// The way back from Milliseconds; stored moments pass through here before any date arithmetic.
DateTime At(double milliseconds) { return Util::gettimeof64bit(milliseconds); }
DateTime Now() { return Util::GetCurrentTime(); }

// Fails the request when the boss's schedule has no row, so callers can use the result without a
// check.
const DesignGuildBossScheduleData& ScheduleOf(const StoredBoss& boss) {
    const auto row = Tables().GetGuildBossSchedule(boss._schedule);
    Require(static_cast<bool>(row), "No such boss schedule");
    return *row;
}

// The table's hit points for the schedule and level, times the monster's balance factor: 1000 with
// a factor of 1.5 gives 1500. It reads the boss's present level, so raise the level before calling
// it for the next boss.
std::int64_t FullHp(const StoredBoss& boss) {
    const auto& schedule = ScheduleOf(boss);
    const auto monster = TableManager::Get<DesignMonster>().GetMonster(schedule._bossId);
    Require(static_cast<bool>(monster), "No such boss");
    return ToInt64(Decimal(Tables().GetGuildBossHp(boss._schedule, boss._lv)) * monster->GetBattleHPBalance());
}

// Whole minutes only; the remainder is dropped, so 90 gives 1 and 59 gives 0.
int Minutes(int seconds) { return seconds / 60; }

// Counted from the start of the battle, which a kill does not move. With a timer of 3600 the
// battle lasts 60 minutes, and a kill at minute 50 leaves the next level 10.
DateTime BattleEnd(const StoredBoss& boss) {
    return At(boss._timeDouble).AddMinutes(Minutes(ScheduleOf(boss)._battleTimer));
}

// The start may lie in the past: Advance passes the moment the countdown ran out, an officer's
// summon the present. The hit points are filled here, for the level the boss has now.
void StartBattle(StoredBoss& boss, DateTime at) {
    boss._state = State::Battle;
    boss._timeDouble = Milliseconds(at);
    boss._hp = FullHp(boss);
}

/// Every member who fought a boss that is gone may claim what it left.
void LeaveClaims(StoredBoss& boss, int memberCount) {
    // Members who only gathered rage leave no claim. Attacks of 500, 0 and 300 give two claims,
    // ranked 1 and 2, each with a battle count of 2.
    List<BossFighter> fought = boss._fighters.Where([](const BossFighter& f) { return f._attack > 0; });
    fought.SortByDescending([](const BossFighter& f) { return f._attack; });
    for (int i = 0; i < fought.Count(); ++i) {
        GetGuildNewBossRewardPramOutPutData& info = boss._claims.emplace_back()._info;
        info._userId = fought[i]._userId;
        info._userName = fought[i]._userName;
        info._schedule = boss._schedule;
        info._lv = boss._lv;
        info._battleMemCnt = static_cast<std::uint8_t>(fought.Count());
        info._memCnt = static_cast<std::uint8_t>(memberCount);
        info._rage = fought[i]._rage;
        info._sumRage = boss._rage;
        info._attack = fought[i]._attack;
        // Ranks start at 1 and stop at 255, the most that the byte can hold.
        info._rank = static_cast<std::uint8_t>(std::min(i + 1, 255));
    }
}

// Has to run while the boss still has the level, the cycle and the attacks of the fight just won,
// so before the kill handler raises or clears them.
void RecordKill(StoredBoss& boss) {
    List<BossFighter> fought = boss._fighters;
    fought.SortByDescending([](const BossFighter& f) { return f._attack; });
    GetGuildNewBossRecordPramOutPutData& last = boss._last;
    // Emptied first, because with fewer than three fighters the later places are not written and
    // would keep the names of an earlier kill.
    last = {};
    last._guildId = boss._guildId;
    last._schedule = boss._schedule;
    last._cycle = boss._cycle;
    last._timeDouble = Milliseconds(Now());
    last._bossId = ScheduleOf(boss)._bossId;
    last._lv = boss._lv;
    // Ten medals a level, so level 3 gives 30; the reward answer uses the same rule.
    last._medal = boss._lv * 10;
    // Fighters without damage are not filtered out here, so a place can hold a name with an attack
    // of 0.
    const auto place = [&](int i, std::string& name, int& attack) {
        if (i >= fought.Count()) return;
        name = fought[i]._userName;
        attack = ToInt32(fought[i]._attack);
    };
    place(0, last._rank1Name, last._rank1Atk);
    place(1, last._rank2Name, last._rank2Atk);
    place(2, last._rank3Name, last._rank3Atk);
}

/// Moves the boss along the clock: the summon by countdown, the escape, the end of the rest.
void Advance(StoredBoss& boss, int memberCount) {
    const auto& schedule = ScheduleOf(boss);
    // One call catches up on all the changes that are due. Say the countdown and the battle take
    // 60 minutes each and the rest 30, the rage was enough at 10:00 and nobody asks until 13:00:
    // the battle is set to 11:00, the rest to 12:00 and the new search to 12:30. The loop then
    // ends, as no countdown runs without rage.
    for (bool moved = true; moved;) {
        moved = false;
        const DateTime now = Now();
        if (boss._state == State::Explore && boss._rageTimeDouble > 0) {
            const DateTime due = At(boss._rageTimeDouble).AddMinutes(Minutes(schedule._forceStartTimer));
            // The battle starts at the due moment and not now, so a late request does not lengthen
            // it.
            if (now >= due) StartBattle(boss, due), moved = true;
        } else if (boss._state == State::Battle && now >= BattleEnd(boss)) {
            // The claims need the fighters' attacks and the boss's rage, which the end of the rest
            // wipes, perhaps in this same call.
            LeaveClaims(boss, memberCount);
            boss._state = State::Rest;
            // BattleEnd still reads the old start here, and its result then replaces that start as
            // the beginning of the rest.
            boss._timeDouble = Milliseconds(BattleEnd(boss));
            moved = true;
        } else if (boss._state == State::Rest && now >= At(boss._timeDouble).AddMinutes(Minutes(schedule._restTimer))) {
            // The level is kept, so an escaped boss returns no weaker. Its hit points are not
            // touched here, because StartBattle fills them.
            boss._state = State::Explore;
            boss._timeDouble = Milliseconds(At(boss._timeDouble).AddMinutes(Minutes(schedule._restTimer)));
            boss._rage = 0;
            boss._rageTimeDouble = 0;
            boss._fighters.clear();
            // A new cycle number makes ranking requests for the escaped boss fail.
            ++boss._cycle;
            moved = true;
        }
    }
}

// The way to a guild's boss for every handler here. It moves the boss along the clock before
// handing it out, so callers see the state as of now. The member count is needed because an escape
// found on the way writes it into the claims.
StoredBoss& BossOf(int guildId, int memberCount) {
    SiteBosses& site = Accounts::Instance().Site().Part<SiteBosses>();
    for (StoredBoss& boss : site._bosses) {
        if (boss._guildId == guildId) {
            Advance(boss, memberCount);
            return boss;
        }
    }
    // A guild's first request creates its boss, in state None and at level 1. Adding to the list
    // may move the other bosses, so do not hold a reference from here across a call for another
    // guild.
    StoredBoss& boss = site._bosses.emplace_back();
    boss._guildId = guildId;
    boss._timeDouble = Milliseconds(Now());
    boss._hp = FullHp(boss);
    return boss;
}

StoredBoss& OwnBoss(Account& account) {
    const GuildStore::Membership membership = GuildStore::MembershipOf(account);
    return BossOf(membership.guild._guildId, membership.guild._member);
}

// Finds the member's entry or adds an empty one, so use it only where the member really takes
// part.
BossFighter& FighterOf(StoredBoss& boss, int userId, const std::string& name) {
    for (BossFighter& fighter : boss._fighters) {
        if (fighter._userId == userId) return fighter;
    }
    BossFighter& fighter = boss._fighters.emplace_back();
    fighter._userId = userId;
    fighter._userName = name;
    return fighter;
}

BossFighter& FighterOf(StoredBoss& boss, Account& account) {
    return FighterOf(boss, account.UserId(), account._profile._userName);
}

// Gives null for a member who has not taken part. Unlike FighterOf it adds nothing, which suits
// requests that only read.
const BossFighter* FindFighter(const StoredBoss& boss, int userId) {
    for (const BossFighter& fighter : boss._fighters) {
        if (fighter._userId == userId) return &fighter;
    }
    return nullptr;
}

/// The account's attacks as of now, grown by the clock.
BossTries& TriesOf(Account& account) {
    BossTries& tries = account.Part<BossTries>();
    // An account's first use starts with the full number of attacks.
    if (tries._ap < 0) {
        tries._ap = Tables().GameConfigInt("tryPointLimit");
        tries._apTimeDouble = Milliseconds(Now());
    }
    int gained = 0;
    DateTime after;
    // Works out from the stored moment and the present number how many attacks have grown since,
    // and the moment to count from next time. Both are stored below, so the same stretch of time
    // is not counted twice.
    Util::getNewBossAPTime(At(tries._apTimeDouble), tries._ap, gained, after);
    if (gained > 0) tries._ap += gained;
    // At the limit the moment moves along with the present, so time spent full does not count
    // towards later growth.
    if (tries._ap >= Tables().GameConfigInt("tryPointLimit")) after = Now();
    tries._apTimeDouble = Milliseconds(after);
    return tries;
}

GetGuildTabNewBossPramOutPutData StateOf(const StoredBoss& boss) {
    const auto& schedule = ScheduleOf(boss);
    GetGuildTabNewBossPramOutPutData state;
    state._guildId = boss._guildId;
    state._schedule = boss._schedule;
    state._cycle = boss._cycle;
    state._state = boss._state;
    state._timeDouble = boss._timeDouble;
    state._bossId = schedule._bossId;
    state._lv = boss._lv;
    state._hp = boss._hp;
    state._rage = boss._rage;
    state._rageTimeDouble = boss._rageTimeDouble;
    // The three lengths go out in minutes and the two moments as they are stored: a timer of 3600
    // is sent as 60.
    state._rageTimeValue = Minutes(schedule._forceStartTimer);
    state._battleTimeValue = Minutes(schedule._battleTimer);
    state._restTimeValue = Minutes(schedule._restTimer);
    state._rageMin = schedule._minSummonRage;
    return state;
}

bool HasClaim(const StoredBoss& boss, int userId) {
    return boss._claims.Any([&](const BossClaim& claim) { return claim._info._userId == userId; });
}

// The amount is checked before the state, so a bad one does not wake a boss in state None. Battle
// and Rest refuse rage.
void AddRage(StoredBoss& boss, BossFighter& fighter, int rage) {
    Require(rage > 0, "No such rage");
    if (boss._state == State::None) boss._state = State::Explore;
    Require(boss._state == State::Explore, "The boss is not gathering rage");
    fighter._rage += rage;
    boss._rage += rage;
    // The countdown is set only once. With a minimum of 100, rage of 60 and then 50 starts it at
    // 110, and 20 more does not put it off.
    if (boss._rageTimeDouble <= 0 && boss._rage >= ScheduleOf(boss)._minSummonRage)
        boss._rageTimeDouble = Milliseconds(Now());
}

const Handler kBossState("content/guild/GetGuildNewBossState/",
                         [](Account& account, const WWWParamInput&, GetGuildNewBossStateParamOutput& out) {
                             // An account without a guild gets an empty answer, before OwnBoss
                             // asks for its membership.
                             if (account.Part<GuildMembership>()._guildId <= 0) return;
                             const StoredBoss& boss = OwnBoss(account);
                             out._newBossSchedule = StateOf(boss);
                             out._isNewBossReward = HasClaim(boss, account.UserId());
                         });

/// The boss tab of the hub; the chat tab is the guild store's.
void AnswerBossTab(Account& account, GetGuildTabListParamOutput& out) {
    const GuildStore::Membership membership = GuildStore::MembershipOf(account);
    const StoredBoss& boss = BossOf(membership.guild._guildId, membership.guild._member);
    out._newBossSchedule = StateOf(boss);
    out._isNewBossReward = HasClaim(boss, account.UserId());
    // A member who has not taken part keeps the answer's default figures and is not added to the
    // fighters.
    if (const BossFighter* fighter = FindFighter(boss, account.UserId())) {
        out._newBossUser._schedule = boss._schedule;
        out._newBossUser._cycle = boss._cycle;
        out._newBossUser._rage = fighter->_rage;
        out._newBossUser._attack = fighter->_attack;
    }
    // Counts those who dealt damage to this level; members with rage alone are left out.
    out._newBossBattleMemCnt =
        static_cast<std::uint8_t>(boss._fighters.Where([](const BossFighter& f) { return f._attack > 0; }).Count());
    out._newBossMemCnt = static_cast<std::uint8_t>(membership.guild._member);
    const BossTries& tries = TriesOf(account);
    out._newBossAP = tries._ap;
    out._newBossAPTimeDouble = tries._apTimeDouble;
}

const Handler kStart("content/guild/StartGuildNewBossBattle/", [](Account& account, const WWWParamInput&,
                                                                  WWWParamOutput&) {
    const GuildStore::Membership membership = GuildStore::MembershipOf(account);
    StoredBoss& boss = BossOf(membership.guild._guildId, membership.guild._member);
    // Asked before the rank, so that any member who comes too late gets the state that says the
    // battle is on.
    Require(boss._state != State::Battle, "The battle has begun", WWWState::STATE_GUILD_BOSS_BATTLE_START_ALREADY);
    Require(GuildStore::IsOfficer(membership.position), "Not an officer");
    // The rage alone is not enough to test: during the rest it still holds the last battle's sum.
    Require(boss._state == State::Explore && boss._rage >= ScheduleOf(boss)._minSummonRage, "Too little rage");
    // The countdown's moment stays set, but Advance reads it only in Explore, and the end of the
    // rest clears it.
    StartBattle(boss, Now());
});

const Handler kRecord("content/guild/GetGuildNewBossRecord/",
                      [](Account& account, const WWWParamInput&, GetGuildNewBossRecordParamOutput& out) {
                          out._data = OwnBoss(account)._last;
                      });

const Handler kBattleRecord("content/guild/GetGuildNewBossBattleRecord/",
                            [](Account& account, const WWWParamInput&, GetGuildNewBossBattleRecordParamOutput& out) {
                                StoredBoss& boss = OwnBoss(account);
                                // The list reaches back to the last kill, which empties it; a
                                // member without an entry gets an empty list.
                                if (const BossFighter* fighter = FindFighter(boss, account.UserId()))
                                    out._list = fighter->_battles;
                            });

const Handler kRanking("content/rank/GetGuildNewBossRanking/", [](Account& account,
                                                                  const GetGuildNewBossRankingParamInput& in,
                                                                  GetGuildNewBossRankingParamOutput& out) {
    StoredBoss& boss = OwnBoss(account);
    Require(boss._state == State::Battle, "The boss is not in battle");
    // The cycle grows with each kill and each rest, so a client that still shows an earlier boss
    // is refused.
    Require(in.schedule == boss._schedule && in.cycle == boss._cycle, "Another boss");
    // The same filter and order as in LeaveClaims, so the places shown match the ranks a claim
    // will hold.
    List<BossFighter> fought = boss._fighters.Where([](const BossFighter& f) { return f._attack > 0; });
    fought.SortByDescending([](const BossFighter& f) { return f._attack; });
    for (int i = 0; i < fought.Count(); ++i) {
        auto& row = out._ranking.emplace_back();
        row._rank = i + 1;
        row._userId = fought[i]._userId;
        row._userName = fought[i]._userName;
        row._attack = fought[i]._attack;
        row._titleId = fought[i]._titleId;
    }
});

/// Pays what a block gives: each item of its pool whose damage is reached, as many times as the block draws.
void Pay(Account& account, const DesignGuildBossRewardData::PoolByItem& pool, std::int64_t attack, std::int64_t draws,
         List<GuildNewBossReward>& paid) {
    if (draws <= 0) return;
    for (const auto& [id, row] : pool) {
        // Every row that is reached pays, not just the highest. With rows at 100, 500 and 1000, an
        // attack of 600 is paid the first two.
        if (row->_attack > attack) continue;
        // A row with a count of 3 and 2 draws gives 6. The list for the answer gets the same
        // numbers.
        account.Give(row->_id, row->_count * draws);
        paid.emplace_back(row->_id, row->_count * draws);
    }
}

const Handler kReward("content/guild/GetGuildNewBossReward/", [](Account& account, const WWWParamInput&,
                                                                 GetGuildNewBossRewardParamOutput& out) {
    StoredBoss& boss = OwnBoss(account);
    // Claims are added at the end, so this finds the member's oldest. One is paid per request, and
    // others wait for the next.
    const int index =
        boss._claims.FindIndex([&](const BossClaim& claim) { return claim._info._userId == account.UserId(); });
    Require(index >= 0, "No reward waits");
    out._info = boss._claims[index]._info;
    // Taken out before anything is paid, so that the same claim cannot be paid twice.
    boss._claims.erase(boss._claims.begin() + index);
    // Uses the schedule noted in the claim, not the boss's present one.
    const auto schedule = Tables().GetGuildBossSchedule(out._info._schedule);
    const auto rewards = schedule ? Tables().GetGuildBossReward(schedule->_guildBossRewardId) : nullptr;
    // Without a reward row the claim is still used up, and the answer carries no items from these
    // blocks.
    if (rewards) {
        const GetGuildNewBossRewardPramOutPutData& info = out._info;
        Pay(account, rewards->_guildRewards, info._attack, 1, out._lvRewards);
        Pay(account, rewards->_battleBonuss, info._attack, 1, out._battleRewards);
        // This bonus goes only to members who gathered rage, and its rows still depend on the
        // damage dealt.
        if (info._rage > 0) Pay(account, rewards->_rageGainBonuss, info._attack, 1, out._rageRewards);
        // The test also keeps the index within the ranks that have rewards; a lower place gets the
        // other blocks only.
        if (info._rank >= 1 && info._rank <= DesignGuildBossRewardData::kLastRank)
            Pay(account, rewards->_rankRewards[info._rank], info._attack, 1, out._rankRewards);
    }
    out._medalReward = out._info._lv * 10;
    const BossTries& tries = TriesOf(account);
    out._newBossAP = tries._ap;
    out._newBossAPTimeDouble = tries._apTimeDouble;
    out._itemList = account.Changes();
});

const Handler kEventPoint("content/guild/GetGuildEventPoint/", [](Account& account,
                                                                  const GetGuildEventPointParamInput& in,
                                                                  GetGuildEventPointParamOutput& out) {
    const GuildStore::Membership membership = GuildStore::MembershipOf(account);
    Require(in._guildId == membership.guild._guildId, "Not that guild");
    const auto event = Tables().GetGuildBossEvent();
    const StoredBoss& boss = BossOf(membership.guild._guildId, membership.guild._member);
    // A kill copies the boss's schedule, which starts at 1, into the record, so a value below 1
    // means that no kill has been noted yet.
    if (!event || boss._last._schedule < 1) return;
    out._eventIdx = event->_idx;
    out._lastLevel = boss._last._lv;
    // Only the three best places are recorded, so this is at most 3. The test for damage leaves
    // out empty places and names with an attack of 0.
    out._battleMemberCount =
        static_cast<std::int16_t>((boss._last._rank1Atk > 0) + (boss._last._rank2Atk > 0) + (boss._last._rank3Atk > 0));
    // A last boss of level 4 with two such members gives 400 and 100, in total 500.
    out._levelPoint = out._lastLevel * 100;
    out._memberPoint = out._battleMemberCount * 50;
    out._totalPoint = out._levelPoint + out._memberPoint;
});

/// One battle against the boss as it stands: the request's level must be the boss's, and an attack is spent.
const Handler kNewBossMonster("content/battle/battleNewBossMonster/", [](Account& account,
                                                                         const BattleNewBossMonsterParamInput& in,
                                                                         BattleNewBossMonsterParamOutput& out) {
    const GuildStore::Membership membership = GuildStore::MembershipOf(account);
    StoredBoss& boss = BossOf(membership.guild._guildId, membership.guild._member);
    // Another member may have killed the boss since the client last looked. The state code sets
    // this case apart from the other refusals.
    Require(boss._state == State::Battle && in._schedule == boss._schedule && in._lv == boss._lv, "Another boss",
            WWWState::STATE_NEWBOSSMONSTER_UPDATE);
    BossTries& tries = TriesOf(account);
    Require(tries._ap >= 1, "No attacks left");
    // Compares the number before it is lowered. With a limit of 5, going from 5 to 4 starts the
    // growth now, while going from 4 to 3 leaves the running wait alone.
    if (tries._ap-- >= Tables().GameConfigInt("tryPointLimit")) tries._apTimeDouble = Milliseconds(Now());
    const auto& schedule = ScheduleOf(boss);
    Foe foe{schedule._bossId};
    // The battle gets the hit points that earlier attacks left, not the full number.
    foe.params = {boss._hp, schedule._bossId, boss._lv, 0};
    foe.type = BattleType::Battle_NewBossMonster;
    FightStage(account, in, out, foe);
    const auto& fighters = out._player2Obj->_battleObjectList;
    // An empty side counts as a dead boss, and hit points below zero count as zero.
    const std::int64_t left = fighters.empty() ? 0 : std::max<std::int64_t>(0, fighters[0]->_curHp);
    // Only hit points really taken count: with 300 left, a killing attack is worth 300 however
    // hard it struck. A boss that ends with more than it had gives 0, not a negative number.
    const std::int64_t dealt = std::max<std::int64_t>(0, boss._hp - left);

    // The battle keeps its own meter as it is fought.
    BattleDamageMeter meter = out._battleDamageMeter ? *out._battleDamageMeter : BattleDamageMeter();
    // A member who gathered no rage gets an entry here by fighting.
    BossFighter& fighter = FighterOf(boss, account);
    fighter._attack += dealt;
    GetGuildNewBossBattleRecordPramOutPutData& record = fighter._battles.emplace_back();
    record._userId = account.UserId();
    record._schedule = boss._schedule;
    record._cycle = boss._cycle;
    // The new record is already in the list, so the first battle since a kill is number 1.
    record._count = fighter._battles.Count();
    record._timeDouble = Milliseconds(Now());
    record._guildId = boss._guildId;
    record._boss = schedule._bossId;
    record._lv = boss._lv;
    record._attackPoint = ToInt32(Tables().GetGuildNewBossAttackPoint(boss._schedule, boss._lv, dealt));
    // Each tuple holds references to the record's numbered fields, so that the loop can fill them
    // by index.
    const std::array places{std::tie(record._char1, record._char1Atk, record._char1Dam, record._char1Heal),
                            std::tie(record._char2, record._char2Atk, record._char2Dam, record._char2Heal),
                            std::tie(record._char3, record._char3Atk, record._char3Dam, record._char3Heal),
                            std::tie(record._char4, record._char4Atk, record._char4Dam, record._char4Heal),
                            std::tie(record._char5, record._char5Atk, record._char5Dam, record._char5Heal)};
    for (int i = 0; i < std::min<int>(5, out._initPlayer1ObjectList.Count()); ++i) {
        const BattleObject& object = *out._initPlayer1ObjectList[i];
        const auto data = meter.GetData(true, i);
        // Copying the tuple copies its references, so the assignments below write into the record
        // itself.
        auto [id, atk, dam, heal] = places[i];
        // The sign tells the kinds apart: a character's design id stays positive, a monster's is
        // negated, so monster 120 is stored as -120. Zero means neither.
        id = object._characterData ? object._characterData->_designId
             : object._monsterData ? -object._monsterData->_designId
                                   : 0;
        if (data) atk = data->_attack, dam = data->_damage, heal = data->_heal;
    }
    // The same meter, read for the first place on the boss's side.
    if (const auto boss2 = meter.GetData(false, 0)) {
        record._bossAtk = boss2->_attack;
        record._bossDam = boss2->_damage;
        record._bossHeal = boss2->_heal;
    }

    boss._hp = left;
    // Set before a kill raises the level, so the answer names the boss that was fought, with 0 hit
    // points when it died.
    out._lv = boss._lv;
    out._hp = left;
    if (left == 0) {
        // The order matters: the record and the claims read the level, the cycle and the attacks,
        // which the lines after them change. The state and the start of the battle stay, so the
        // next level is fought in the time that remains.
        RecordKill(boss);
        LeaveClaims(boss, membership.guild._member);
        ++boss._lv;
        ++boss._cycle;
        // Comes after the level is raised, as FullHp reads it.
        boss._hp = FullHp(boss);
        // Damage starts from zero for the next level, so its claims and ranks count only its own
        // fights. This also destroys the battle record filled above, so its reference must not be
        // used from here on.
        for (BossFighter& each : boss._fighters) each._attack = 0, each._battles.clear();
    }
    out._newBossAP = tries._ap;
    out._newBossAPTimeDouble = tries._apTimeDouble;
    Settle(account, out);
});

/// `guild-rage RAGE [USER]`: the account that connected last, or that member of its guild, gathers rage for the
/// guild's boss.
const StandInCommand kRage("guild-rage", [](const StandInCommand::Words& words) {
    Account& account = Accounts::Instance().Latest();
    StoredBoss& boss = OwnBoss(account);
    if (words.Count() < 2) {
        AddRage(boss, FighterOf(boss, account), ParseInt(words[0]));
    } else {
        const int userId = ParseInt(words[1]);
        // The name comes from the guild's member list, as only a user id is given here.
        AddRage(boss, FighterOf(boss, userId, GuildStore::MemberName(boss._guildId, userId)), ParseInt(words[0]));
    }
    return std::string();
});

/// `guild-boss-hp HP`: the boss of the last account's guild has so many hit points left (at least 1).
const StandInCommand kBossHp("guild-boss-hp", [](const StandInCommand::Words& words) {
    StoredBoss& boss = OwnBoss(Accounts::Instance().Latest());
    Require(boss._state == State::Battle, "The boss is not in battle");
    // The least is 1, because only a battle runs the steps of a kill; at 0 the boss would stand
    // dead without claims or a next level.
    boss._hp = std::clamp<std::int64_t>(ParseLong(words[0]), 1, FullHp(boss));
    return std::string();
});

}  // namespace guild_boss
}  // namespace

namespace GuildBossStore {

// The code above is in an unnamed namespace, so this function is how other files reach the boss
// tab.
void AnswerTab(Account& account, GetGuildTabListParamOutput& out) { guild_boss::AnswerBossTab(account, out); }

}  // namespace GuildBossStore
