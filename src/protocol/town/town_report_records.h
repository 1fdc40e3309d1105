/*
 * Carries what a town earned in a turn and the weekly income ranking that follows from it, and
 * then the changes to staff, themes and industry. The small Record types at the top are lines of a
 * report; they travel inside the lists and members of the larger answers. ReportTownParamOutput
 * gathers a turn into one message, and the ranking messages reuse its IncomeRankReportData.
 * Several answers are aliases of a common struct, while requests with equal fields are derived, so
 * that each stays a type of its own.
 */
#pragma once

#include "model/item.h"
#include "state/records/account.h"
#include "state/records/dungeon.h"
#include "state/records/industry.h"
#include "state/records/rewards.h"
#include "state/records/town.h"
#include "state/records/www_param.h"

/// What one facility, or one kind of facility, sold in a turn. Profit is in hundredths of gold.
struct FacilityReportTownPramOutPutData : Record {
    // Has to be declared, because the constructor below would otherwise remove it and a line could
    // not be made first and filled in later.
    FacilityReportTownPramOutPutData() = default;
    // Leaves demand and supply at 0. The arguments (12, 350, 0) give index 12, a profit of 3.5
    // gold and a line for a whole kind. Profit comes before the 64-bit index, and since both are
    // integers the compiler may accept them swapped.
    FacilityReportTownPramOutPutData(int index, int profit, std::int64_t idx)
        : _index(index), _profit(profit), _idx(idx) {}

    int _index = 0;
    int _demand = 0;
    int _supply = 0;
    // With a 32-bit int, hundredths leave room for about 21 million gold in one line, so add lines
    // up in a wider type.
    int _profit = 0;
    std::int64_t _idx = 0;  // 0 for a line of a whole kind.
    RECORD(Record, _index, _demand, _supply, _profit, _idx)
};

/// What a dungeon brought in since the last report.
struct DungeonReportTownPramOutPutData : Record {
    GetDungeonPramOutPutData _data;
    List<ItemReportTownPramOutPutData> _itemList;
    RECORD(Record, _data, _itemList)
};

/// A reward of a special facility.
struct FacilitySpecialReportTownPramOutPutData : Record {
    int _facilityId = 0;
    std::int64_t _facilityIdx = 0;
    std::int16_t _facilitySlot = 0;
    int _rewardId = 0;
    std::int64_t _rewardCount = 0;
    RECORD(Record, _facilityId, _facilityIdx, _facilitySlot, _rewardId, _rewardCount)
};

/// A player's standing in the weekly income ranking.
struct IncomeRankReportData : Record {
    // The year is not held, so the same week of two years looks alike in this record.
    int _weekOfYear = 0;
    bool _isView = false;
    std::int64_t _profit = 0;
    int _rank = 0;
    // The earlier figures stand beside the new ones, so a change can be shown from one record:
    // rank 3 after rank 5 is a rise of two places.
    std::int64_t _prevProfit = 0;
    int _prevRank = 0;
    bool _isRankReward = false;
    // Single flags rather than a list, so a further one needs its own field and its own place in
    // RECORD.
    bool _isCelebrate1 = false;
    bool _isCelebrate2 = false;
    bool _isCelebrate3 = false;
    RECORD(Record, _weekOfYear, _isView, _profit, _rank, _prevProfit, _prevRank, _isRankReward, _isCelebrate1,
           _isCelebrate2, _isCelebrate3)
};

/// A row of an income ranking.
struct GetIncomeRankingPramOutPutData : Record {
    int _rank = 0;
    int _userId = 0;
    std::string _userName;
    std::string _guildName;
    std::int64_t _profit = 0;
    int _titleId = 0;
    RECORD(Record, _rank, _userId, _userName, _guildName, _profit, _titleId)
};

/// One of the week's best three.
struct IncomeTopRankData : Record {
    // The row is contained, not inherited, so rank and name are reached through `_rankData`.
    GetIncomeRankingPramOutPutData _rankData;
    LeaderInfo _leaderInfo;
    RECORD(Record, _rankData, _leaderInfo)
};

