#pragma once

#include "battle/engine/battle_context.h"
#include "standin/account.h"
#include "state/currency.h"
#include "state/records/battle_simulation.h"

class Battle;

/// What a battle type of the stand-in changes on its fighters: the party's own skills before the start, and the
/// fighters' health once they stand on the field.
struct FightHooks {
    std::function<void(BattlePlayerContext& party)> arrangeParty = {};
    std::function<void(Battle& battle)> beforeFight = {};
};

/// Whom a battle is fought against.
struct Foe {
    /// A row of the battle type's own table, whose defence joins `defenders`.
    int stageId = 0;
    List<Shared<Monster>> defenders = {};
    /// An essence that nobody holds is defended by its design row.
    std::string name = {};
    /// The state of a boss.
    BattleParams params = {};
    /// For the requests that leave their type to the server.
    BattleType type = BattleType::Battle_None;
    /// Who fights beside the request's party, as the lord does in the other world.
    List<Shared<AliveObject>> allies = {};
    FightHooks hooks = {};
};

/// Fights the request's party against `foe`, and pays the honour. True unless the battle is lost.
bool FightStage(Account& account, const BattleSimulationParamInput& in, BattleSimulationParamOutput& out,
                const Foe& foe);
inline bool FightStage(Account& account, const BattleSimulationParamInput& in, BattleSimulationParamOutput& out,
                       int stageId, const List<Shared<Monster>>& defenders = {}) {
    return FightStage(account, in, out, Foe{stageId, defenders});
}
/// The same against another player's party.
bool FightOpponent(Account& account, const BattleSimulationParamInput& in, BattleSimulationParamOutput& out,
                   BattlePlayerContext opponent, const BattleParams& params = {},
                   const List<Shared<AliveObject>>& allies = {}, const FightHooks& hooks = {});
/// What the last lost battle cost an area in intimacy, which an advert wins back.
struct LostIntimacy : Record {
    int _worldId = 0;
    int _intimacy = 0;
    RECORD(Record, _worldId, _intimacy)
};
/// The monster that the last catch let get away, which an advert brings back a few times a day.
struct MissedCatch : Record {
    static constexpr int kAdvertsPerDay = 3;
    int _monsterId = 0;
    std::string _day;
    int _claimed = 0;
    /// The next catch misses, as a test asks.
    bool _willMiss = false;
    RECORD(Record, _monsterId, _day, _claimed, _willMiss)
};
struct PlayAdsParamOutput;
/// Grants the monster that got away, under the daily limit of adverts.
void GrantMissedMonster(Account& account, PlayAdsParamOutput& out);

/// Costs the area of a lost battle some of its intimacy, and says so in the answer.
void LoseIntimacy(Account& account, int worldId, BattleSimulationParamOutput& out);
/// Fills in the balances, once costs and rewards have been settled.
void ReportBalances(const Account& account, BattleSimulationParamOutput& out);
/// The balances, and the gold and the changed items where the answer has them.
template <class Answer>
void Settle(Account& account, Answer& out) {
    ReportBalances(account, out);
    if constexpr (requires { out._gold; }) out._gold = account.Count(CurrencyId::kGold);
    if constexpr (requires { out._itemList; }) out._itemList = account.Changes();
}
/// Settles a battle fought in an area, and answers with the area as it now stands.
template <class Answer>
void SettleInArea(Account& account, const Account::Area& area, Answer& out) {
    out._worldIdx = area._idx;
    out._worldId = area._worldId;
    out._data = area;
    Settle(account, out);
}
/// Gives each item of `rewards` and lists what was given.
List<Shared<Item>> GiveRewards(Account& account, const OrderedMap<int, std::int64_t>& rewards);
