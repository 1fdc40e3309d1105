#pragma once

#include "protocol/battle_pass/battle_pass_records.h"
#include "protocol/events/event_buff.h"
#include "protocol/events/event_records.h"
#include "protocol/titles/title_records.h"
#include "standin/account.h"
#include "state/records/shop.h"
#include "state/records/storage.h"
#include "state/records/union_data.h"

/// All three storages, oldest first.
struct Mailbox : Record {
    static constexpr std::int16_t kEventRewardMail = 11;
    static Storage& Post(Account& account, int itemId, int count, std::int16_t mailKind = kEventRewardMail);

    List<Shared<Storage>> _mail;
    RECORD(Record, _mail)
};

struct Unions : Record {
    /// The account's record of a designed union, made at its first level when there is none yet.
    static UnionDataParam& Of(Account& account, int unionId);

    OrderedMap<int, Shared<UnionDataParam>> _byId;
    RECORD(Record, _byId)
};

struct BattlePassSeason : Record {
    BattlePassData _data;
    OrderedMap<int, Shared<BattlePassMissionData>> _missions;
    List<Shared<BattlePassReward>> _rewards;
    RECORD(Record, _data, _missions, _rewards)
};

struct Subscriptions : Record {
    List<GetMonthlyOutputData> _monthly;
    Shared<PremiumServiceData> _premium;
    RECORD(Record, _monthly, _premium)
};

/// The events and buffs that run for this account, as their answers say.
struct RunningEvents : Record {
    GetEventListParamOutput _events;
    List<Shared<EventBuffGroup>> _buffs;
    RECORD(Record, _events, _buffs)
};

/// The designs that have been caught perfectly.
struct PerfectCatches : Record {
    List<int> _monsterIds;
    RECORD(Record, _monsterIds)
};

/// The collections and the group stages whose rewards have been claimed.
struct CollectionClaims : Record {
    List<int> _collectionIds;
    RECORD(Record, _collectionIds)
};

/// The title worn, the rewards of titles taken, and the counters that lead to titles.
struct TitleBook : Record {
    int _worn = 0;
    List<int> _rewarded;
    List<Shared<TitleProgressData>> _counters;
    RECORD(Record, _worn, _rewarded, _counters)
};
