#pragma once

#include "protocol/account/account_records.h"
#include "standin/account.h"

/// What the player has been shown.
struct Guidance : Record {
    List<int> _tutorials;
    List<int> _scenarios;
    List<int> _guides;
    RECORD(Record, _tutorials, _scenarios, _guides)
};

/// Keeps a value for the client, as its own requests to save one do.
void SaveForClient(Account& account, const ClientSave& save);

/// What the login asks about limited offers. The shop's handlers count in it.
struct BuyCounts : Record {
    List<Shared<GetShopBuyCountData>> _shop;
    List<Shared<GetShopBuyCountForStepData>> _steps;
    List<Shared<GetGatchaBuyCountData>> _gacha;
    List<Shared<GetGatchaBuyCountData>> _itemGacha;
    RECORD(Record, _shop, _steps, _gacha, _itemGacha)
};
