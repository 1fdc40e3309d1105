#pragma once

#include "protocol/dungeon/dungeon_records.h"
#include "standin/account.h"
#include "state/records/dungeon.h"

/// The dungeons that an account owns.
struct OwnedDungeons : Record {
    /// Refuses a dungeon that is not owned.
    GetDungeonPramOutPutData& Get(std::int64_t idx);
    /// Founds a dungeon in an area, without monsters.
    GetDungeonPramOutPutData& Add(Account& account, int worldId, int dungeonId);

    /// Refuses a further dungeon beyond what the account's honour allows.
    void RequireRoom(const Account& account) const;
    /// The closing advert granted for an area, or 0.
    std::int64_t CloseAdsOf(int worldId) const;
    /// Forgets the closing advert of an area.
    void ForgetCloseAds(int worldId);
    /// The running event of a dungeon, of any kind, or null.
    Shared<DungeonEvent> RunningEvent(std::int64_t dungeonIdx) const;
    /// Ends every event of a dungeon; false when none was running.
    bool EndEvents(std::int64_t dungeonIdx);

    List<GetDungeonPramOutPutData> _list;
    List<Shared<DungeonEventCollapse>> _collapses;
    List<Shared<DungeonEventAttacked>> _attacks;
    List<Shared<DungeonEventStrike>> _strikes;
    List<DungeonCloseAdsData> _closeAds;
    RECORD(Record, _list, _collapses, _attacks, _strikes, _closeAds)
};

/// Gives what clearing a found dungeon of that design yields: its closing items and, when paid for, its bonus items.
void GiveClosingItems(Account& account, int dungeonId, bool withBonus);

/// Writes the account's gold, cash and, where the answer has them, action points.
template <class Answer>
void StampPurse(const Account& account, Answer& out) {
    out._gold = account._profile._gold;
    out._cash = account._profile._cash;
    out._eventCash = account._profile._eventCash;
    if constexpr (requires { out._actionPoint; }) out._actionPoint = account._profile._actionPoint;
}
