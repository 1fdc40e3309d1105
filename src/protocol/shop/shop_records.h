/*
 * Carries shop purchases, the banner list and the first purchase reward. A purchase reply gathers
 * what any kind of product may change, from currencies and items to themes and NPCs, so one record
 * serves them all.
 */
#pragma once

#include "model/item.h"
#include "state/records/shop.h"
#include "state/records/town.h"

struct BuyItemParamInput : WWWParamInput {
    int _shopId = 0;
    // A request left untouched buys one, while the reply's count starts at 0.
    int _buyCount = 1;
    RECORD(WWWParamInput, _shopId, _buyCount)
};

struct BuyItemParamOutput : WWWParamOutput {
    int _shopId = 0;
    int _buyCount = 0;
    std::int64_t _gold = 0;
    int _cash = 0;
    int _eventCash = 0;
    int _actionPoint = 0;
    int _accumRealMoney = 0;
    List<Shared<Item>> _itemList;
    // Neither of these two pointers is created with the record, so test each before use.
    Shared<GetShopBuyCountData> _dataShopBuyCount;
    Shared<GetShopBuyCountForStepData> _dataShopBuyCountForStep;
    List<Shared<GetTownThemaOutPutData>> _buyTownThemadata;
    List<Shared<GetFacilityThemaOutPutData>> _buyFacilityThemadata;
    List<Shared<Npc>> _buyNpcData;
    // Kept as text; parse it before comparing it with a time.
    std::string _premiumServiceEndDate;
    RECORD(WWWParamOutput, _shopId, _buyCount, _gold, _cash, _eventCash, _actionPoint, _accumRealMoney, _itemList,
           _dataShopBuyCount, _dataShopBuyCountForStep, _buyTownThemadata, _buyFacilityThemadata, _buyNpcData,
           _premiumServiceEndDate)
};

struct GetShopBannerParamOutput : WWWParamOutput {
    List<Shared<ShopBanner>> _listData;
    RECORD(WWWParamOutput, _listData)
};

/// Nothing of its own; the connect configuration routes the request by this name, which is not its action's.
struct GetFirstBuyRewardReq : WWWParamInput {};
struct GetFirstBuyRewardAck : WWWParamOutput {
    List<Shared<Item>> _rewardList;
    RECORD(WWWParamOutput, _rewardList)
};
