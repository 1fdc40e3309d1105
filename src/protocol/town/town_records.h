/*
 * Carries the requests and answers for a town: its facilities, themes, townspeople, pub,
 * production, extension and alchemy. A change is sent as an input record, and its output record
 * brings the new state together with the balances or items that the change touched.
 * GetTownPramOutPutData describes one facility and is the common currency of the building, moving
 * and alchemy messages. RECORD knows a field only when it is named there, so a new member has to
 * be added to that list as well as declared.
 */
#pragma once

#include "model/item.h"
#include "protocol/town/town_report_records.h"
#include "state/records/industry.h"
#include "state/records/town.h"
#include "state/records/www_param.h"

struct GetTownParamOutput : WWWParamOutput {
    List<GetTownPramOutPutData> _listData;
    RECORD(WWWParamOutput, _listData)
};

struct GetTownThemaParamOutput : WWWParamOutput {
    List<GetTownThemaOutPutData> _data;
    RECORD(WWWParamOutput, _data)
};

struct GetFacilityThemaParamOutput : WWWParamOutput {
    List<GetFacilityThemaOutPutData> _data;
    RECORD(WWWParamOutput, _data)
};

struct GetNpcParamOutput : WWWParamOutput {
    List<Npc> _data;
    RECORD(WWWParamOutput, _data)
};

struct GetPubParamOutput : WWWParamOutput {
    double _updateTimeDouble = 0;
    List<GetPubPramOutPutData> _charList;
    RECORD(WWWParamOutput, _updateTimeDouble, _charList)
};

struct GetIndustryParamOutput : WWWParamOutput {
    List<GetIndustryPramOutPutData> _listData;
    RECORD(WWWParamOutput, _listData)
};

struct ChangetPubParamInput : WWWParamInput {
    bool _useCash = false;
    int _useTicketId = 0;  // 0 for none; both unset for the free refresh.
    RECORD(WWWParamInput, _useCash, _useTicketId)
};
struct ChangePubParamOutput : WWWParamOutput {
    // Repeats the request's choice, so that the answer can be handled without the request at hand.
    bool _useCash = false;
    int _cash = 0;
    int _eventCash = 0;
    double _updateTimeDouble = 0;
    // The element type is that of GetPubParamOutput, so the same code can take the list from a
    // read or from a refresh.
    List<GetPubPramOutPutData> _charList;
    List<Shared<Item>> _itemList;
    RECORD(WWWParamOutput, _useCash, _cash, _eventCash, _updateTimeDouble, _charList, _itemList)
};

// Building and arranging the town.
struct FacilityParamInput : WWWParamInput {
    // The whole facility record travels, not just an id. The derived requests add no field and
    // differ in their type alone.
    GetTownPramOutPutData _data;
    RECORD(WWWParamInput, _data)
};
// Each request keeps a record of its own name, by which the connect configuration may route it.
struct BuildFacilityParamInput : FacilityParamInput {};
struct DestroyFacilityParamInput : FacilityParamInput {};
struct ProfitFacilityParamInput : FacilityParamInput {};

/// A facility after a change that costs something.
struct FacilityCostParamOutput : WWWParamOutput {
    // The build and upgrade answers are aliases of this struct and so one type to the compiler:
    // overloads cannot tell them apart, and a field added here appears in both.
    GetTownPramOutPutData _data;
    // Gold is 64 bits wide while both cash amounts are int, so keep the wider type when copying it
    // out.
    std::int64_t _gold = 0;
    int _cash = 0;
    int _eventCash = 0;
    int _actionPoint = 0;
    List<Shared<Item>> _itemList;
    RECORD(WWWParamOutput, _data, _gold, _cash, _eventCash, _actionPoint, _itemList)
};
using BuildFacilityParamOutput = FacilityCostParamOutput;
using UpgradeFacilityParamOutput = FacilityCostParamOutput;

// Not derived from FacilityParamInput, although it starts with the same `_data`; code that takes
// that base will not accept it.
struct UpgradeFacilityParamInput : WWWParamInput {
    GetTownPramOutPutData _data;
    int _useUpgradeTicketId = 0;  // 0: the next level's items.
    RECORD(WWWParamInput, _data, _useUpgradeTicketId)
};

struct DestroyFacilityParamOutput : WWWParamOutput {
    GetTownPramOutPutData _data;
    RECORD(WWWParamOutput, _data)
};

