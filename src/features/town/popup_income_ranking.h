#pragma once

#include "protocol/town/town_report_records.h"
#include "ui/popup/popup_base.h"

/// The players ranked by their town's income: this week, last week and this week by the turn. Each tab is fetched
/// once and kept for every later opening, until a return to the title or, for this week's tabs, the next town report.
class PopupIncomeRanking : public Popup<PopupType::IncomeRanking> {
public:
    enum class eWeek { cur, prev, cur_turn, max };
    using Rows = List<GetIncomeRankingPramOutPutData>;

    static void ResetUpdate();
    static void ResetUpdateCur();

    void InitPopup();
    void UpdateTab(eWeek tab);
    void Request();
    /// The answer of the tab that was asked for.
    void TakeRows(const Rows& rows);
    void UpdateList();
    void ResetBlock();
    void Message(Button& button) override;
    void OnDestroy() override;

    eWeek Tab() const { return _tab; }
    const Rows& Listed() const { return _listed; }

private:
    eWeek _tab = eWeek::max;
    bool _isUpdateBlock = false;
    Rows _listed;
    Handle<ScrollView> _scrollView;
};
