/*
 * Plays the battles that the client requests and applies their results to the account: honour and
 * industry points, areas taken, monsters caught, dungeons won, intimacy lost. The stage handlers
 * check what the area holds, then go through FightStage, which turns a Foe into an opposing party,
 * and FightOpponent, which builds the player's party, runs the battle and updates the profile.
 * Handlers then change the area according to the returned result and settle the answer.
 * BattleStyle and MissedCatch are parts stored on the account: console commands set them, and
 * later fights read them.
 */
#include "battle/engine/setup/rebuild_battle.h"
#include "design/core/heroes/domain/design_industry.h"
#include "design/core/monsters/design_monster.h"
#include "design/feature/dungeon/design_dungeon.h"
#include "design/feature/world/design_world.h"
#include "design/table_manager.h"
#include "foundation/util.h"
#include "model/get_industry_controller.h"
#include "protocol/battle/check_battle_records.h"
#include "protocol/battle/occupation_battle_records.h"
#include "protocol/battle/world_battle_records.h"
#include "protocol/devtools/battle_test_records.h"
#include "protocol/shop/advert_records.h"
#include "standin/handler.h"
#include "standin/handlers/battle_parts.h"
#include "standin/handlers/camp_parts.h"
#include "standin/handlers/dungeon_parts.h"
#include "standin/handlers/neighbour.h"
#include "standin/handlers/social_parts.h"
#include "standin/handlers/town_parts.h"
#include "state/currency.h"

