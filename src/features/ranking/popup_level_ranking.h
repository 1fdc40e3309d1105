#pragma once

#include "features/ranking/ranking_marks.h"
#include "ui/popup/popup_base.h"

/// The lords with the most honour this week, and the player's own standing.
class PopupLevelRanking : public Popup<PopupType::LevelRanking> {
public:
    void InitPopup();
    /// Fetches the week, or draws it from the kept rows when it has been fetched already.
    void Request();
    /// The answer of a fetch: keeps it and draws it.
    void UpdateList(const RankingMarks::Rows& rows);
    void UpdateList();
    /// A fetch failed.
    void ResetBlock();
    void Message(Button& button) override;

    /// The rows that the list shows, in its order.
    const RankingMarks::Rows& Listed() const { return _listed; }

private:
    void ShowMyRecord(const GetHonorRankingPramOutPutData* mine);

    Handle<ScrollView> _scrollView;
    RankingMarks::Rows _listed;
    bool _isUpdateBlock = false;
};