struct MoveFacilityParamParamInput : WWWParamInput {
    std::int16_t _beforeSlot = 0;
    std::int16_t _afterSlot = 0;
    RECORD(WWWParamInput, _beforeSlot, _afterSlot)
};
// Before and after name slots in the request but facilities here. With `_beforeSlot` 3 and
// `_afterSlot` 7, `_beforeData` is what stood on slot 7, not what stood on slot 3.
struct MoveFacilityParamParamOutput : WWWParamOutput {
    GetTownPramOutPutData _beforeData;  // What stood on the target slot; `_idx` 0 when it was free.
    GetTownPramOutPutData _afterData;
    RECORD(WWWParamOutput, _beforeData, _afterData)
};

// Names no direction, so the new one has to be read from `_direction` in the answer.
struct RotateFacilityParamParamInput : WWWParamInput {
    int _facilityId = 0;
    std::int16_t _slot = 0;
    RECORD(WWWParamInput, _facilityId, _slot)
};
struct RotateFacilityParamParamOutput : WWWParamOutput {
    int _facilityId = 0;
    std::int16_t _slot = 0;
    std::uint8_t _direction = 0;
    RECORD(WWWParamOutput, _facilityId, _slot, _direction)
};

struct ProfitFacilityParamOutput : WWWParamOutput {
    GetTownPramOutPutData _data;
    List<Shared<Item>> _itemList;
    // The turn report lists special rewards with this same type, which is why its header is
    // included here.
    List<FacilitySpecialReportTownPramOutPutData> _rewardFacilitySpecialList;
    RECORD(WWWParamOutput, _data, _itemList, _rewardFacilitySpecialList)
};

struct ProductionTownParamInput : WWWParamInput {
    int _facilityId = 0;
    int _productionId = 0;
    // Starts at 1, so a request that leaves it alone asks for a single craft.
    int _craftCount = 1;
    // Ids in this list, 64-bit indexes in the next. The record does not compare their lengths.
    List<int> _materialEquipItemIdList;
    List<std::int64_t> _materialEquipItemIdxList;
    RECORD(WWWParamInput, _facilityId, _productionId, _craftCount, _materialEquipItemIdList, _materialEquipItemIdxList)
};
struct ProductionTownParamOutput : WWWParamOutput {
    int _facilityId = 0;
    int _productionId = 0;
    std::int64_t _gold = 0;
    int _cash = 0;
    int _eventCash = 0;
    int _resultLuckyEnchant = 0;
    List<Shared<Item>> _itemList;
    RECORD(WWWParamOutput, _facilityId, _productionId, _gold, _cash, _eventCash, _resultLuckyEnchant, _itemList)
};

// The town as a whole.
struct ChangeTownNameParamInput : WWWParamInput {
    std::string _townName;
    RECORD(WWWParamInput, _townName)
};
struct ChangeTownNameParamOutput : WWWParamOutput {
    std::string _townName;
    RECORD(WWWParamOutput, _townName)
};

struct ExtendTownParamInput : WWWParamInput {
    int _townId = 0;
    RECORD(WWWParamInput, _townId)
};
struct ExtendTownParamOutput : WWWParamOutput {
    int _townId = 0;
    std::int64_t _gold = 0;
    int _cash = 0;
    int _eventCash = 0;
    List<Shared<Item>> _itemList;
    // The state of the whole town, not the facility record that `_data` holds in the building
    // messages.
    TownStatePramOutPutData _data;
    RECORD(WWWParamOutput, _townId, _gold, _cash, _eventCash, _itemList, _data)
};

// The alchemy workshop.
struct ChangeItemAlchemyFacilityParamInput : WWWParamInput {
    GetTownPramOutPutData _data;
    int _productionId = 0;
    RECORD(WWWParamInput, _data, _productionId)
};
// Serves both changing the product and adding fuel, through the two aliases below.
struct AlchemyFacilityParamOutput : WWWParamOutput {
    GetTownPramOutPutData _data;
    List<Shared<Item>> _itemList;
    RECORD(WWWParamOutput, _data, _itemList)
};
using ChangeItemAlchemyFacilityParamOutput = AlchemyFacilityParamOutput;
using AddFuelAlchemyFacilityParamOutput = AlchemyFacilityParamOutput;

struct AddFuelAlchemyFacilityParamInput : WWWParamInput {
    GetTownPramOutPutData _data;
    List<Shared<Item>> _itemList;  // Each with its index and the count given up.
    RECORD(WWWParamInput, _data, _itemList)
};
