#pragma once

#include "standin/account.h"
#include "state/records/shop.h"
#include "state/records/world_camp.h"

struct Camps : Record {
    /// The account comes upon the sample player's camp base.
    Shared<WorldCamp> FindBase(Account& account);

    List<Shared<WorldCamp>> _list;
    WorldCamp _foundBase;
    /// When the spare tents that the shop sells are packed away again; 0 for none.
    double _ticketEndDouble = 0;
    RECORD(Record, _list, _foundBase, _ticketEndDouble)
};

/// The wandering merchant.
struct Merchant : Record {
    /// He comes with fresh goods and stays for two hours.
    const GeneralStore& Arrive();

    GeneralStore _store;
    bool _isRestocked = false;
    RECORD(Record, _store, _isRestocked)
};
