#pragma once

#include "platform/widgets/widgets.h"

class BaseCardToolTip;
struct ItemReportTownPramOutPutData;
struct ReportWorldCamp2ParamOutput;
struct SearchReportData;

namespace SearchReportView {

/// One tab of the report. The selected one is told of each result as it arrives; the others catch up in `Refresh`.
class ReportView : public ViewComponent {
public:
    virtual void Init(Node& tab, BaseCardToolTip& itemToolTip);
    void Switch(bool isOn);
    /// Rebuilds it from the store.
    virtual void Refresh() = 0;
    virtual void AddReport(const SearchReportData& report, bool isRebuild) {}
    virtual void AddCollection(const ReportWorldCamp2ParamOutput& collection) {}

protected:
    using Lines = List<ItemReportTownPramOutPutData>;

    /// Adds a row to the list "ScrollView", with a place name and item cards.
    View AddRow(std::string_view layout, int worldId, const std::string& place, const Lines& items);
    void ClearRows();
    /// Brings the greeting popup back after a battle that began in it.
    static void ReopenGreeting();

    Handle<BaseCardToolTip> _itemDropToolTip;

private:
    Handle<Node> _tap;
};

/// Everything that was found, summed over all areas and camps.
class ReportAllView : public ReportView {
public:
    void Init(Node& tab, BaseCardToolTip& itemToolTip) override;
    void Refresh() override;
    void AddReport(const SearchReportData& report, bool isRebuild) override;
    void AddCollection(const ReportWorldCamp2ParamOutput& collection) override;

private:
    void AddSites(const SearchReportData& report, bool isRebuild);
    void MergeItems(const Lines& items);
    void Arrange();

    int _dungeonCount = 0;
    int _monsterCount = 0;
};

/// A row for each explored area.
class ReportSearchView : public ReportView {
public:
    void Init(Node& tab, BaseCardToolTip& itemToolTip) override;
    /// With nothing stored yet it keeps what it shows.
    void Refresh() override;
    void AddReport(const SearchReportData& report, bool isRebuild) override;
};

/// A row for each collected camp.
class ReportCampView : public ReportView {
public:
    void Init(Node& tab, BaseCardToolTip& itemToolTip) override;
    /// With nothing stored yet it keeps what it shows.
    void Refresh() override;
    void AddCollection(const ReportWorldCamp2ParamOutput& collection) override;
};

}  // namespace SearchReportView
