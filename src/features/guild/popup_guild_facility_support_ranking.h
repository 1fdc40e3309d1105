#pragma once

#include "state/records/agit.h"
#include "ui/popup/popup_base.h"

/// The players' guild hall support points of this week and of last week. Each week is asked for once and kept
/// until the title resets the rankings; this week's is asked for again after the player's own support.
class PopupGuildFacilitySupportRanking : public Popup<PopupType::GuildFacilitySupportRanking> {
public:
    enum class Tab { TabRanking, TabLastWeekRanking, Max };
    enum class eWeek { cur, prev, max };

    void InitPopup();
    void UpdateList(const List<GetAgitFacilityBuildSupportRankingPramOutPutData>& ranking);
    void ResetBlock();
    void Message(Button& button) override;

    static void ResetUpdate();
    static void ResetUpdateCur();

private:
    void ChangeTab(Tab tab);
    void Request();
    void UpdateList();

    Tab _curTab = Tab::Max;
    Handle<Node> _prefab;
    bool _isUpdateBlock = false;
};
