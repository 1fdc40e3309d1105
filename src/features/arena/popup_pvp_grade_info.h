#pragma once

#include "ui/popup/popup_base.h"

struct DesignRankingModeData;

/// Every arena grade, the highest first, with the points that it takes and those that a new season starts from.
class PopupPvpGradeInfo : public Popup<PopupType::PvpGradeInfo> {
public:
    void InitPopup();
    void Message(Button& button) override;
    void updateList();
    /// The higher grade first.
    static bool gradeSort(const Shared<DesignRankingModeData>& a, const Shared<DesignRankingModeData>& b);

private:
    Handle<Node> _prefab;
    Handle<ScrollView> _scrollView;
    Handle<Grid> _grid;
};
