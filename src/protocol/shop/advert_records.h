#pragma once

#include "state/records/rewards.h"
#include "state/records/shop.h"
#include "state/records/town.h"
#include "state/records/world.h"
#include "state/records/www_param.h"

struct PlayAdsParamInput : WWWParamInput {
    int _type = 0;
    int _shopId = 0;
    std::int64_t _dungeonIdx = 0;
    RECORD(WWWParamInput, _type, _shopId, _dungeonIdx)
};
struct PlayAdsParamOutput : WWWParamOutput {
    int _type = 0;
    int _shopId = 0;
    /// The totals after a shop advert, each for the kind that pays it.
    int _eventCash = 0;
    int _actionPoint = 0;
    std::int64_t _gold = 0;
    List<Shared<Item>> _itemList;
    List<Shared<ExpeditionReward>> _rewardList;
    /// The area whose intimacy the advert won back, and the intimacy that it has now.
    int _intimacyWorld = 0;
    int _intimacy = 0;
    /// The monster that got away, won back.
    List<Shared<BattleOpenRegionMonsterPramOutPutData>> _listMonData;
    std::int64_t _dungeonIdx = 0;
    Shared<GetShopBuyCountData> _dataShopBuyCount;
    Shared<GetShopBuyCountForStepData> _dataShopBuyCountForStep;
    /// A monster event that is over, or 0.
    std::int64_t _monsterEventIdx = 0;
    /// The tavern's new offer and the time of its refresh.
    double _updateTimeDouble = 0;
    List<GetPubPramOutPutData> _charList;
    /// After a negotiation paid by advert: the area of the dungeon, as it is now.
    std::int64_t _worldIdx = 0;
    int _worldId = 0;
    GetWorldPramOutPutData _data;
    RECORD(WWWParamOutput, _type, _shopId, _eventCash, _actionPoint, _gold, _itemList, _rewardList, _intimacyWorld,
           _intimacy, _listMonData, _dungeonIdx, _dataShopBuyCount, _dataShopBuyCountForStep, _monsterEventIdx,
           _updateTimeDouble, _charList, _worldIdx, _worldId, _data)
};
