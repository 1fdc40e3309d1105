#pragma once

#include "model/item.h"
#include "state/records/www_param.h"

// Every auction record carries `_BUY`: true for the purchase-request side of the market, false for sale listings.

/// The query of one page of registrations; its answer repeats it.
struct AuctionQuery {
    bool _BUY = false;
    bool _isBuy = true;  // The market's tabs, as against the player's own registrations.
    std::uint8_t _sort = 1;
    bool _isAscend = false;
    std::uint8_t _mainType = 0;
    int _type = 0;
    int _subType = 0;
    std::uint8_t _grade = 0;  // Bit k for grade toggle k; toggle 0 is every grade.
    std::string _search;
    std::int64_t _priceMin = -1;
    std::int64_t _priceMax = -1;
    int _enchantMin = -1;
    int _enchantMax = -1;
    std::uint8_t _magicType = 0;
    int _page = 1;
    int _countPerPage = 8;
};

struct GetAuctionParamInput : WWWParamInput, AuctionQuery {
    List<int> _searchItemIdList;
    RECORD(WWWParamInput, _BUY, _isBuy, _sort, _isAscend, _mainType, _type, _subType, _grade, _search, _priceMin,
           _priceMax, _enchantMin, _enchantMax, _magicType, _page, _countPerPage, _searchItemIdList)
};

/// One registration: a sale listing (`_type` 1) or a purchase request (`_type` 2).
struct GetAuctionPramOutPutData : Record {
    static constexpr std::uint8_t kListing = 1;
    static constexpr std::uint8_t kRequest = 2;

    std::int64_t _idx = 0;
    int _userId = 0;
    int _buyUserId = 0;
    DateTime _registerTime;  // From the next field, on arrival.
    double _registerTimeDouble = 0;
    int _itemId = 0;
    int _itemCount = 0;
    std::int64_t _itemPrice = 0;  // For all `_itemCount` of them.
    std::int64_t _itemPriceEachCount = 0;
    std::uint8_t _itemGrade = 0;
    std::uint8_t _type = kListing;
    std::uint8_t _enchantLevel = 0;
    int _magicId = 0;
    int _magicClientId = 0;
    RECORD(Record, _idx, _userId, _buyUserId, _registerTimeDouble, _itemId, _itemCount, _itemPrice, _itemPriceEachCount,
           _itemGrade, _type, _enchantLevel, _magicId, _magicClientId)
};

struct GetAuctionParamOutput : WWWParamOutput, AuctionQuery {
    int _maxPage = 0;
    int _count = 0;  // The player's registrations.
    List<Shared<GetAuctionPramOutPutData>> _listData;
    RECORD(WWWParamOutput, _BUY, _isBuy, _sort, _isAscend, _mainType, _type, _subType, _grade, _search, _priceMin,
           _priceMax, _enchantMin, _enchantMax, _magicType, _page, _countPerPage, _maxPage, _count, _listData)
};

/// What an item is, as the auction's requests name it.
struct AuctionItemKind {
    int _itemId = 0;
    std::uint8_t _mainType = 0;
    int _type = 0;
    int _subType = 0;
};

struct GetAuctionPriceParamInput : WWWParamInput, AuctionItemKind {
    bool _BUY = false;
    std::int64_t _itemIdx = 0;
    std::uint8_t _enchantLevel = 0;
    int _magicId = 0;
    int _magicClientId = 0;
    RECORD(WWWParamInput, _BUY, _itemIdx, _itemId, _mainType, _type, _subType, _enchantLevel, _magicId, _magicClientId)
};
struct GetAuctionPriceParamOutput : WWWParamOutput, AuctionItemKind {
    bool _BUY = false;
    std::int64_t _itemIdx = 0;
    std::uint8_t _enchantLevel = 0;
    int _magicId = 0;
    int _magicClientId = 0;
    std::int64_t _priceEachCount = 0;  // The market price of one.
    RECORD(WWWParamOutput, _BUY, _itemIdx, _itemId, _mainType, _type, _subType, _enchantLevel, _magicId, _magicClientId,
           _priceEachCount)
};

/// Buys a listing, or fills a request; cancels one's own registration.
struct AuctionDeal : AuctionItemKind {
    bool _BUY = false;
    std::int64_t _auctionIdx = 0;
};

struct BuyAuctionParamInput : WWWParamInput, AuctionDeal {
    RECORD(WWWParamInput, _BUY, _auctionIdx, _itemId, _mainType, _type, _subType)
};
struct BuyAuctionParamOutput : WWWParamOutput, AuctionDeal {
    std::int64_t _gold = 0;
    int _cash = 0;
    int _eventCash = 0;
    List<Shared<Item>> _itemList;
    RECORD(WWWParamOutput, _BUY, _auctionIdx, _itemId, _mainType, _type, _subType, _gold, _cash, _eventCash, _itemList)
};

struct CancelAuctionParamInput : WWWParamInput, AuctionDeal {
    RECORD(WWWParamInput, _BUY, _auctionIdx, _itemId, _mainType, _type, _subType)
};
struct CancelAuctionParamOutput : WWWParamOutput, AuctionDeal {
    RECORD(WWWParamOutput, _BUY, _auctionIdx, _itemId, _mainType, _type, _subType)
};

struct AuctionRegistration : AuctionItemKind {
    bool _BUY = false;
    std::int64_t _itemIdx = 0;
    int _itemCount = 1;
    std::uint8_t _enchantLevel = 0;
    int _magicId = 0;
    int _magicClientId = 0;
    std::int64_t _price = 0;  // For all of them.
};

struct SellAuctionParamInput : WWWParamInput, AuctionRegistration {
    RECORD(WWWParamInput, _BUY, _itemIdx, _itemId, _itemCount, _mainType, _type, _subType, _enchantLevel, _magicId,
           _magicClientId, _price)
};
struct SellAuctionParamOutput : WWWParamOutput, AuctionRegistration {
    std::int64_t _gold = 0;
    int _cash = 0;
    int _eventCash = 0;
    std::int16_t _auctionActionPoint = 0;  // Free registrations left.
    double _auctionActionPointUpdateTimeDouble = 0;
    List<Shared<Item>> _itemList;
    RECORD(WWWParamOutput, _BUY, _itemIdx, _itemId, _itemCount, _mainType, _type, _subType, _enchantLevel, _magicId,
           _magicClientId, _price, _gold, _cash, _eventCash, _auctionActionPoint, _auctionActionPointUpdateTimeDouble,
           _itemList)
};
