#pragma once

#include "protocol/town/town_report_records.h"
#include "ui/popup/popup_base.h"

/// The town report: what the town earned since the last one and where from, what the dungeons brought in, each
/// facility's share, the special facilities' rewards, the week's standing and a word from the adviser.
class PopupReport : public Popup<PopupType::Report> {
public:
    enum class eTab { none, all, town, dungeon, specialFacility };

    void InitPopup(const ReportTownParamOutput& response, eTab tab);
    void UpdateTab(eTab tab);
    void UpdateNpc();
    void Message(Button& button) override;

    eTab Tab() const { return _tab; }

private:
    void ShowGold();
    void ShowDungeonGains();
    void ShowStanding();
    void ShowFacilities();
    void ShowDungeons();
    void ShowSpecialFacilities();

    ReportTownParamOutput _response;
    eTab _tab = eTab::none;
};

/// The result of the week: the income and rank against last week's, and the rank's reward.
class PopupReportCalculate : public Popup<PopupType::ReportCalculate> {
public:
    void InitPopup(const GetIncomeRankingReportParamOutput& reply);
    void Message(Button& button) override;

private:
    IncomeRankReportData _reportData;
    IncomeRankReportData _prevReportData;
    List<IncomeTopRankData> _topRankList;
};

/// The week's best three, whom the player may congratulate once each.
class PopupReportCongratulation : public Popup<PopupType::ReportCongratulation> {
public:
    void InitPopup(const IncomeRankReportData& reportData, const List<IncomeTopRankData>& topRankList);
    void DisableCelebrateBtn(int rank);
    void Message(Button& button) override;

private:
    List<IncomeTopRankData> _topRankList;
};

/// The change of the week's income in percent, and the words that judge it.
struct WeeklyIncomeChange {
    double percent = 0;
    int changeText = 0;
    int ratingText = 0;
};
WeeklyIncomeChange JudgeWeeklyIncome(std::int64_t profit, std::int64_t lastProfit);
