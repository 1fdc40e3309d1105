#pragma once

#include "model/item.h"
#include "state/records/rewards.h"
#include "state/records/shop.h"
#include "state/records/www_param.h"

/// One candidate of a draw: a hero or an item, and its weight.
struct GachaData : Record {
    int _idx = 0;
    int _characterId = 0;
    int _characterSeed = 0;
    RECORD(Record, _idx, _characterId, _characterSeed)
};

/// One gacha on sale. Texts without a suffix are Korean.
struct GachaGroup : Record {
    int _idx = 0;
    std::string _strStartTime;
    std::string _strEndTime;
    int _order = 0;
    int _freeSaleCoolTime = 0;
    std::string _name;
    std::string _nameJpn;
    std::string _nameEng;
    std::string _nameChn;
    std::string _nameChnSimple;
    std::string _longDescription;
    std::string _longDescriptionJpn;
    std::string _longDescriptionEng;
    std::string _longDescriptionChn;
    std::string _longDescriptionChnSimple;
    /// Heroes or items that one pull gives.
    int _gachaCount = 0;
    std::string _buttonUrl;
    std::string _buttonUrlJpn;
    std::string _buttonUrlEng;
    std::string _buttonUrlChn;
    std::string _buttonUrlChnSimple;
    std::string _bannerUrl;
    std::string _bannerUrlJpn;
    std::string _bannerUrlEng;
    std::string _bannerUrlChn;
    std::string _bannerUrlChnSimple;
    int _stepGroup = 0;
    int _step = 0;
    int _stepCompleteValue = 0;
    int _limitCount = 0;
    int _bannerGroupId = 0;
    int _changeId = 0;
    std::string _itemIds;
    std::string _itemCounts;
    List<int> _neededItemIds;
    List<int> _neededPrices;
    List<GachaData> _gachaDataList;
    List<GachaData> _lastGachaDataList;

    /// What a pull costs now: the first price the account can pay, else the last.
    void GetCurrentNeedItem(int& needItemId, int& needItemCount) const;

    RECORD(Record, _idx, _strStartTime, _strEndTime, _order, _freeSaleCoolTime, _name, _nameJpn, _nameEng, _nameChn,
           _nameChnSimple, _longDescription, _longDescriptionJpn, _longDescriptionEng, _longDescriptionChn,
           _longDescriptionChnSimple, _gachaCount, _buttonUrl, _buttonUrlJpn, _buttonUrlEng, _buttonUrlChn,
           _buttonUrlChnSimple, _bannerUrl, _bannerUrlJpn, _bannerUrlEng, _bannerUrlChn, _bannerUrlChnSimple,
           _stepGroup, _step, _stepCompleteValue, _limitCount, _bannerGroupId, _changeId, _itemIds, _itemCounts,
           _neededItemIds, _neededPrices, _gachaDataList, _lastGachaDataList)
};

/// What heroes of one job grade can be combined into.
struct GachaCombine : Record {
    int _idx = 0;
    int _grade = 0;
    int _needSlot = 0;
    std::string _desc;
    std::string _descJpn;
    std::string _descEng;
    std::string _descChn;
    std::string _descChnSimple;
    std::uint8_t _event = 0;
    int _changeId = 0;
    std::string _strStartTime;
    std::string _strEndTime;
    List<GachaData> _gachaDataList;
    RECORD(Record, _idx, _grade, _needSlot, _desc, _descJpn, _descEng, _descChn, _descChnSimple, _event, _changeId,
           _strStartTime, _strEndTime, _gachaDataList)
};

struct GetGachaListParamOutput : WWWParamOutput {
    List<Shared<GachaGroup>> _list;
    RECORD(WWWParamOutput, _list)
};

struct GetCombineListParamOutput : WWWParamOutput {
    List<Shared<GachaCombine>> _list;
    RECORD(WWWParamOutput, _list)
};

struct GetGachaFreeTimeParamOutput : WWWParamOutput {
    List<GetGachaFreeTimeParamOutputData> _listData;
    RECORD(WWWParamOutput, _listData)
};

/// A pull of a gacha; a hero pull sends the same.
struct GachaItemParamInput : WWWParamInput {
    int _gachaId = 0;
    bool _isFree = false;
    int _gachaChangeId = 0;
    int _needItemId = 0;  // What is paid: an item or a currency.
    RECORD(WWWParamInput, _gachaId, _isFree, _gachaChangeId, _needItemId)
};
struct GachaItemParamOutput : WWWParamOutput {
    int _gachaId = 0;
    bool _isFreeGacha = false;
    double _buyTime = 0;  // Of the free pull, in milliseconds since 1970 by the server's clock.
    Shared<GetGatchaBuyCountData> _getGatchaBuyCountData = MakeShared<GetGatchaBuyCountData>();
    List<GachaItemParamOutputData> _listData;
    List<Shared<Item>> _itemList;
    RECORD(WWWParamOutput, _gachaId, _isFreeGacha, _buyTime, _getGatchaBuyCountData, _listData, _itemList)
};