namespace {

/// How a test wants battles answered.
struct BattleStyle : Record {
    // Handed to the battle before Initialize; the "battles" command sets 1 for replay and 2
    // otherwise.
    int _version = 2;
    /// The answer names the other side as the winner.
    bool _isWrong = false;
    /// What a won battle pays besides honour, to the party and to each of its heroes.
    int _bonusType = 0;
    // Reported on its own in the answer, while the account is given this plus the hero shares in
    // one sum.
    std::int64_t _bonusValue = 0;
    int _heroBonus = 0;
    RECORD(Record, _version, _isWrong, _bonusType, _bonusValue, _heroBonus)
};

// Pays the bonus set by "battle-bonus"; type 0 means none. With a value of 100, a hero bonus of 10
// and the hero list {5, 0, 9}, the answer shows 100 and two hero lines of 10, and the account is
// given 120.
void PayBonus(Account& account, const BattleStyle& style, const BattleSimulationParamInput& in,
              BattleSimulationParamOutput& out) {
    if (style._bonusType == 0) return;
    out._bonusType = style._bonusType;
    out._bonusValue = style._bonusValue;
    std::int64_t paid = style._bonusValue;
    for (const std::int64_t idx : in._charIdxList) {
        // Index 0 is a friend's leader, who isn't a hero of this account and so earns no share.
        if (idx == 0 || style._heroBonus < 1) continue;
        BattleCharacterBonusData& bonus = out._bonusCharacterValue.emplace_back();
        bonus._idx = idx;
        bonus._designId = account.GetHero(idx).ToCharacter()->_designId;
        bonus._count = style._heroBonus;
        paid += style._heroBonus;
    }
    account.Give(style._bonusType, paid);
}

// Builds the player's side from indexes in the request: own heroes first, then own monsters, then
// friends' leaders. The profile's name and points are copied in as they stand before the fight, so
// call this before any reward is added.
BattlePlayerContext PartyOf(Account& account, const BattleSimulationParamInput& in) {
    const auto& profile = account._profile;
    BattlePlayerContext party;
    party._userId = account.UserId();
    party._name = profile._userName;
    party._honorPoint = profile._honorPoint;
    party._honorPointMAX = profile._maxHonorPoint;
    party._industryPoint = profile._industryPoint;
    party._industryPointMAX = profile._maxIndustryPoint;
    // A friend's leader is listed as index 0.
    for (const std::int64_t idx : in._charIdxList) {
        if (idx != 0) party.Add(account.GetHero(idx).ToCharacter());
    }
    for (const std::int64_t idx : in._monIdxList) {
        if (idx != 0) party.Add(account.GetMonster(idx).ToMonster());
    }
    // A friend's leader fights as the stand-in knows it, whatever the request says of its stats.
    const List<int> friends = FriendIds(account);
    for (const auto& leader : in._leaderObjectList) {
        // An empty entry in the list gives null here, and the check below refuses it before its
        // friend id is read.
        const auto posted = leader ? leader->_data() : nullptr;
        Require(posted && friends.Contains(posted->_friendsUserId), "not the leader of a friend");
        const LeaderInfo known = Neighbours::Leader(posted->_friendsUserId);
        party.Add(Character::Create(known._characterId, known._grade, known._level));
    }
    return party;
}

// Adds the monster to the account and describes the new entry for the answer. Both an ordinary
// catch and one brought back by an advert end here, so calling it twice gives two monsters.
Shared<BattleOpenRegionMonsterPramOutPutData> CatchInBattle(Account& account, int monsterId) {
    auto caught = MakeShared<BattleOpenRegionMonsterPramOutPutData>();
    const Account::Beast& monster = account.AddMonster(monsterId);
    caught->_idx = monster._idx;
    caught->_conditionId = monster._conditionId;
    caught->_monsterId = monsterId;
    caught->_firstmetTimeDouble = Util::gettimeof64bit(Util::GetCurrentTime());
    return caught;
}

/// True when the dungeon found in the area is beaten, which takes it off the map.
template <class Input, class Answer>
bool FightFoundDungeon(Account& account, const Input& in, Answer& out) {
    // This is a reference into the account, so clearing the dungeon below changes the stored area.
    // Callers that need the dungeon's id after a win must copy it before calling.
    Account::Area& area = account.GetArea(in._worldId);
    // The test for more than 0 matters: without it, a request for dungeon 0 would match an area
    // where nothing has been found.
    Require(area._findDungeonId > 0 && in._findDungeonId == area._findDungeonId, "no dungeon has been found there");
    auto& owned = account.Part<OwnedDungeons>();
    // A request may leave the advert out with 0; any other value has to be the one kept for this
    // area.
    Require(in._closeAds == 0 || in._closeAds == owned.CloseAdsOf(in._worldId), "not the area's advert");
    const bool isWon = FightStage(account, in, out, area._findDungeonId);
    if (isWon) {
        // Cleared on a win only, so a lost dungeon stays on the map and can be fought again.
        area._findDungeonId = 0;
        owned.ForgetCloseAds(in._worldId);
    }
    // The advert is echoed back after a win and is 0 after a loss.
    out._closeAds = isWon ? in._closeAds : 0;
    SettleInArea(account, area, out);
    return isWon;
}

/// Takes what fighting a found dungeon costs: the design's fight items, lowered by the town's dungeon-cost industries
/// for the dungeon's grade, as the party popup shows them.
void PayForDungeonFight(Account& account, int dungeonId) {
    const auto& dungeon = RequireRow(Tables().GetDungeon(dungeonId), "dungeon");
    const auto& industries = account.Part<Township>()._industries;
    for (const auto& [itemId, count] : dungeon._needFightItemList) {
        // Rows without a real item or amount cost nothing and are skipped.
        if (itemId < 1 || count < 1) continue;
        account.Take(itemId, ToInt32(GetIndustryController::CalcIndustryValue(
                                 industries, count, IndustryFunctionType::Dungeon_Cost, dungeon._dungeonGrade)));
    }
}

/// Two of the account's own parties against each other, for a developer: nothing is paid, and nothing changes.
const Handler kBattleTest("test/battleTest/", [](Account& account, const BattleTestParamInput& in,
                                                 BattleTestParamOutput& out) {
    constexpr int kMostOnASide = 8;
    Require(in._battleType == BattleType::Battle_PVP_TEST, "not a test battle");
    // Checks one side and builds its party. The handler calls it once for each side, so the limits
    // hold for each side separately and a fighter may stand on both.
    const auto sideOf = [&](const List<std::int64_t>& heroes, const List<std::int64_t>& monsters) {
        const int count = heroes.Count() + monsters.Count();
        Require(count >= 1 && count <= kMostOnASide, "a side is one to eight fighters");
        for (const auto* list : {&heroes, &monsters}) {
            // Counts how often each index occurs in its own list: {4, 4} counts 2 for the first
            // entry and is refused. Heroes and monsters are checked apart, since the same number
            // may occur in both lists.
            for (const std::int64_t idx : *list)
                Require(idx != 0 && list->CountIf([&](std::int64_t other) { return other == idx; }) == 1,
                        "no such fighter");
        }
        // Only heroes and monsters are filled in, so PartyOf finds no friends' leaders to add.
        BattleSimulationParamInput side;
        side._charIdxList = heroes;
        side._monIdxList = monsters;
        return PartyOf(account, side);
    };
    BattleContext context;
    context._playerContext1 = sideOf(in._charIdxList, in._monIdxList);
    context._playerContext2 = sideOf(in._charIdxList2, in._monIdxList2);
    const auto battle = Battle::Create(in._battleType);
    battle->_version = account.Part<BattleStyle>()._version;
    Require(battle->Initialize(context), "a side cannot fight");
    // Fights directly instead of through FightOpponent, which would add honour and industry
    // points, pay the bonus and apply the "wrong" setting.
    FightAndAnswer(*battle, out);
    out._charIdxList = in._charIdxList;
    out._monIdxList = in._monIdxList;
});

const Handler kBattleOpenRegion("content/battle/battleOpenRegion/", [](Account& account,
                                                                       const BattleOpenRegionParamInput& in,
                                                                       BattleOpenRegionParamOutput& out) {
    const auto row = Tables().GetWorld(in._worldId);
    Require(static_cast<bool>(row), "no such area");
    const auto isIt = [&](const Account::Area& area) { return area._worldId == in._worldId; };
    // The first attempt on an area creates its entry, which GetArea then looks up. Later attempts
    // find the entry and keep its state.
    if (!account._areas.Any(isIt)) account.AddArea(in._worldId, World::eExploreState::monster);
    Account::Area& area = account.GetArea(in._worldId);
    Require(area._state < World::eExploreState::open, "the area is open already");
    // Taken before the fight, so the items are spent whether it is won or lost.
    for (const auto& [itemId, count] : row->_needFightItemList) account.Take(itemId, count);
    if (FightStage(account, in, out, in._worldId)) {
        area._state = World::eExploreState::open;
    } else {
        // Has to come after FightStage, because it writes into the battle reward that the fight
        // put in the answer.
        LoseIntimacy(account, in._worldId, out);
    }
    SettleInArea(account, area, out);
});

const Handler kBattleCatchMonster("content/battle/battleCatchMonster/", [](Account& account,
                                                                           const BattleCatchMonsterParamInput& in,
                                                                           BattleCatchMonsterParamOutput& out) {
    Account::Area& area = account.GetArea(in._worldId);
    // The monster is looked up from what the area holds, and the request has to name the same one;
    // with no row found, the request is refused.
    const auto row = TableManager::Get<DesignMonster>().GetMonster(area._findMonsterId);
    Require(row && row->_index == in._monsterId, "that monster is not there");
    if (FightStage(account, in, out, row->_index)) {
        MissedCatch& missed = account.Part<MissedCatch>();
        // Reads and clears the flag in one step, so one "catch-miss" spoils one won catch. A lost
        // fight doesn't reach this line and leaves the flag set.
        if (std::exchange(missed._willMiss, false)) {
            // Remembered for GrantMissedMonster, which hands it over after an advert.
            missed._monsterId = row->_index;
            out._isAds = true;
        } else if (row->_isBoss == MonsterBossType::None) {
            // Ordinary monsters join the account; a beaten boss does not.
            out._listMonData.Add(CatchInBattle(account, row->_index));
        }
        // After a win the monster leaves the area, whether it was caught, got away or was a boss.
        // After a loss it stays.
        area._findMonsterId = 0;
    }
    SettleInArea(account, area, out);
});

const Handler kBattleOccupyDungeon("content/battle/battleOccupyDungeon/", [](Account& account,
                                                                             const BattleBattleOccupyParamInput& in,
                                                                             BattleBattleOccupyParamOutput& out) {
    Account::Area& area = account.GetArea(in._worldId);
    // Copied now, because a win sets the area's field to 0 and the id is still needed to add the
    // dungeon.
    const int dungeonId = area._findDungeonId;
    // Room is checked before anything is paid or fought, so a full list costs the player nothing.
    account.Part<OwnedDungeons>().RequireRoom(account);
    // Paid before the fight and not returned after a loss.
    PayForDungeonFight(account, dungeonId);
    if (!FightFoundDungeon(account, in, out)) return;
    out._dataDungeon = account.Part<OwnedDungeons>().Add(account, in._worldId, dungeonId);
    // Copied last, so the answer shows the area as it is once the dungeon has been added.
    out._data = area;
});

const Handler kBattleClearDungeon("content/battle/battleCoercionCancelOccupyDungeon/",
                                  [](Account& account, const BattleCoercionCancelOccupyDungeonParamInput& in,
                                     BattleCoercionCancelOccupyDungeonParamOutput& out) {
                                      // Read before the fight for the same reason as when
                                      // occupying: a win wipes it from the area. No fight items
                                      // are taken on this route.
                                      const int dungeonId = account.GetArea(in._worldId)._findDungeonId;
                                      if (!FightFoundDungeon(account, in, out)) return;
                                      GiveClosingItems(account, dungeonId, false);
                                      // Settles again, since the closing items were given after
                                      // FightFoundDungeon had already settled the area.
                                      Settle(account, out);
                                  });

const Handler kBattleExpedition("content/battle/battleExpedition/", [](Account& account,
                                                                       const BattleExpeditionParamInput& in,
                                                                       BattleExpeditionParamOutput& out) {
    const auto guards = Neighbour::Describe()._monList.Where(
        [&](const Account::Beast& monster) { return in._enemyMonsterIDList.Contains(monster._idx); });
    if (FightStage(account, in, out, in._dungeonId,
                   guards.Map([](const Account::Beast& monster) { return monster.ToMonster(); })))
        out._rewardList = Neighbour::Plunder(account, in._dungeonId);
    out._dungeonIdx = in._dungeonIdx;
    // Collected after the plunder, so that its items are among the changes.
    out._itemList = account.Changes();
    ReportBalances(account, out);
});

const Handler kBattleCampBase("content/battle/battleCampBase/", [](Account& account, const BattleCampBaseReq& in,
                                                                   BattleCampBaseAck& out) {
    // Takes the found base out of the account before fighting: each find allows one fight,
    // whatever its result.
    const WorldCamp camp = std::exchange(account.Part<Camps>()._foundBase, {});
    // The test for more than 0 keeps an emptied slot from matching a request for camp 0.
    Require(camp._campIdx > 0 && camp._campIdx == in._campIdx, "no such camp base has been found");
    // The base stores only monster indexes, so the fighters are looked up again in the neighbour's
    // list, where FindBase took them from.
    const auto guards = Neighbour::Describe()._monList.Where(
        [&](const Account::Beast& monster) { return camp._monsterIdxs.Contains(monster._idx); });
    FightStage(account, in, out, Neighbour::kUserId,
               guards.Map([](const Account::Beast& monster) { return monster.ToMonster(); }));
});

// Accepts whatever the client reports and changes nothing.
const Handler kCheckBattle("content/battle/checkBattle/",
                           [](Account&, const CheckBattleParamInput&, WWWParamOutput&) {});

// Replays the battle described in the request and answers with its outcome. No account is touched,
// so nothing is paid here.
const Handler kServerBattle("content/battle/serverBattle/",
                            [](Account&, const ServerBattleParamInput& in, BattleSimulationParamOutput& out) {
                                const auto battle = RebuildBattle(*in._battleData);
                                Require(static_cast<bool>(battle), "no such battle type");
                                battle->PlayToEnd();
                                out.setResponseDataByServerBattle(*battle);
                            });

/// "battles live" or "battles replay", and then "wrong" for a result that the client will not reach.
/// "battle-bonus ITEM AMOUNT PER_HERO": what won battles pay from now on.
const StandInCommand kBattleBonus("battle-bonus", [](const StandInCommand::Words& words) {
    // Applies to the latest account alone. Words left out count as 0, so "battle-bonus" by itself
    // turns the bonus off.
    auto& style = Accounts::Instance().Latest().Part<BattleStyle>();
    style._bonusType = ParseInt(words.Get(0, "0"));
    style._bonusValue = ParseLong(words.Get(1, "0"));
    style._heroBonus = ParseInt(words.Get(2, "0"));
    return std::string();
});

/// "catch-miss": the next catch lets its monster get away, and an advert can bring it back.
const StandInCommand kCatchMiss("catch-miss", [](const StandInCommand::Words&) {
    Accounts::Instance().Latest().Part<MissedCatch>()._willMiss = true;
    return std::string();
});

const StandInCommand kBattleStyle("battles", [](const StandInCommand::Words& words) {
    auto& style = Accounts::Instance().Latest().Part<BattleStyle>();
    // Any first word but "replay" selects version 2. Both settings are written each time, so
    // "battles live" also ends an earlier "wrong".
    style._version = words[0] == "replay" ? 1 : 2;
    style._isWrong = words.Contains("wrong");
    return std::string();
});

}  // namespace

