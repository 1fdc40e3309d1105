#pragma once

#include "state/records/www_param.h"

/// A promotion banner of the shop, with a picture and a link for each language.
struct ShopBanner : Record {
    DateTime startTime() const;
    DateTime endTime() const;

    int _idx = 0;
    bool _isActive = false;
    int _orderNumber = 0;
    std::string _strStartTime;
    std::string _strEndTime;
    std::string _name;
    std::string _imageUrl;
    std::string _imageUrlJpn;
    std::string _imageUrlEng;
    std::string _imageUrlChn;
    std::string _imageUrlChnSimple;
    std::string _link;
    std::string _linkJpn;
    std::string _linkEng;
    std::string _linkChn;
    std::string _linkChnSimple;
    RECORD(Record, _idx, _isActive, _orderNumber, _strStartTime, _strEndTime, _name, _imageUrl, _imageUrlJpn,
           _imageUrlEng, _imageUrlChn, _imageUrlChnSimple, _link, _linkJpn, _linkEng, _linkChn, _linkChnSimple)
};

/// The limits that the premium service raises until its end date.
struct PremiumServiceData : Record {
    /// Reads the end date and, while it lies ahead, takes the raises from the game configuration.
    void Init();
    bool IsOpen() const;
    void Clear() { *this = {}; }

    DateTime _endDate;
    int _searchAdd = 0;
    int _campAdd = 0;
    int _dungeonAdd = 0;
    int _essenceAdd = 0;
    int _turnGoldAdd = 0;
    int _shopId = 0;
    std::string _endDateString;
    RECORD(Record, _searchAdd, _campAdd, _dungeonAdd, _essenceAdd, _turnGoldAdd, _shopId, _endDateString)
};

/// The wandering merchant's offer: ten slots, each with a mark that it has been bought.
struct GeneralStore : Record {
    static constexpr int kSlots = 10;

    // Slots count from 0.
    bool& IsSold(int slot);
    int& GoodsId(int slot);
    void Restock();
    bool isEventTime() const;
    TimeSpan getSpanTime() const;

    DateTime _startTime;
    DateTime _endTime;
    std::string _strStartTime;
    std::string _strEndTime;
    bool _isGeneralStore1 = false;
    int _sellItem1 = 0;
    bool _isGeneralStore2 = false;
    int _sellItem2 = 0;
    bool _isGeneralStore3 = false;
    int _sellItem3 = 0;
    bool _isGeneralStore4 = false;
    int _sellItem4 = 0;
    bool _isGeneralStore5 = false;
    int _sellItem5 = 0;
    bool _isGeneralStore6 = false;
    int _sellItem6 = 0;
    bool _isGeneralStore7 = false;
    int _sellItem7 = 0;
    bool _isGeneralStore8 = false;
    int _sellItem8 = 0;
    bool _isGeneralStore9 = false;
    int _sellItem9 = 0;
    bool _isGeneralStore10 = false;
    int _sellItem10 = 0;
    RECORD(Record, _strStartTime, _strEndTime, _isGeneralStore1, _sellItem1, _isGeneralStore2, _sellItem2,
           _isGeneralStore3, _sellItem3, _isGeneralStore4, _sellItem4, _isGeneralStore5, _sellItem5, _isGeneralStore6,
           _sellItem6, _isGeneralStore7, _sellItem7, _isGeneralStore8, _sellItem8, _isGeneralStore9, _sellItem9,
           _isGeneralStore10, _sellItem10)
};

/// The last free pull of a gacha, in milliseconds since 1970.
struct GetGachaFreeTimeParamOutputData : Record {
    int _gachaId = 0;
    double _buyTime = 0;
    RECORD(Record, _gachaId, _buyTime)
};

/// The purchases of a limited shop row in the period of `_limitTime`.
struct GetShopBuyCountData : Record {
    std::int64_t _idx = 0;
    int _userId = 0;
    int _shopId = 0;
    int _count = 0;
    DateTime _limitTime;
    double _limitTimeDouble = 0;
    RECORD(Record, _idx, _userId, _shopId, _count, _limitTimeDouble)
};

/// The purchases of one step of a stepped offer.
struct GetShopBuyCountForStepData : Record {
    int _shopId = 0;
    int _count = 0;
    DateTime _buyTime;
    double _buyTimeDouble = 0;
    RECORD(Record, _shopId, _count, _buyTimeDouble)
};

/// The pulls of a gacha.
struct GetGatchaBuyCountData : Record {
    std::int64_t _idx = 0;
    int _userId = 0;
    int _gatchaId = 0;
    int _buyCount = 0;
    int _stepCompleteValue = 0;
    int _limitCount = 0;
    RECORD(Record, _idx, _userId, _gatchaId, _buyCount, _stepCompleteValue, _limitCount)
};

/// One day of a monthly package.
struct GetMonthlyDayData : Record {
    std::uint8_t _day = 0;
    bool _isReward = false;
    RECORD(Record, _day, _isReward)
};

/// A monthly package that the account holds.
struct GetMonthlyOutputData : Record {
    int _shopID = 0;
    double _startTimeDouble = 0;
    DateTime _startTime;
    List<GetMonthlyDayData> _checkReward;
    RECORD(Record, _shopID, _startTimeDouble, _checkReward)
};

struct GetMonthlyParamOutput : WWWParamOutput {
    List<GetMonthlyOutputData> _listData;
    RECORD(WWWParamOutput, _listData)
};
