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
    /// False when the view has no place for the report, which then is neither kept nor marked.
    virtual bool AddReport(const SearchReportData& report, bool isRebuild) { return true; }
    virtual bool AddCollection(const ReportWorldCamp2ParamOutput& collection) { return true; }

protected:
    using Lines = List<ItemReportTownPramOutPutData>;

    /// Replaces the rows of the list "ScrollView" with a hidden one for each area; the empty notice shows without any.
    void PrepareRows(std::string_view layout, const List<int>& worldIds);
    /// Shows the area's row with a place name and item cards; null when the area has no row.
    Node* FillRow(int worldId, const std::string& place, const Lines& items);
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
    bool AddReport(const SearchReportData& report, bool isRebuild) override;
    bool AddCollection(const ReportWorldCamp2ParamOutput& collection) override;

private:
    void AddSites(const SearchReportData& report, bool isRebuild);
    void MergeItems(const Lines& items);
    void Arrange();

    int _dungeonCount = 0;
    int _monsterCount = 0;
};

/// A row for each explored area: those stored, or, before anything is, those to collect when the view was made.
class ReportSearchView : public ReportView {
public:
    void Init(Node& tab, BaseCardToolTip& itemToolTip) override;
    /// With nothing stored yet it keeps what it shows.
    void Refresh() override;
    bool AddReport(const SearchReportData& report, bool isRebuild) override;
};

/// A row for each camp: those stored, or, before anything is, those to collect when the view was made.
class ReportCampView : public ReportView {
public:
    void Init(Node& tab, BaseCardToolTip& itemToolTip) override;
    /// With nothing stored yet it keeps what it shows.
    void Refresh() override;
    bool AddCollection(const ReportWorldCamp2ParamOutput& collection) override;
};

}  // namespace SearchReportView