// Hands over the monster that got away, within a daily limit. The checks come before the count is
// raised and the monster is cleared, so a refused request uses up neither.
void GrantMissedMonster(Account& account, PlayAdsParamOutput& out) {
    MissedCatch& missed = account.Part<MissedCatch>();
    Require(missed._monsterId > 0, "Nothing got away");
    // The first ten characters of the time's text serve as the day. When they differ from the
    // stored ones, the count starts again at 0.
    const std::string today = Util::GetCurrentTime().ToString().substr(0, 10);
    if (missed._day != today) {
        missed._day = today;
        missed._claimed = 0;
    }
    Require(missed._claimed < MissedCatch::kAdvertsPerDay, "No more adverts today",
            WWWState::STATE_ADS_SHOP_COUNTPERDAY);
    ++missed._claimed;
    // Clearing the id as it is read means that one missed monster can be granted once.
    out._listMonData.Add(CatchInBattle(account, std::exchange(missed._monsterId, 0)));
}

// Turns a Foe into an opposing party and passes it to FightOpponent. An empty foe name leaves the
// party's default name in place.
bool FightStage(Account& account, const BattleSimulationParamInput& in, BattleSimulationParamOutput& out,
                const Foe& foe) {
    BattlePlayerContext opponent;
    opponent._userId = foe.stageId;
    if (!foe.name.empty()) opponent._name = foe.name;
    for (const auto& defender : foe.defenders) opponent.Add(defender);
    // Battle_None means that the foe sets no type of its own, so the type in the request is used.
    if (foe.type == BattleType::Battle_None)
        return FightOpponent(account, in, out, std::move(opponent), foe.params, foe.allies, foe.hooks);
    // The request is const, so the foe's type goes into a copy. Fields that a derived request adds
    // are not copied, and FightOpponent doesn't read them.
    BattleSimulationParamInput typed = in;
    typed._battleType = foe.type;
    return FightOpponent(account, typed, out, std::move(opponent), foe.params, foe.allies, foe.hooks);
}

