/*
 * Carries the requests and replies about other worlds' cities, tiles, guardposts, fortresses and
 * trade centres as plain data, with no logic of its own. Requests build on WWWParamInput and
 * replies on WWWParamOutput, some requests through a shared base that already holds their fields.
 * A record with fields of its own names its base and those fields again in its RECORD line, so a
 * new field has to be added in both places. Replies often repeat the ids of their request, which
 * lets the receiver match the result to a city or trade centre without keeping the request.
 */
#pragma once

#include "model/item.h"
#include "state/records/new_essence.h"
#include "state/records/other_world.h"
#include "state/records/www_param.h"

struct GetCityInfoParamOutput : WWWParamOutput {
    // The entries are shared pointers, so copying one gives a second handle to the same
    // CityInfoData. That type also appears in the replies for world creation, schedule, tiles and
    // report, so a change to it reaches all of them.
    List<Shared<CityInfoData>> _cityInfoList;
    RECORD(WWWParamOutput, _cityInfoList)
};

struct GetRegistrationParamInput : WWWParamInput {
    List<int> _worldIdList;
    RECORD(WWWParamInput, _worldIdList)
};

struct GetRegistrationParamOutput : WWWParamOutput {
    // One flat list answers a request that may name several worlds; nothing at this level groups
    // the entries by world.
    List<Shared<RegistrationParam>> _registrationParam;
    RECORD(WWWParamOutput, _registrationParam)
};

struct GetGuardpostParamInput : WWWParamInput {
    int _worldId = 0;
    int _cityId = 0;
    RECORD(WWWParamInput, _worldId, _cityId)
};

struct GetGuardpostParamOutput : WWWParamOutput {
    // Held by value, unlike the Shared entries of the neighbouring lists: changing a copy of an
    // entry leaves the list as it was, so take a reference to edit in place.
    List<GuardpostPramOutPutData> _list;
    RECORD(WWWParamOutput, _list)
};

struct GetNewEssenceParamInput : WWWParamInput {
    List<int> _worldIdList;
    // Sent beside the list and not checked against it here; it stays 0 unless the caller sets it.
    int _selectWorld = 0;
    RECORD(WWWParamInput, _worldIdList, _selectWorld)
};

struct GetNewEssenceParamOutput : WWWParamOutput {
    List<Shared<NewEssenceData>> _essenceDataList;
    RECORD(WWWParamOutput, _essenceDataList)
};

struct CreateWorldParamInput : WWWParamInput {
    List<int> _worldList;
    RECORD(WWWParamInput, _worldList)
};

struct CreateWorldParamOutput : WWWParamOutput {
    List<Shared<CityInfoData>> _cityDataList;
    RECORD(WWWParamOutput, _cityDataList)
};

struct CalcScheduleParamInput : WWWParamInput {
    int _worldId = 0;
    int _cityId = 0;
    // An index is 64-bit while an id is an int. Passing an index where an id is expected compiles
    // but can cut off its high bits, so keep the two apart.
    std::int64_t _cityIdx = 0;
    RECORD(WWWParamInput, _worldId, _cityId, _cityIdx)
};

struct CalcScheduleParamOutput : WWWParamOutput {
    bool _isCalc = false;
    // Has no initialiser, whereas the tile and report replies create their CityInfoData up front.
    // Test it before following it.
    Shared<CityInfoData> _cityInfo;
    List<GuardpostPramOutPutData> _guardpostList;
    List<TilePramOutPutData> _tileList;
    List<Shared<FortressData>> _fortList;
    RECORD(WWWParamOutput, _isCalc, _cityInfo, _guardpostList, _tileList, _fortList)
};

struct CreateCityParamInput : WWWParamInput {
    int _worldId = 0;
    int _cityId = 0;
    RECORD(WWWParamInput, _worldId, _cityId)
};

struct CreateCityParamOutput : WWWParamOutput {
    int _worldId = 0;
    int _cityId = 0;
    // The three parts are created with the record, so code that fills or reads them finds an
    // object even before a reply has been read into it. An untouched part therefore looks like
    // default data, not like a null pointer.
    Shared<LordData> _lordData = MakeShared<LordData>();
    Shared<CharacterRegistrationData> _registrationData = MakeShared<CharacterRegistrationData>();
    Shared<TradeCenterData> _tradeCenterData = MakeShared<TradeCenterData>();
    RECORD(WWWParamOutput, _worldId, _cityId, _lordData, _registrationData, _tradeCenterData)
};

