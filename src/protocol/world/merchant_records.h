/*
 * Carries the messages for the travelling store: fetching it, leaving it and buying from a slot.
 * The purchase answer extends the fetch answer, adding balances and items.
 */
#pragma once

#include "model/item.h"
#include "state/records/shop.h"
#include "state/records/www_param.h"

struct GetGeneralStoreParamInput : WWWParamInput {
    enum class eType { Get, Leave };

    /* Get is the default, so leaving has to be asked for explicitly. */
    eType _type = eType::Get;
    RECORD(WWWParamInput, _type)
};
struct GetGeneralStoreParamOutput : WWWParamOutput {
    GeneralStore _generalStoreData;
    RECORD(WWWParamOutput, _generalStoreData)
};

struct BuyGeneralStoreInput : WWWParamInput {
    std::uint8_t _slot = 0;
    int _reqCost = 0;
    int _buyGeneralStoreId = 0;
    RECORD(WWWParamInput, _slot, _reqCost, _buyGeneralStoreId)
};
/* Inherits the store, so code that shows a fetched store can also take the one returned by a
   purchase. */
struct BuyGeneralStoreOutput : GetGeneralStoreParamOutput {
    std::int64_t _gold = 0;
    int _cash = 0;
    int _eventCash = 0;
    int _actionPoint = 0;
    std::int16_t _pvpActionPoint = 0;
    bool _isStorageReward = false;
    List<Shared<Item>> _listData;
    RECORD(GetGeneralStoreParamOutput, _gold, _cash, _eventCash, _actionPoint, _pvpActionPoint, _isStorageReward,
           _listData)
};
