#pragma once

#include "app/account/account_records.h"

/// What the player has been shown.
struct Guidance : Record {
    List<int> _tutorials;
    List<int> _scenarios;
    List<int> _guides;
    RECORD(Record, _tutorials, _scenarios, _guides)
};

/// What the login asks about limited offers. The shop's handlers count in it.
struct BuyCounts : Record {
    List<Shared<GetShopBuyCountData>> _shop;
    List<Shared<GetShopBuyCountForStepData>> _steps;
    List<Shared<GetGatchaBuyCountData>> _gacha;
    List<Shared<GetGatchaBuyCountData>> _itemGacha;
    RECORD(Record, _shop, _steps, _gacha, _itemGacha)
};