// Runs one battle and applies its points to the profile. Returns true for any result but a loss,
// after the "wrong" setting has been applied.
bool FightOpponent(Account& account, const BattleSimulationParamInput& in, BattleSimulationParamOutput& out,
                   BattlePlayerContext opponent, const BattleParams& params, const List<Shared<AliveObject>>& allies,
                   const FightHooks& hooks) {
    const BattleStyle& style = account.Part<BattleStyle>();
    BattleContext context;
    context._playerContext1 = PartyOf(account, in);
    for (const auto& ally : allies) context._playerContext1.Add(ally);
    // Runs once the allies have joined, so the hook sees the whole party.
    if (hooks.arrangeParty) hooks.arrangeParty(context._playerContext1);
    context._playerContext2 = std::move(opponent);
    const auto battle = Battle::Create(in._battleType);
    Require(static_cast<bool>(battle), "no such battle type");
    // Set before Initialize, and the boss is set up after it; the hook comes last, on a battle
    // that is ready to start.
    battle->_version = style._version;
    Require(battle->Initialize(context), "a side cannot fight");
    battle->SetUpBoss(params);
    if (hooks.beforeFight) hooks.beforeFight(*battle);
    FightAndAnswer(*battle, out);
    // Everything but a win turns into a win here. The bonus and the return value below follow the
    // turned result, so the account changes as the client was told.
    if (style._isWrong) out._win = out._win == BattlePlayer::kWin ? BattlePlayer::kLoss : BattlePlayer::kWin;
    out._charIdxList = in._charIdxList;
    out._monIdxList = in._monIdxList;

    auto& profile = account._profile;
    const BattleReward& reward = *out._battleReward;
    // Added whatever the result. The highest honour only ever rises: at 90 with a highest of 100,
    // a reward of 15 makes both 105, while a reward of -10 gives 80 and leaves 100.
    out._curHonorPoint = profile._honorPoint += reward._getHonorPoint;
    out._maxHonorPoint = profile._maxHonorPoint = std::max(profile._maxHonorPoint, profile._honorPoint);
    out._curindustryPoint = profile._industryPoint += reward._getIndustryPoint;
    // Unlike honour, the maximum grows by the full reward each time, even when the current points
    // are far below it.
    out._maxindustryPoint = profile._maxIndustryPoint += reward._getIndustryPoint;
    // The bonus needs an outright win, whereas the return value merely rules out a loss.
    if (out._win == BattlePlayer::kWin) PayBonus(account, style, in, out);
    return out._win != BattlePlayer::kLoss;
}

