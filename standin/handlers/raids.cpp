// The raid of the whole site: a boss that is sought, appears, is fought by the guilds' siege weapons and falls or
// flees; each guild builds its three weapons from members' monsters and materials and fires them to open battle
// rounds. Guild, position, points and counts are the stand-in's own, whatever a request says.
#include "design/core/items/design_item.h"
#include "design/core/monsters/design_monster.h"
#include "design/feature/guild/design_raid.h"
#include "design/feature/guild/design_raid_reward.h"
#include "design/table_manager.h"
#include "foundation/util.h"
#include "model/monster.h"
#include "protocol/battle/world_battle_records.h"
#include "protocol/guild/guild_records.h"
#include "protocol/raid/raid_records.h"
#include "standin/accounts.h"
#include "standin/handler.h"
#include "standin/handlers/battle_parts.h"
#include "standin/handlers/dungeon_parts.h"
#include "standin/handlers/social_parts.h"
#include "state/currency.h"

namespace {
namespace raids {

using Boss = RaidSchedule::eBossState;
using GuildState = RaidGuild::eGuildState;

// Weapons are numbered from 1 to this count, and the loops below use the number directly as
// _raidSubGroupId and as the key into the raid design table. Raising it needs a design row for the
// new number, because WeaponOf reads one for each weapon it builds.
constexpr int kSubGroups = 3;
constexpr std::uint8_t kStartRaidSubGroupLine = 9;
// Full hit points for a new raid. The seeded earlier raid keeps a quarter of them, 12,500,000.
constexpr std::int64_t kBossHp = 50'000'000;
constexpr std::int64_t kSpawnPoints = 1000;

/// A guild that is not played here, with its battle points in the current raid.
struct RivalGuild : Record {
    int _guildId = 0;
    std::string _guildName;
    std::int64_t _battlePoint = 0;
    RECORD(Record, _guildId, _guildName, _battlePoint)
};

// Raid state shared by all accounts, kept as a part of the site and not of one account. Weapons
// and parts of ended raids stay in their lists, so a lookup has to match the raid's idx as well as
// the guild or user. Adding to a list may move its elements, so a reference into one must not be
// held across a call that can add to the same list.
struct SiteRaids : Record {
    bool _isSeeded = false;
    RaidSchedule _current;
    RaidSchedule _previous;
    List<RaidGuild> _weapons;
    List<RaidUser> _parts;
    List<RaidUserReward> _rewards;
    List<RivalGuild> _rivals;
    RECORD(Record, _isSeeded, _current, _previous, _weapons, _parts, _rewards, _rivals)
};

DateTime Now() { return Util::GetCurrentTime(); }
std::string Text(DateTime time) { return time.ToString(); }

// The raid starts in the past, so automatic construct points already have an hour of growth when
// it is made. The year 2000 stands for "not killed yet" and still parses as a time. The spawn
// gauge opens at 1000 * 3 / 5 = 600 of 1000.
RaidSchedule NewSchedule(int idx) {
    RaidSchedule schedule;
    schedule._idx = idx;
    schedule._groupId = 1;
    schedule._subGroupCount = kSubGroups;
    schedule._bossState = Boss::Explore;
    schedule._strStartTime = Text(Now().AddHours(-1));
    schedule._strEndTime = Text(Now().AddDays(2));
    schedule._strKilledTime = "2000-01-01 00:00:00";
    schedule._strForcedSpawnTime = Text(Now().AddHours(12));
    schedule._curSpawnPoint = kSpawnPoints * 3 / 5;
    schedule._maxSpawnPoint = kSpawnPoints;
    schedule._curHp = schedule._maxHp = kBossHp;
    schedule._configBossCondition = 180;
    return schedule;
}

// The way to the shared raid state for the code below. It fills that state on first use, so
// nothing should fetch the part directly.
SiteRaids& Site() {
    SiteRaids& site = Accounts::Instance().Site().Part<SiteRaids>();
    // The exchange sets the flag and yields its old value, so the seeding below runs once and
    // later calls return here.
    if (std::exchange(site._isSeeded, true)) return site;
    // The raid before fled a day ago; this one is still being sought.
    site._previous = NewSchedule(1);
    site._previous._bossState = Boss::Fled;
    site._previous._strStartTime = Text(Now().AddDays(-4));
    site._previous._strEndTime = Text(Now().AddDays(-1));
    site._previous._curHp = kBossHp / 4;
    site._current = NewSchedule(2);
    // Rivals have fixed points and no weapons. Ranking adds them beside the played guilds, so a
    // new guild has others to be placed against.
    for (const auto& [id, name, points] :
         {std::tuple{78, "Silver Hand", 42000}, {79, "Ashen Crown", 150000}, {81, "Grey Company", 9000}}) {
        RivalGuild& rival = site._rivals.emplace_back();
        rival._guildId = id;
        rival._guildName = name;
        rival._battlePoint = points;
    }
    return site;
}

// The reference outlives the local handle, so it relies on the design table keeping its rows. A
// missing row is refused here, which lets callers use the result without a check.
const DesignRaidData& RowOf(int subGroupId) {
    const auto row = Tables().GetDesignRaid(subGroupId);
    Require(static_cast<bool>(row), "No such siege weapon");
    return *row;
}

// Looks in the current raid only. Once a raid ends its weapons no longer match, so each guild
// starts the next one with new weapons. Null means that none has been built yet.
RaidGuild* FindWeapon(int guildId, int subGroupId) {
    SiteRaids& site = Site();
    for (RaidGuild& weapon : site._weapons) {
        if (weapon._guildId == guildId && weapon._raidScheduleIdx == site._current._idx &&
            weapon._raidSubGroupId == subGroupId)
            return &weapon;
    }
    return nullptr;
}

/// The guild's weapon of the current raid. All three are built the first time one is asked for, so that a weapon
/// held while its neighbours are looked at stays where it is.
RaidGuild& WeaponOf(const GetGuildPramOutPutData& guild, int subGroupId) {
    Require(subGroupId >= 1 && subGroupId <= kSubGroups, "No such siege weapon");
    // The usual path. Building happens once for a guild and raid, so later calls add nothing and
    // leave held references valid.
    if (RaidGuild* weapon = FindWeapon(guild._guildId, subGroupId)) return *weapon;
    SiteRaids& site = Site();
    for (int each = 1; each <= kSubGroups; ++each) {
        const DesignRaidData& row = RowOf(each);
        RaidGuild& weapon = site._weapons.emplace_back();
        weapon._guildId = guild._guildId;
        weapon._guildName = guild._guildName;
        weapon._raidScheduleIdx = site._current._idx;
        weapon._raidGroupId = site._current._groupId;
        weapon._raidSubGroupId = each;
        weapon._guildState = GuildState::Construct;
        weapon._strCompletedConstructTime = "2000-01-01 00:00:00";
        weapon._strBattleRoundTime = "2000-01-01 00:00:00";
        weapon._maxConstructPoint = row._constructPoint;
        weapon._maxBattleCount = row._battleCount;
    }
    // Searched again because the references taken in the loop may have been left behind when the
    // list grew.
    return *FindWeapon(guild._guildId, subGroupId);
}

// A member's record for one weapon in one raid, made on first request. Points, battle count and
// cool-down are therefore separate for each of the three weapons. Making a record can move the
// others, so a part held by a caller stays good only while no new one is added.
RaidUser& PartOf(Account& account, const RaidGuild& weapon) {
    for (RaidUser& part : Site()._parts) {
        if (part._userId == account.UserId() && part._raidScheduleIdx == weapon._raidScheduleIdx &&
            part._raidSubGroupId == weapon._raidSubGroupId)
            return part;
    }
    RaidUser& part = Site()._parts.emplace_back();
    part._userId = account.UserId();
    part._userName = account._profile._userName;
    part._raidScheduleIdx = weapon._raidScheduleIdx;
    part._raidGroupId = weapon._raidGroupId;
    part._raidSubGroupId = weapon._raidSubGroupId;
    // A time long past, so the cool-down check lets a member's first contribution through.
    part._strLastConstructTime = "2000-01-01 00:00:00";
    return part;
}

// Stored points plus those that grow with time. Growth is worked out on reading and not written
// back: with 500 stored, 100 seconds elapsed and an increase of 2 a second, the answer is 700. The
// result may pass the weapon's maximum, so callers compare against it rather than expect equality.
std::int64_t CurrentPoints(const RaidGuild& weapon, const RaidSchedule& schedule) {
    // Growth counts from the later of the raid's start and the last firing. A weapon that was
    // never fired has a year 2000 time here, so the raid's start wins.
    const DateTime start = std::max(schedule._startTime(), weapon._completedConstructTime());
    const std::int64_t grown = ToInt64((Now() - start).TotalSeconds() * RowOf(weapon._raidSubGroupId)._autoIncrease);
    return weapon._curConstructPoint + std::max<std::int64_t>(0, grown);
}

// A round ends by the clock alone. The state stays at Battle afterwards, so testing the state
// without the time would keep a weapon in its round until the raid is over.
bool IsFighting(const RaidGuild& weapon) {
    return weapon._guildState == GuildState::Battle && weapon._battleRoundTime() > Now();
}

/// The boss must be up and the request about the raid that runs.
void RequireBattle(int raidScheduleIdx) {
    const RaidSchedule& current = Site()._current;
    Require(raidScheduleIdx == current._idx, "Another raid", WWWState::STATE_RAID_NOT_SYNC);
    Require(current._bossState == Boss::Battle, "The boss is not up", WWWState::STATE_RAID_NOT_SYNC);
    Require(current._curHp > 0 && current._killedGuildId < 1, "The boss has fallen",
            WWWState::STATE_RAID_BATTLE_ALREADY_DAEAD);
    // Passing the end time does not change the stored state, so a boss still marked as in battle
    // must be checked against the clock too.
    Require(current._endTime() > Now(), "The boss has fled", WWWState::STATE_RAID_BATTLE_ALREADY_FLED);
}

// Sums the guild's weapons of that raid, so 300, 0 and 200 give 500. A guild without weapons there
// has 0.
std::int64_t GuildBattlePoints(int guildId, int raidScheduleIdx) {
    std::int64_t points = 0;
    for (const RaidGuild& weapon : Site()._weapons)
        if (weapon._guildId == guildId && weapon._raidScheduleIdx == raidScheduleIdx)
            points += weapon._accumBattlePoint;
    return points;
}

// Builds the table anew from the weapons and the rivals at each call, so it reflects points as
// they are now. With 50,000 points in the current raid a guild comes second, behind 150,000 and
// ahead of 42,000 and 9,000.
List<GetRaidBossRankingParamOutputData> Ranking(int raidScheduleIdx) {
    List<GetRaidBossRankingParamOutputData> rows;
    // Keyed by guild id so that a guild's three weapons give one row. Weapons are built as soon as
    // a member looks at them, so a guild can be listed with 0 points before it has fought.
    OrderedMap<int, std::string> guilds;
    for (const RaidGuild& weapon : Site()._weapons)
        if (weapon._raidScheduleIdx == raidScheduleIdx) guilds.Set(weapon._guildId, weapon._guildName);
    for (const auto& [id, name] : guilds) {
        auto& row = rows.emplace_back();
        row._guildId = id;
        row._guildName = name;
        row._battlePoint = GuildBattlePoints(id, raidScheduleIdx);
    }
    for (const RivalGuild& rival : Site()._rivals) {
        auto& row = rows.emplace_back();
        row._guildId = rival._guildId;
        row._guildName = rival._guildName;
        // Rivals keep one figure, which counts in full for the current raid and by half for
        // another, so 42,000 becomes 21,000 in the raid before.
        row._battlePoint = raidScheduleIdx == Site()._current._idx ? rival._battlePoint : rival._battlePoint / 2;
    }
    rows.SortByDescending([](const auto& row) { return row._battlePoint; });
    // Ranks follow the sorted positions, so guilds with equal points still get different ranks.
    for (int i = 0; i < rows.Count(); ++i) rows[i]._rank = i + 1;
    return rows;
}

// A guild that had no weapon in that raid gets a default row and no error.
GetRaidBossRankingParamOutputData RankOf(int guildId, int raidScheduleIdx) {
    for (const auto& row : Ranking(raidScheduleIdx))
        if (row._guildId == guildId) return row;
    return {};
}

const Handler kSchedule("content/Raid/GetRaidSchedule/", [](Account& account, const GetRaidScheduleParamInput& in,
                                                            GetRaidScheduleParamOutput& out) {
    SiteRaids& site = Site();
    out._data = site._current;
    out._prevData = site._previous;
    for (const RaidUserReward& reward : site._rewards)
        if (reward._userId == account.UserId() && reward._raidScheduleIdx == site._previous._idx)
            out._prevRewardData = reward;
    // A player without a guild still gets both raids and any reward record. The return comes
    // before the weapons, which need a guild.
    if (account.Part<GuildMembership>()._guildId <= 0) return;
    const GuildStore::Membership membership = GuildStore::MembershipOf(account);
    // For the guild's first look at this raid, this call is what builds its weapons.
    for (int subGroup = 1; subGroup <= kSubGroups; ++subGroup) out._guildList.Add(WeaponOf(membership.guild, subGroup));
    // Lists only parts that exist already. Unlike GetRaidGuild and GetRaidUser, this answer makes
    // none.
    for (const RaidUser& part : site._parts)
        if (part._userId == account.UserId() && part._raidScheduleIdx == site._current._idx) out._userList.Add(part);
});

/// A member gives up a free monster and held materials of the weapon's kind; the points are the stand-in's own sum.
const Handler kConsume("content/Raid/consumeConstruct/", [](Account& account, const ConsumeConstructParamInput& in,
                                                            ConsumeConstructParamOuput& out) {
    const auto answerRecords = [&](const RaidGuild* weapon) {
        out._raidSchedule = Site()._current;
        if (weapon) out._raidGuild = *weapon, out._raidUser = PartOf(account, *weapon);
    };
    const GuildStore::Membership membership = GuildStore::MembershipOf(account);
    RaidGuild& weapon = WeaponOf(membership.guild, in._raidSubGroupId);
    // Filled before the checks, so the answer already holds the raid, weapon and part when one of
    // them refuses. This also makes the member's part if it is new, so the reference taken further
    // down does not move when the records are filled again.
    answerRecords(&weapon);
    RequireBattle(in._raidScheduleIdx);
    Require(!IsFighting(weapon), "The weapon has been fired", WWWState::STATE_RAID_CONSTRUCT_ALREADY_COMPETED);
    // Compared with the grown points, so a weapon can fill up by time alone and then takes no more
    // materials until it has been fired.
    Require(CurrentPoints(weapon, Site()._current) < weapon._maxConstructPoint, "The weapon is complete",
            WWWState::STATE_RAID_CONSTRUCT_ALREADY_FULL_POINT);
    const DesignRaidData& row = RowOf(weapon._raidSubGroupId);
    RaidUser& part = PartOf(account, weapon);
    // The time belongs to this weapon's part, so contributing to one weapon does not hold back the
    // member's next contribution to another.
    Require(part._lastConstructTime().AddSeconds(row._constructCoolTime) <= Now(), "Still cooling down",
            WWWState::STATE_RAID_CONSTRUCT_INVALID_USER_CONSTRUCT_DATA);

    const Account::Beast& beast = account.GetMonster(in._monsterIdx);
    Require(!beast._isLock, "The monster is locked", WWWState::STATE_RAID_CONSTRUCT_INVALID_CONSUME);
    // A monster placed in any of the three slots of an owned dungeon cannot be given up, or the
    // slot would point to a monster that is gone.
    for (const auto& dungeon : account.Part<OwnedDungeons>()._list)
        Require(dungeon._monSlot1 != in._monsterIdx && dungeon._monSlot2 != in._monsterIdx &&
                    dungeon._monSlot3 != in._monsterIdx,
                "The monster guards a dungeon", WWWState::STATE_RAID_CONSTRUCT_INVALID_CONSUME);
    const auto monster = beast.ToMonster();
    // Worked out while the monster is still in the roster. The beast reference must not be used
    // after the removal below.
    const std::int64_t strength =
        monster->getHp(false, false) + monster->getAttack(false, false) + monster->getDefense(false, false);

    std::int64_t givePoints = 0;
    int entries = 0;
    // Counts claimed so far for each held item, across all groups. With 3 held, two entries of 2
    // fail at the second, since 2 + 2 is more than 3. Checking each entry by itself would let both
    // through.
    OrderedMap<std::int64_t, std::int64_t> taken;
    for (const RaidGuild::ConsumeData& group : in._SellDataList) {
        Require(group._listData.Count() <= 16, "A group holds at most 16",
                WWWState::STATE_RAID_CONSTRUCT_INVALID_CONSUME_ITEM_MAX_COUNT);
        for (const Shared<Item>& sent : group._listData) {
            const auto held = account.GetItem(sent->_idx);
            Require(sent->_count >= 1 && taken.Get(held->_idx) + sent->_count <= held->_count, "Not held",
                    WWWState::STATE_RAID_CONSTRUCT_INVALID_CONSUME);
            const auto design = Tables().GetDesignItem(held->_designId);
            Require(design && design->_type == 1 && design->_detailType == row._needType, "Not of the needed kind",
                    WWWState::STATE_RAID_CONSTRUCT_INVALID_CONSUME_ITEM_DETAIL_TYPE);
            taken.Set(held->_idx, taken.Get(held->_idx) + sent->_count);
            const int grade = design->_grade;
            // Grades start at 1 and the list at 0, so grade 3 reads the third value. A grade
            // outside the list adds nothing.
            givePoints += grade >= 1 && grade <= row._givePointList.Count() ? row._givePointList[grade - 1] : 0;
            ++entries;
        }
    }
    // This limit covers the entries of all groups together, while the 16 above applies to a single
    // group.
    Require(entries >= 1 && entries <= TableManager::GameConfigInt("raidConstructMaxItem"), "Too many materials",
            WWWState::STATE_RAID_CONSTRUCT_INVALID_CONSUME_ITEM_MAX_COUNT);
    // Strength in units of 10,000 scales the materials' points, and the result is rounded up. A
    // strength of 25,000 with 3 points gives 2.5 * 3 = 7.5, so 8.
    const auto points = ToInt64(std::ceil(static_cast<double>(strength) / 10000.0 * static_cast<double>(givePoints)));
    // The sender's figure is only compared and the computed one is what gets stored. A sum of 0 is
    // refused, so a monster is not spent for nothing.
    Require(points >= 1 && points == in._addConstructPoint, "Not the points that the materials give",
            WWWState::STATE_RAID_CONSTRUCT_INVALID_CALC_CONSTRUCT_POINT);

    // Taking starts only after the checks above have passed, so a request they refuse costs
    // neither materials nor the monster.
    for (const auto& [idx, count] : taken) account.TakeItem(idx, count);
    account._monsters.RemoveIf([&](const auto& each) { return each._idx == in._monsterIdx; });
    // Only the contribution is stored. CurrentPoints adds the growth when it reads, so storing the
    // grown total here would count that growth twice.
    weapon._curConstructPoint += points;
    part._accumConstructPoint += points;
    part._strLastConstructTime = Text(Now());
    // The three reward lists run in parallel, and the shortest one sets how many tiers are usable.
    const int tiers = std::min(row._constructRewardPointList.Count(), row._constructRewardTypeList.Count());
    for (int i = 0; i < tiers && i < row._constructRewardValueList.Count(); ++i)
        if (points >= row._constructRewardPointList[i])
            account.Give(row._constructRewardTypeList[i], row._constructRewardValueList[i]);
    // Filled a second time because the weapon's points and the member's part have changed since
    // the first.
    answerRecords(&weapon);
    out._addConstructPoint = points;
    out._gold = account.Count(CurrencyId::kGold);
    out._cash = ToInt32(account._profile._cash);
    out._eventCash = ToInt32(account._profile._eventCash);
    out._listData = account.Changes();
});

/// An officer fires a complete weapon while none of the guild's other weapons is in a round.
const Handler kComplete("content/Raid/completeConstruct/", [](Account& account, const CompleteConstructParamInput& in,
                                                              CompleteConstructParamOutput& out) {
    const GuildStore::Membership membership = GuildStore::MembershipOf(account);
    RaidGuild& weapon = WeaponOf(membership.guild, in._raidSubGroupId);
    out._raidSchedule = Site()._current;
    out._raidGuild = weapon;
    RequireBattle(in._raidScheduleIdx);
    Require(GuildStore::IsOfficer(membership.position), "Not an officer",
            WWWState::STATE_RAID_COMPLETE_CONSTRUCT_NOT_PERMISSION);
    // A design with no construct points gives a maximum of 0, which any total would reach. The
    // first test keeps such a weapon from being fired.
    Require(weapon._maxConstructPoint >= 1 && CurrentPoints(weapon, Site()._current) >= weapon._maxConstructPoint,
            "The weapon is not complete", WWWState::STATE_RAID_CONSTRUCT_INVALID_CONSUME);
    // Includes the weapon being fired, so it cannot be fired again during its own round. Its
    // reference stays valid, since all three weapons exist by now and these calls add none.
    for (int subGroup = 1; subGroup <= kSubGroups; ++subGroup)
        Require(!IsFighting(WeaponOf(membership.guild, subGroup)), "A weapon is in battle",
                WWWState::STATE_RAID_CONSTRUCT_ALREADY_COMPETED);
    weapon._guildState = GuildState::Battle;
    // Members' parts are not touched here. The battle handler sees the new round number and resets
    // each member's count at their next battle.
    ++weapon._battleRound;
    // The stored points and the completed time must be reset together. Clearing the points alone
    // would leave the growth since the earlier start, and the weapon could be full again at once.
    weapon._curConstructPoint = 0;
    weapon._strCompletedConstructTime = Text(Now());
    weapon._strBattleRoundTime = Text(Now().AddMinutes(RowOf(weapon._raidSubGroupId)._battleTime));
    GuildStore::Announce(membership.guild._guildId, kStartRaidSubGroupLine, account.UserId(),
                         account._profile._userName, ToString(weapon._raidSubGroupId));
    out._raidGuild = weapon;
});

/// A battle of the sender's own weapon's round against the boss as the raid holds it.
const Handler kRaidBoss("content/battle/battleRaidBoss/", [](Account& account, const BattleRaidBossParamInput& in,
                                                             BattleRaidBossParamOutput& out) {
    const GuildStore::Membership membership = GuildStore::MembershipOf(account);
    RaidGuild& weapon = WeaponOf(membership.guild, in._raidSubGroupId);
    RequireBattle(in._raidScheduleIdx);
    Require(IsFighting(weapon), "The weapon is not in a round", WWWState::STATE_RAID_NOT_SYNC);
    RaidUser& part = PartOf(account, weapon);
    // Resets the count lazily: a part that last fought in round 1 starts again from 0 when the
    // weapon is in round 2. Battles used within one round keep adding up.
    if (part._battleRound != weapon._battleRound) part._battleRound = weapon._battleRound, part._battleCount = 0;
    Require(part._battleCount < weapon._maxBattleCount, "No battles left");
    RaidSchedule& schedule = Site()._current;
    const DesignRaidData& row = RowOf(weapon._raidSubGroupId);
    Foe foe{row._battleMonster};
    // The foe enters with the raid's remaining hit points, so damage done by all guilds carries
    // over from battle to battle.
    foe.params = {schedule._curHp, schedule._maxHp};
    FightStage(account, in, out, foe);
    const auto& fighters = out._player2Obj->_battleObjectList;
    // The boss is the first fighter on the second side, as the fight left it. No fighters there,
    // or hit points below zero, count as 0 and so as a fallen boss.
    const std::int64_t left = fighters.empty() ? 0 : std::max<std::int64_t>(0, fighters[0]->_curHp);
    out._IsLastAttack = left == 0;
    // Must run before the new hit points are stored, since the damage is the difference:
    // 50,000,000 before and 49,200,000 after make 800,000.
    out._getBattlePoint = row.GetBattlePoint(schedule._curHp - left, out._IsLastAttack);
    schedule._curHp = left;
    // The guild whose battle brings the boss to 0 is recorded as its killer. The Dead state turns
    // away later battles and tells raid-end to keep this result.
    if (left == 0) {
        schedule._killedGuildId = membership.guild._guildId;
        schedule._killedGuildName = membership.guild._guildName;
        schedule._strKilledTime = Text(Now());
        schedule._bossState = Boss::Dead;
    }
    ++part._battleCount;
    part._accumBattlePoint += out._getBattlePoint;
    weapon._accumBattlePoint += out._getBattlePoint;
    out._raidSchedule = schedule;
    out._raidGuild = weapon;
    out._raidUser = part;
    // Read after the points are added, so the rank already includes this battle.
    out._guildRank = RankOf(membership.guild._guildId, schedule._idx);
    Settle(account, out);
});

// Pays the reward of the raid before, once. The record is made by raid-end, so an account without
// one is refused, and a record not collected before the following raid ends can no longer be
// claimed.
const Handler kUserReward("content/Raid/GetRaidUserReward/", [](Account& account, const GetRaidUserRewardParamInput& in,
                                                                GetRaidUserRewardParamOutput& out) {
    SiteRaids& site = Site();
    Require(in._raidScheduleIdx == site._previous._idx, "Not the raid before");
    Require(site._previous._isRankProcess(), "The ranking is not settled");
    RaidUserReward* reward = nullptr;
    for (RaidUserReward& each : site._rewards)
        if (each._userId == account.UserId() && each._raidScheduleIdx == in._raidScheduleIdx) reward = &each;
    Require(reward != nullptr && !reward->_isProcess, "No reward waits");
    // Marked before the rewards are given and the record is copied, so the answer shows it as
    // collected and a second request finds nothing waiting.
    reward->_isProcess = true;
    out._data = *reward;
    out._isKilled = site._previous._killedGuildId >= 1;
    // Uses the guild noted when the raid ended, so changing guild afterwards does not alter the
    // rank or the reward.
    out._guildRank = RankOf(reward->_guildId, in._raidScheduleIdx);
    // The reward rows depend on whether the boss was killed, by whichever guild, and on the
    // guild's rank. Each row returned is paid, up to the shorter of its two lists.
    for (const auto& row : Tables().GetDesignRaidReward(out._isKilled, out._guildRank._rank)) {
        for (int i = 0; i < std::min(row->_rewardTypeList.Count(), row->_rewardValueList.Count()); ++i)
            account.Give(row->_rewardTypeList[i], row->_rewardValueList[i]);
    }
});

// Open to players without a guild. Only the current raid and the one before it can be asked for.
const Handler kRanking("content/rank/getRaidBossRanking/", [](Account&, const GetRaidBossRankingParamInput& in,
                                                              GetRaidBossRankingParamOutput& out) {
    Require(in._raidScheduleIdx == Site()._current._idx || in._raidScheduleIdx == Site()._previous._idx,
            "No such raid");
    out._ranking = Ranking(in._raidScheduleIdx);
});

/// The members of the sender's own guild by their points, whatever guild is named.
const Handler kGuildRanking("content/rank/getRaidBossGuildRanking/", [](Account& account,
                                                                        const GetRaidBossGuildRankingParamInput& in,
                                                                        GetRaidBossGuildRankingParamOutput& out) {
    using Kind = GetRaidBossGuildRankingParamOutputData::eType;
    RequireKind(in._rankType, {Kind::battlePoint, Kind::constructPoint});
    const GuildStore::Membership membership = GuildStore::MembershipOf(account);
    const bool isBattle = in._rankType == Kind::battlePoint;
    // One row for each user, since a user may have a part for each weapon. Battle points of 300
    // and 200 on two weapons become a row of 500.
    OrderedMap<int, GetRaidBossGuildRankingParamOutputData> byMember;
    for (const RaidUser& part : Site()._parts) {
        const bool isOurs = Site()._weapons.Any([&](const RaidGuild& weapon) {
            return weapon._guildId == membership.guild._guildId && weapon._raidScheduleIdx == part._raidScheduleIdx &&
                   weapon._raidSubGroupId == part._raidSubGroupId;
        });
        if (!isOurs || part._raidScheduleIdx != in._raidScheduleIdx) continue;
        auto& row = byMember.GetOrAdd(part._userId);
        row._guildId = membership.guild._guildId;
        row._userId = part._userId;
        row._userName = part._userName;
        row._point += isBattle ? part._accumBattlePoint : part._accumConstructPoint;
    }
    out._ranking = byMember.Values();
    out._ranking.SortByDescending([](const auto& row) { return row._point; });
    for (int i = 0; i < out._ranking.Count(); ++i) out._ranking[i]._rank = i + 1;
});

// Reading can also create records: the guild's weapons and the sender's part are made here if they
// are new. The user list holds the sender's part alone.
const Handler kGuild("content/Raid/GetRaidGuild/",
                     [](Account& account, const GetRaidGuildParamInput& in, GetRaidGuildParamOutput& out) {
                         const GuildStore::Membership membership = GuildStore::MembershipOf(account);
                         Require(in._raidScheduleIdx == Site()._current._idx, "Another raid");
                         const RaidGuild& weapon = WeaponOf(membership.guild, in._raidSubGroupId);
                         out._guildList.Add(weapon);
                         out._userList.Add(PartOf(account, weapon));
                     });

// Goes through WeaponOf first because a part takes its raid and weapon numbers from the weapon.
const Handler kUser("content/Raid/GetRaidUser/",
                    [](Account& account, const GetRaidUserParamInput& in, GetRaidUserParamOutput& out) {
                        const GuildStore::Membership membership = GuildStore::MembershipOf(account);
                        Require(in._raidScheduleIdx == Site()._current._idx, "Another raid");
                        out._data = PartOf(account, WeaponOf(membership.guild, in._raidSubGroupId));
                    });

/// `raid-spawn`: the raid's boss appears.
const StandInCommand kSpawn("raid-spawn", [](const StandInCommand::Words&) {
    RaidSchedule& current = Site()._current;
    Require(current._bossState == Boss::Explore, "The boss is up already");
    // Battle is set by this command alone, so a raid stays in Explore until it is run, whatever
    // its forced spawn time says. The end time is unchanged, so the boss has what is left of the
    // two days.
    current._bossState = Boss::Battle;
    current._curSpawnPoint = current._maxSpawnPoint;
    return std::string();
});

/// `raid-end killed|fled`: the raid ends, and the next one is sought; the last account's guild placed in it, and
/// may collect its reward five minutes later. A boss that fell in battle ends killed, by the guild that felled it.
const StandInCommand kEnd("raid-end", [](const StandInCommand::Words& words) {
    SiteRaids& site = Site();
    const bool isFallen = site._current._bossState == Boss::Dead;
    // A boss that fell in battle counts as killed even when the word given is "fled". Without a
    // word, a boss that has not fallen flees.
    const bool isKilled = isFallen || (!words.empty() && words[0] == "killed");
    RaidSchedule ended = site._current;
    ended._bossState = isKilled ? Boss::Dead : Boss::Fled;
    // A kill by command is credited to one of the seeded rivals, with the same id and name as in
    // Site. A real kill skips this block and keeps the guild and time recorded in the battle.
    if (isKilled && !isFallen) {
        ended._curHp = 0;
        ended._killedGuildId = 79;
        ended._killedGuildName = "Ashen Crown";
        ended._strKilledTime = Text(Now());
    } else if (!isKilled) {
        ended._strEndTime = Text(Now());
    }
    Account& account = Accounts::Instance().Latest();
    // Only the latest account gets a reward record, and only if it is in a guild. Other members
    // have nothing to collect from this raid.
    if (const int guildId = account.Part<GuildMembership>()._guildId; guildId > 0) {
        RaidUserReward& reward = site._rewards.emplace_back();
        reward._userId = account.UserId();
        reward._raidScheduleIdx = ended._idx;
        reward._guildId = guildId;
    }
    site._previous = ended;
    // The next number is what separates the raids: weapons and parts of the ended one stop
    // matching, and guilds build new ones when they next look.
    site._current = NewSchedule(ended._idx + 1);
    return std::string();
});

/// `raid-boss-hp HP`: the raid's boss in battle has so many hit points left (at least 1).
const StandInCommand kBossHpCommand("raid-boss-hp", [](const StandInCommand::Words& words) {
    RaidSchedule& current = Site()._current;
    Require(current._bossState == Boss::Battle, "The boss is not up");
    // The floor of 1 leaves the kill to a battle, which also records the guild, the time and the
    // Dead state. At 0 the boss would be marked as up with no hit points left.
    current._curHp = std::clamp<std::int64_t>(ParseLong(words[0]), 1, current._maxHp);
    return std::string();
});

/// `raid-points SUBGROUP POINTS`: the last account's guild's weapon gains so many construct points.
const StandInCommand kPoints("raid-points", [](const StandInCommand::Words& words) {
    const GuildStore::Membership membership = GuildStore::MembershipOf(Accounts::Instance().Latest());
    RaidGuild& weapon = WeaponOf(membership.guild, ParseInt(words[0]));
    // Added without a limit, so the total may pass the maximum. Firing only asks for at least the
    // maximum.
    weapon._curConstructPoint += ParseLong(words[1]);
    return std::string();
});

}  // namespace raids
}  // namespace
