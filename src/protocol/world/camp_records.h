/*
 * Carries the messages for camps in the world, from construction and staffing to reports, battle
 * history and demolition. Most answers build on CampParamOutput, which holds the camp and is
 * extended once with the area and once with the items. Aliases then give these few shapes the
 * names of the single answers. Requests on a standing camp name it by `_campIdx`.
 */
#pragma once

#include "state/records/rewards.h"
#include "state/records/world.h"
#include "state/records/world_camp.h"
#include "state/records/www_param.h"

/// An answer that is a camp and nothing more.
struct CampParamOutput : WWWParamOutput {
    // Starts as an empty camp instead of a null pointer, so a fresh answer can be dereferenced at
    // once. Assigning null to it ends that guarantee.
    Shared<WorldCamp> _camp = MakeShared<WorldCamp>();
    RECORD(WWWParamOutput, _camp)
};

// RECORD is given CampParamOutput, the direct base, where `_camp` is listed already; just the
// added field is named here.
struct CampAndAreaParamOutput : CampParamOutput {
    GetWorldPramOutPutData _data;
    RECORD(CampParamOutput, _data)
};

struct CampAndCostParamOutput : CampParamOutput {
    List<Shared<Item>> _items;
    RECORD(CampParamOutput, _items)
};

struct CalcWorldCampParamInput : WWWParamInput {
    std::int64_t _campIdx = 0;
    int _campId = 0;
    int _worldId = 0;
    RECORD(WWWParamInput, _campIdx, _campId, _worldId)
};
using CalcWorldCampParamOutput = CampAndAreaParamOutput;

struct GetInfoWorldCampParamInput : WWWParamInput {
    std::int64_t _campIdx = 0;
    int _worldId = 0;
    int _campGrade = 0;
    RECORD(WWWParamInput, _campIdx, _worldId, _campGrade)
};
using GetInfoWorldCampParamOutput = CampParamOutput;
/// Nothing of its own; the connect configuration routes the request by this name, which is not its action's.
struct GetFindCampBaseReq : WWWParamInput {};
using GetFindCampBaseAck = CampParamOutput;

struct GetTicketWorldCampParamOutput : WWWParamOutput {
    double _endTimeDouble = 0;
    RECORD(WWWParamOutput, _endTimeDouble)
};

struct GetCampBaseBattleHistoryReq : WWWParamInput {
    std::int64_t _campIdx = 0;
    RECORD(WWWParamInput, _campIdx)
};
struct GetCampBaseBattleHistoryAck : WWWParamOutput {
    List<Shared<CampBaseHistory>> _list;
    RECORD(WWWParamOutput, _list)
};

// Has no `_campIdx`, because the camp does not stand yet when this is sent.
struct ConstructWorldCampParamInput : WWWParamInput {
    int _campId = 0;
    int _worldId = 0;
    std::int64_t _worldIdx = 0;
    RECORD(WWWParamInput, _campId, _worldId, _worldIdx)
};
using ConstructWorldCampParamOutput = CampAndCostParamOutput;

/// The whole staff after the change, in slot order.
struct ChangeCharacterCampParamInput : WWWParamInput {
    std::int64_t _campIdx = 0;
    int _worldId = 0;
    int _campId = 0;
    // To add 13 to a staff of 11 and 12, send all three; a list with 13 alone would describe a
    // staff of one.
    List<std::int64_t> _charIdxs;
    List<std::int64_t> _monIdxs;
    std::int64_t _worldIdx = 0;
    RECORD(WWWParamInput, _campIdx, _worldId, _campId, _charIdxs, _monIdxs, _worldIdx)
};
using ChangeCharacterCampParamOutput = CampAndAreaParamOutput;

struct DemolishWorldCampParamInput : WWWParamInput {
    std::int64_t _campIdx = 0;
    int _campId = 0;
    int _worldId = 0;
    std::int64_t _worldIdx = 0;
    bool _isReport = false;
    bool _isEndTime = false;
    RECORD(WWWParamInput, _campIdx, _campId, _worldId, _worldIdx, _isReport, _isEndTime)
};
// Holds its own `_camp` and does not derive from CampParamOutput, so code written for that base
// cannot take it.
struct DemolishWorldCampParamOutput : WWWParamOutput {
    Shared<WorldCamp> _camp = MakeShared<WorldCamp>();
    int _resultCount = 0;
    List<ItemReportTownPramOutPutData> _resultItemList;
    List<Shared<Item>> _itemList;
    RECORD(WWWParamOutput, _camp, _resultCount, _resultItemList, _itemList)
};

struct ReportWorldCamp2ParamInput : WWWParamInput {
    std::int64_t _campIdx = 0;
    int _campId = 0;
    int _worldId = 0;
    bool _useExploreAP = false;
    RECORD(WWWParamInput, _campIdx, _campId, _worldId, _useExploreAP)
};
struct ReportWorldCamp2ParamOutput : WWWParamOutput {
    Shared<WorldCamp> _camp = MakeShared<WorldCamp>();
    int _resultCount = 0;
    // Report lines in this list, Item objects in the next; the element types differ, so the two
    // cannot be merged as they stand.
    List<ItemReportTownPramOutPutData> _resultItemList;
    List<Shared<Item>> _itemList;
    int _exploreAP = 0;
    double _exploreAPTimeDouble = 0;
    // The area comes along as in CampAndAreaParamOutput, but this struct is unrelated to it.
    GetWorldPramOutPutData _data;
    RECORD(WWWParamOutput, _camp, _resultCount, _resultItemList, _itemList, _exploreAP, _exploreAPTimeDouble, _data)
};

struct BuyCampBaseBattleSkillReq : WWWParamInput {
    std::int64_t _campIdx = 0;
    int _worldId = 0;
    int _campId = 0;
    int _campBuffId = 0;
    // Listed in RECORD as a DateTime, whereas the times in the answers above are held as doubles.
    DateTime _checkTime;
    RECORD(WWWParamInput, _campIdx, _worldId, _campId, _campBuffId, _checkTime)
};
using BuyCampBaseBattleSkillAck = CampAndCostParamOutput;
