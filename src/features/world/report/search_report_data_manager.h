#pragma once

#include "protocol/world/camp_records.h"
#include "protocol/world/explore_records.h"

/// One result of an exploration, and which of the things now in its area it found.
struct SearchReportData {
    /// The area as it is held now.
    Shared<World> Area() const;
    // Whether the find is still there.
    bool HoldsDungeon() const { return _findDungeon && Area()->_findDungeonId > 0; }
    bool HoldsMonster() const { return _findMonster && Area()->_findMonsterId != 0; }
    bool HoldsEssence() const { return _findEssence && Area()->_findEssenceIdx > 0; }
    bool HoldsEventEssence() const { return _findEventEssence && Area()->_eventEssenceIdx > 0; }

    ResultExploreWorldParamOutput _output;
    bool _findDungeon = false;
    bool _findMonster = false;
    bool _findEssence = false;
    bool _findEventEssence = false;
};

/// Keeps what the last report collected, so that it can be shown again after a battle. One entry to an area.
class SearchReportDataManager {
public:
    static SearchReportDataManager& Instance() { return Service<SearchReportDataManager>(); }

    int Count() const { return _searchReportDataList.Count(); }
    int CountCampReport() const { return _campReportDataList.Count(); }
    void Add(const SearchReportData& report) { _searchReportDataList.Set(report._output._worldId, report); }
    void AddCampData(const ReportWorldCamp2ParamOutput& collection);
    /// Keeps the greeting rewards.
    void Clear();
    /// At a login. The reports of another account are forgotten, greeting rewards and all: their views would read
    /// areas that this account does not hold. The same account finds its reports again.
    void KeepFor(int userId);

    // In the order in which they were stored.
    List<SearchReportData> Reports() const { return _searchReportDataList.Values(); }
    List<ReportWorldCamp2ParamOutput> CampReports() const { return _campReportDataList.Values(); }
    /// The highest area first.
    List<SearchReportData> GetListOrderByWorldId() const;
    /// The areas whose reported monster is still there and is no world boss.
    List<Shared<World>> GetMonsterList() const;

    /// What the last greeting brought, while its popup has to be shown again.
    std::optional<List<Shared<Item>>> _rewardItemList;

private:
    OrderedMap<int, SearchReportData> _searchReportDataList;
    OrderedMap<int, ReportWorldCamp2ParamOutput> _campReportDataList;
    /// The account whose areas the reports are of.
    int _userId = 0;
};