// The lists start empty, so a reader can walk them without a test beforehand; an empty one has
// nothing to report.
struct ReportTownParamOutput : WWWParamOutput {
    std::int64_t _getMoney = 0;
    std::int64_t _getEventBonusMoney = 0;
    std::int64_t _getNpcBonusMoney = 0;
    std::int64_t _remainMoney = 0;
    std::int64_t _calcTurn = 0;
    int _year = 0;
    // This and the next two are single bytes with a range of 0 to 255. A C++ stream prints such a
    // type as a character, so convert it to int before writing it out.
    std::uint8_t _cycle = 0;
    std::uint8_t _month = 0;
    std::uint8_t _turn = 0;
    std::int64_t _totalTurn = 0;
    List<Shared<Item>> _itemList;
    TownStatePramOutPutData _data;
    // Lines for single facilities and for whole kinds share this type. Look at `_idx` before
    // adding profits up.
    List<FacilityReportTownPramOutPutData> _facilityList;
    List<DungeonReportTownPramOutPutData> _dungeonList;
    List<DungeonEventAttacked> _attackedList;
    List<DungeonEventCollapse> _collapseList;
    List<DungeonEventStrike> _strikeList;
    List<FacilitySpecialReportTownPramOutPutData> _rewardFacilitySpecialList;
    List<GetTownPramOutPutData> _updateFacilitySpecialList;
    // Held by value, so it is there even when nobody has filled it in; it is then all zeros and
    // false.
    IncomeRankReportData _IncomeRankReport;
    RECORD(WWWParamOutput, _getMoney, _getEventBonusMoney, _getNpcBonusMoney, _remainMoney, _calcTurn, _year, _cycle,
           _month, _turn, _totalTurn, _itemList, _data, _facilityList, _dungeonList, _attackedList, _collapseList,
           _strikeList, _rewardFacilitySpecialList, _updateFacilitySpecialList, _IncomeRankReport)
};

struct WeekOfYearParamInput : WWWParamInput {
    // The two requests derived from this add nothing; their type is what sets them apart.
    int _curWeekofyear = 0;
    RECORD(WWWParamInput, _curWeekofyear)
};
// Each request keeps a record of its own name, by which the connect configuration may route it.
struct GetIncomeRankingReportParamInput : WeekOfYearParamInput {};
struct CloseIncomeRankingReportParamInput : WeekOfYearParamInput {};

struct GetIncomeRankingReportParamOutput : WWWParamOutput {
    IncomeRankReportData _reportData;
    // A full report with its own flags, which `_prevProfit` and `_prevRank` inside `_reportData`
    // do not carry.
    IncomeRankReportData _prevReportData;
    List<IncomeTopRankData> _topRankList;
    List<Shared<Item>> _rewardList;
    RECORD(WWWParamOutput, _reportData, _prevReportData, _topRankList, _rewardList)
};

struct CelebrateIncomeRankingParamInput : WWWParamInput {
    int _curWeekofyear = 0;
    int _slot = 0;
    RECORD(WWWParamInput, _curWeekofyear, _slot)
};
struct CelebrateIncomeRankingParamOutput : WWWParamOutput {
    List<Shared<Item>> _rewardList;
    RECORD(WWWParamOutput, _rewardList)
};

struct GetIncomeRankingParamInput : WWWParamInput {
    int _weekofyear = 0;
    RECORD(WWWParamInput, _weekofyear)
};
// A type of its own, whereas its answer is an alias of GetIncomeRankingParamOutput. Code can tell
// the two requests apart by type, but not the two answers.
struct GetIncomeEachTurnRankingParamInput : GetIncomeRankingParamInput {};
struct GetIncomeRankingParamOutput : WWWParamOutput {
    int _weekofyear = 0;
    List<GetIncomeRankingPramOutPutData> _ranking;
    RECORD(WWWParamOutput, _weekofyear, _ranking)
};
using GetIncomeEachTurnRankingParamOutput = GetIncomeRankingParamOutput;