/// The tiles of a city name it as the schedule does, by a record of their own name for the connect configuration to
/// route.
struct GetTileParamInput : CalcScheduleParamInput {};

struct GetTileParamOutput : WWWParamOutput {
    List<TilePramOutPutData> _list;
    // A single guardpost by value, so it is present even when nothing was filled in; its own
    // fields have to tell whether it means anything.
    GuardpostPramOutPutData _guardpost;
    Shared<CityInfoData> _cityInfo = MakeShared<CityInfoData>();
    RECORD(WWWParamOutput, _list, _guardpost, _cityInfo)
};

/// A city named by its index as both world and city, as the report and the town are.
struct CityIndexParamInput : WWWParamInput {
    // World and city are each given as an index and an id. The order here is index first, then id,
    // and differs from other requests, so set the fields by name.
    std::int64_t _worldIdx = 0;
    int _worldId = 0;
    std::int64_t _cityIdx = 0;
    int _cityId = 0;
    RECORD(WWWParamInput, _worldIdx, _worldId, _cityIdx, _cityId)
};
// Each request keeps a record of its own name, by which the connect configuration may route it.
struct ReportOtherWorldParamInput : CityIndexParamInput {};
struct GetOtherTownParamInput : CityIndexParamInput {};

struct ReportOtherWorldParamOutput : WWWParamOutput {
    Shared<CityInfoData> _cityInfo = MakeShared<CityInfoData>();
    List<GuardpostPramOutPutData> _list;
    List<Shared<Item>> _itemList;
    RECORD(WWWParamOutput, _cityInfo, _list, _itemList)
};

struct GetFortressParamInput : WWWParamInput {
    int _worldId = 0;
    int _cityId = 0;
    RECORD(WWWParamInput, _worldId, _cityId)
};

struct GetFortressParamOutput : WWWParamOutput {
    List<Shared<FortressData>> _fortressDataList;
    RECORD(WWWParamOutput, _fortressDataList)
};

struct GetTradeCenterParamInput : WWWParamInput {
    int _worldId = 0;
    int _cityId = 0;
    // The trade centre is named by both index and id, and the reply repeats both along with the
    // world and city.
    std::int64_t _tradeCenterIdx = 0;
    int _tradeCenterId = 0;
    RECORD(WWWParamInput, _worldId, _cityId, _tradeCenterIdx, _tradeCenterId)
};

struct GetTradeCenterParamOutput : WWWParamOutput {
    int _worldId = 0;
    int _cityId = 0;
    std::int64_t _tradeCenterIdx = 0;
    int _tradeCenterId = 0;
    Shared<TradeCenterData> _tradeCenterData = MakeShared<TradeCenterData>();
    RECORD(WWWParamOutput, _worldId, _cityId, _tradeCenterIdx, _tradeCenterId, _tradeCenterData)
};

struct BuyTradeCenterParamInput : WWWParamInput {
    int _worldId = 0;
    std::int64_t _tradeCenterIdx = 0;
    int _tradeCenterId = 0;
    int _productionId = 0;
    int _craftCount = 0;
    // Defaults to false, so a caller that has the buff must set it explicitly; the same flag
    // appears in InitTradeCenterParamInput.
    bool _isEventBuff = false;
    RECORD(WWWParamInput, _worldId, _tradeCenterIdx, _tradeCenterId, _productionId, _craftCount, _isEventBuff)
};

