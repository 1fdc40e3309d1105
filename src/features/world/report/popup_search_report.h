#pragma once

#include "ui/popup/popup_base.h"

struct ReportWorldCamp2ParamOutput;
struct SearchReportData;
struct World;
struct WorldCamp;

namespace SearchReportView {
class ReportView;
}

/// Collects every finished exploration and camp, one request at a time, and sends the heroes out again. While the
/// store holds reports it only shows those.
class PopupSearchReport : public Popup<PopupType::SearchReport> {
public:
    void InitPopup();
    void ResultExploreWorld(const SearchReportData& report, bool foundCampBase);
    void ResultWorldCamp(const ReportWorldCamp2ParamOutput& collection);
    /// Redraws the selected tab, after the finds have changed.
    void UpdateReportState();
    void EndReportAfter(float seconds) { Delay(seconds, &PopupSearchReport::EndReport); }
    void ShowGeneralStoreAppear();
    void Message(Button& button) override;
    void OnDestroy() override;

private:
    template <class ViewClass>
    void AddView(std::string_view tab, std::string_view root);
    void SelectView(SearchReportView::ReportView& view);
    void ShowExplorePoints();
    void ShowButtons(bool isShown);

    static bool CanCollect();
    void NextReport();
    void CheckNext();
    void EndReport();
    void NoteEffects(const SearchReportData& report, bool foundCampBase);

    void GreetAll(Button& button);
    void GiveUpAll(Button& button);
    void CloseReport();

    List<Shared<World>> _reportWorld;
    List<Shared<WorldCamp>> _reportWorldCamp;
    Handle<SearchReportView::ReportView> _view;
    // The effects that play when the sequence has ended.
    bool _isCreateGeneralStore = false;
    bool _isCreateCampDiscovery = false;
    int _bossEncounterWorldId = 0;
    /// Set by "Close": the store is emptied once the popup is gone. Any other way out keeps the reports.
    bool _isDestroyReportData = false;
    /// When the last request left.
    double _prevReq = 0;
};