// Lowers the area's intimacy after a lost fight and keeps the former value in LostIntimacy. There
// is one such record for each account, so a later loss replaces it.
void LoseIntimacy(Account& account, int worldId, BattleSimulationParamOutput& out) {
    constexpr int kIntimacyLost = 5;
    Account::Area& area = account.GetArea(worldId);
    LostIntimacy& lost = account.Part<LostIntimacy>();
    lost._worldId = worldId;
    lost._intimacy = area._intimacy;
    // Never falls below 0: an intimacy of 3 becomes 0, while the answer carries the full -5.
    area._intimacy = std::max(0, area._intimacy - kIntimacyLost);
    out._battleReward->_getIntimacy = -kIntimacyLost;
    out._battleReward->_intimacyWorldId = worldId;
}

// Copies the balances as they are now, so call it after everything has been given and taken.
void ReportBalances(const Account& account, BattleSimulationParamOutput& out) {
    out._cash = account._profile._cash;
    out._eventCash = account._profile._eventCash;
    out._actionPoint = account._profile._actionPoint;
}

// Gives each reward to the account and returns matching items for the answer. Rows with an id or
// count below 1 are left out of both.
List<Shared<Item>> GiveRewards(Account& account, const OrderedMap<int, std::int64_t>& rewards) {
    List<Shared<Item>> given;
    for (const auto& [itemId, count] : rewards) {
        if (itemId < 1 || count < 1) continue;
        account.Give(itemId, count);
        // Copies the shared pointer, so the fields set below belong to the item already in the
        // list.
        const auto item = given.emplace_back(MakeShared<Item>());
        item->_designId = itemId;
        item->_count = count;
    }
    return given;
}