struct BuyTradeCenterParamOutput : WWWParamOutput {
    int _worldId = 0;
    std::int64_t _tradeCenterIdx = 0;
    int _tradeCenterId = 0;
    int _productionId = 0;
    // Gold is 64-bit while the two cash amounts are ints; code that handles them alike should
    // widen to 64 bits and not narrow the gold.
    std::int64_t _gold = 0;
    int _cash = 0;
    int _eventCash = 0;
    // Arithmetic on a 16-bit value is done in int, so storing a result back narrows it; keep it
    // within 32767.
    std::int16_t _remainTradeCount = 0;
    double _remainTradeUpdateTimeDouble = 0;
    List<Shared<Item>> _itemList;
    // Created empty with the record and separate from _itemList, so a non-null pointer alone does
    // not show that an item was traded.
    Shared<Item> _tradeItem = MakeShared<Item>();
    // This and the next field are text, not lists, and must be parsed before their types and
    // counts can be used.
    std::string _strItemTypeList;
    std::string _strItemCountList;
    RECORD(WWWParamOutput, _worldId, _tradeCenterIdx, _tradeCenterId, _productionId, _gold, _cash, _eventCash,
           _remainTradeCount, _remainTradeUpdateTimeDouble, _itemList, _tradeItem, _strItemTypeList, _strItemCountList)
};

struct InitTradeCenterParamInput : WWWParamInput {
    std::int64_t _tradeCenterIdx = 0;
    int _worldId = 0;
    bool _isEventBuff = false;
    RECORD(WWWParamInput, _tradeCenterIdx, _worldId, _isEventBuff)
};

struct InitTradeCenterParamOutput : WWWParamOutput {
    int _worldId = 0;
    int _cityId = 0;
    // The request names only the world and the trade centre index; the city's index and id come
    // back with the reply.
    std::int64_t _cityIdx = 0;
    std::int64_t _tradeCenterIdx = 0;
    int _tradeCenterId = 0;
    List<Shared<Item>> _itemList;
    std::int16_t _remainTradeCount = 0;
    double _remainTradeUpdateTimeDouble = 0;
    RECORD(WWWParamOutput, _worldId, _cityId, _cityIdx, _tradeCenterIdx, _tradeCenterId, _itemList, _remainTradeCount,
           _remainTradeUpdateTimeDouble)
};

struct UpgradeTradeCenterParamInput : WWWParamInput {
    int _worldId = 0;
    int _cityId = 0;
    std::int16_t _level = 0;
    std::int64_t _tradeCenterIdx = 0;
    int _tradeCenterId = 0;
    RECORD(WWWParamInput, _worldId, _cityId, _level, _tradeCenterIdx, _tradeCenterId)
};

struct UpgradeTradeCenterParamOutput : WWWParamOutput {
    int _worldId = 0;
    int _cityId = 0;
    std::int16_t _level = 0;
    std::int64_t _tradeCenterIdx = 0;
    int _tradeCenterId = 0;
    std::int16_t _remainTradeCount = 0;
    List<Shared<Item>> _itemList;
    RECORD(WWWParamOutput, _worldId, _cityId, _level, _tradeCenterIdx, _tradeCenterId, _remainTradeCount, _itemList)
};

struct DeployGuardpostParamInput : WWWParamInput {
    int _worldId = 0;
    int _cityId = 0;
    int _tileId = 0;
    // The guardpost and the character are each named by a 64-bit index and an int id, next to the
    // tile that receives the guardpost.
    std::int64_t _guardpostIdx = 0;
    int _guardpostId = 0;
    std::int64_t _charIdx = 0;
    int _charId = 0;
    RECORD(WWWParamInput, _worldId, _cityId, _tileId, _guardpostIdx, _guardpostId, _charIdx, _charId)
};

struct DeployGuardpostParamOutput : WWWParamOutput {
    GuardpostPramOutPutData _data;
    RECORD(WWWParamOutput, _data)
};

struct UpgradeGuardpostParamInput : WWWParamInput {
    int _worldId = 0;
    int _cityId = 0;
    int _tileId = 0;
    std::int64_t _guardpostIdx = 0;
    int _guardpostId = 0;
    std::int16_t _guardpostLevel = 0;
    RECORD(WWWParamInput, _worldId, _cityId, _tileId, _guardpostIdx, _guardpostId, _guardpostLevel)
};

struct UpgradeGuardpostParamOutput : WWWParamOutput {
    List<Shared<Item>> _itemList;
    // The same value type as in the deploy reply and the guardpost lists, so one routine can take
    // the result of either action.
    GuardpostPramOutPutData _data;
    RECORD(WWWParamOutput, _itemList, _data)
};
