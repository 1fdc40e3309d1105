#pragma once

#include "standin/account.h"
#include "state/records/dungeon.h"

/// The dungeons that an account owns.
struct OwnedDungeons : Record {
    /// Refuses a dungeon that is not owned.
    GetDungeonPramOutPutData& Get(std::int64_t idx);
    /// Founds a dungeon in an area, without monsters.
    GetDungeonPramOutPutData& Add(Account& account, int worldId, int dungeonId);

    List<GetDungeonPramOutPutData> _list;
    List<Shared<DungeonEventCollapse>> _collapses;
    RECORD(Record, _list, _collapses)
};

/// Writes the account's gold, cash and, where the answer has them, action points.
template <class Answer>
void StampPurse(const Account& account, Answer& out) {
    out._gold = account._profile._gold;
    out._cash = account._profile._cash;
    out._eventCash = account._profile._eventCash;
    if constexpr (requires { out._actionPoint; }) out._actionPoint = account._profile._actionPoint;
}
