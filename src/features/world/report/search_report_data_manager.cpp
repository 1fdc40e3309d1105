/*
 * Stores the results of explorations and camps by area id and answers what of them still stands.
 * Finds are checked against the area as the inventory holds it now, so a monster that is gone
 * drops out without any change to the store.
 */
#include "features/world/report/search_report_data_manager.h"

#include "protocol/world/camp_records.h"
#include "state/inventory.h"
#include "state/records/world.h"

Shared<World> SearchReportData::Area() const { return Inventory::Instance().GetWorld(_output._worldId); }

void SearchReportDataManager::AddCampData(const ReportWorldCamp2ParamOutput& collection) {
    // A second collection from the same area replaces the first.
    _campReportDataList.Set(collection._camp->_worldId, collection);
}

void SearchReportDataManager::Clear() {
    _searchReportDataList.Clear();
    _campReportDataList.Clear();
}

void SearchReportDataManager::KeepFor(int userId) {
    // Resets the greeting rewards too, which `Clear` leaves alone. The id is set afterwards,
    // because the reset wipes it as well.
    if (userId != _userId) *this = {};
    _userId = userId;
}

List<SearchReportData> SearchReportDataManager::GetListOrderByWorldId() const {
    List<SearchReportData> reports = Reports();
    // Sorts a copy, so the stored order stays.
    reports.SortByDescending([](const SearchReportData& report) { return report._output._worldId; });
    return reports;
}

List<Shared<World>> SearchReportDataManager::GetMonsterList() const {
    List<Shared<World>> areas;
    for (const auto& [worldId, report] : _searchReportDataList) {
        if (report.HoldsMonster() && report.Area()->_findBossMonsterIdx < 1) areas.Add(report.Area());
    }
    return areas;
}
