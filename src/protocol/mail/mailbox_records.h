#pragma once

#include "model/item.h"
#include "state/records/dimension.h"
#include "state/records/rewards.h"
#include "state/records/storage.h"
#include "state/records/www_param.h"

struct GetStorageCountParamOutput : WWWParamOutput {
    int _normalStorageCount = 0;
    int _auctionStorageCount = 0;
    int _masterStorageCount = 0;
    // The newest indexes come in 32 bits, though an entry's own index has 64.
    int _normalStorageLastIdx = 0;
    int _auctionStorageLastIdx = 0;
    int _masterStorageLastIdx = 0;
    RECORD(WWWParamOutput, _normalStorageCount, _auctionStorageCount, _masterStorageCount, _normalStorageLastIdx,
           _auctionStorageLastIdx, _masterStorageLastIdx)
};

struct GetStorageParamInput : WWWParamInput {
    static constexpr int countEachPage = 60;
    /// The most that one request may receive.
    static constexpr int maxRecvCount = 100;
    static constexpr std::int64_t kFirstPage = std::numeric_limits<std::int64_t>::max();

    MailTab _type{};
    double _inquiryTimeDouble = 0;
    /// The page holds the newest mail below this index.
    std::int64_t _minCurrentStorageIdx = 0;
    RECORD(WWWParamInput, _type, _inquiryTimeDouble, _minCurrentStorageIdx)
};
struct GetStorageParamOutput : GetStorageCountParamOutput {
    MailTab _type{};
    List<Shared<Storage>> _listData;
    RECORD(GetStorageCountParamOutput, _type, _listData)
};

struct RecvStorageParamInput : WWWParamInput {
    /// One mail by its index alone, with an empty `_listData`; 0 otherwise.
    std::int64_t _mailIdx = 0;
    List<Shared<Storage>> _listData;
    /// A design chosen from what the entry's item offers.
    int _chooseID = 0;
    /// The held hero, monster or item that the entry's item is used on.
    std::int64_t _chooseIdx = 0;
    std::string _userName;
    RECORD(WWWParamInput, _mailIdx, _listData, _chooseID, _chooseIdx, _userName)
};
struct RecvStorageParamOutput : WWWParamOutput {
    List<Shared<Storage>> _reqlistData;
    // Totals after the request; each applies only when 1 or more.
    std::int64_t _gold = 0;
    int _cash = 0;
    int _eventCash = 0;
    int _actionPoint = 0;
    std::int16_t _getPvpActionPoint = 0;
    std::int16_t _pvpActionPoint = 0;
    std::string _strPvpActionPointUpdateTime;
    int _getExploreAP = 0;
    int _exploreAP = 0;
    std::string _strExploreAPUpdateTime;
    int _normalStorageCount = 0;
    int _auctionStorageCount = 0;
    int _masterStorageCount = 0;
    int _normalStorageLastIdx = 0;
    int _auctionStorageLastIdx = 0;
    int _masterStorageLastIdx = 0;
    List<Shared<Item>> _listData;
    /// Entries that stay in the mailbox.
    List<Shared<Storage>> _cancelListData;
    /// Entries removed without being granted.
    List<Shared<Storage>> _deleteListData;
    List<Shared<GachaCharacterParamOutputData>> _characterList;
    List<Shared<GachaMonsterParamOutputData>> _monsterList;
    /// With the new total of each stack.
    List<Shared<GachaItemParamOutputData>> _itemList;
    /// What an opened box put into the mailbox.
    List<Shared<GachaItemParamOutputData>> _toMailList;
    std::int64_t _chooseIdx = 0;
    int _promotionGrade = 0;
    std::string _userName;
    int _honorVestitureWorldId = 0;
    bool _isEnchantSuccess = false;
    int _unionInvestId = 0;
    List<Shared<DimensionAPInfo>> _getDimensionApList;
    RECORD(WWWParamOutput, _reqlistData, _gold, _cash, _eventCash, _actionPoint, _getPvpActionPoint, _pvpActionPoint,
           _strPvpActionPointUpdateTime, _getExploreAP, _exploreAP, _strExploreAPUpdateTime, _normalStorageCount,
           _auctionStorageCount, _masterStorageCount, _normalStorageLastIdx, _auctionStorageLastIdx,
           _masterStorageLastIdx, _listData, _cancelListData, _deleteListData, _characterList, _monsterList, _itemList,
           _toMailList, _chooseIdx, _promotionGrade, _userName, _honorVestitureWorldId, _isEnchantSuccess,
           _unionInvestId, _getDimensionApList)
};
