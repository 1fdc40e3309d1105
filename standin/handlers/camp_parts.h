#pragma once

#include "standin/account.h"
#include "state/records/shop.h"
#include "state/records/world_camp.h"

struct Camps : Record {
    /// The account comes upon the sample player's camp base.
    Shared<WorldCamp> FindBase(Account& account);

    List<Shared<WorldCamp>> _list;
    WorldCamp _foundBase;
    RECORD(Record, _list, _foundBase)
};

/// The wandering merchant.
struct Merchant : Record {
    /// He comes with fresh goods and stays for two hours.
    const GeneralStore& Arrive();

    GeneralStore _store;
    bool _isRestocked = false;
    RECORD(Record, _store, _isRestocked)
};