struct DeployTownParamInput : WWWParamInput {
    int _townId = 0;
    // Characters are named by 64-bit index; do not narrow them to int.
    List<std::int64_t> _charList;
    RECORD(WWWParamInput, _townId, _charList)
};
struct DeployTownParamOutput : WWWParamOutput {
    int _townId = 0;
    List<std::int64_t> _charList;
    TownStatePramOutPutData _data;
    RECORD(WWWParamOutput, _townId, _charList, _data)
};

struct SetNpcParamInput : WWWParamInput {
    int _npcId = 0;
    RECORD(WWWParamInput, _npcId)
};
// Setting a townsperson and changing the town's theme both answer with this, since each returns
// the town state and nothing more.
struct TownStateParamOutput : WWWParamOutput {
    TownStatePramOutPutData _data;
    RECORD(WWWParamOutput, _data)
};
using SetNpcParamOutput = TownStateParamOutput;

struct ChangeTownThemaParamInput : WWWParamInput {
    int _townThemaId = 0;
    RECORD(WWWParamInput, _townThemaId)
};
using ChangeTownThemaParamOutput = TownStateParamOutput;

struct ChangeFacilityThemaParamInput : WWWParamInput {
    GetTownPramOutPutData _data;
    int _facilityThemaId = 0;
    RECORD(WWWParamInput, _data, _facilityThemaId)
};
struct ChangeFacilityThemaParamOutput : WWWParamOutput {
    // Brings back the facility, not the theme; the purchase answers further down return the theme
    // record instead.
    GetTownPramOutPutData _data;
    RECORD(WWWParamOutput, _data)
};

struct BuyPeriodTownThemaParamInput : WWWParamInput {
    std::int64_t _idx = 0;
    int _townThemaId = 0;
    RECORD(WWWParamInput, _idx, _townThemaId)
};
struct BuyPeriodTownThemaParamOutput : WWWParamOutput {
    List<Shared<Item>> _itemList;
    GetTownThemaOutPutData _data;
    RECORD(WWWParamOutput, _itemList, _data)
};

struct BuyPeriodFacilityThemaParamInput : WWWParamInput {
    std::int64_t _idx = 0;
    int _facilityThemaId = 0;
    RECORD(WWWParamInput, _idx, _facilityThemaId)
};
struct BuyPeriodFacilityThemaParamOutput : WWWParamOutput {
    List<Shared<Item>> _itemList;
    GetFacilityThemaOutPutData _data;
    RECORD(WWWParamOutput, _itemList, _data)
};

struct IndustryChangeParamInput : WWWParamInput {
    int _industryPoint = 0;
    List<IndustryChangePramOutPutData> _listData;
    RECORD(WWWParamInput, _industryPoint, _listData)
};
// Takes the fields of a change as they are, but has an answer of its own, which adds gold, the
// maximum and the action points.
struct IndustryResetParamInput : IndustryChangeParamInput {};
struct IndustryChangeParamOutput : WWWParamOutput {
    int _industryPoint = 0;
    List<IndustryChangePramOutPutData> _listData;
    RECORD(WWWParamOutput, _industryPoint, _listData)
};
struct IndustryResetParamOutput : WWWParamOutput {
    std::int64_t _gold = 0;
    int _industryPoint = 0;
    int _maxIndustryPoint = 0;
    // Narrower than the point totals beside it: 32767 is the highest value it holds.
    std::int16_t _industryActionPoint = 0;
    List<IndustryChangePramOutPutData> _listData;
    RECORD(WWWParamOutput, _gold, _industryPoint, _maxIndustryPoint, _industryActionPoint, _listData)
};
struct IndustryLevelUpParamInput : WWWParamInput {
    int _industryIdx = 0;
    RECORD(WWWParamInput, _industryIdx)
};
struct IndustryLevelUpParamOutput : WWWParamOutput {
    int _industryIdx = 0;
    // One byte, so levels above 255 do not fit.
    std::uint8_t _level = 0;
    List<Shared<Item>> _itemList;
    RECORD(WWWParamOutput, _industryIdx, _level, _itemList)
};
