#pragma once

#include "state/records/rewards.h"
#include "state/records/world_camp.h"
#include "ui/popup/popup_base.h"

/// What a camp has brought in, or what was won from another player's camp base.
class PopupCampReport : public Popup<PopupType::CampReport> {
public:
    void InitPopup(const Shared<WorldCamp>& worldCamp, int resultCount,
                   const List<ItemReportTownPramOutPutData>& resultItemList);
    void InitPopupOtherCampBase(int campId, int resultCount, const List<Shared<Item>>& rewards);
    void Message(Button& button) override;

private:
    void ShowHaul(int campId, int level, int resultCount);
    void UpdateItemList(const OrderedMap<int, int>& itemList);

    /// Empty for another player's camp base.
    Shared<WorldCamp> _worldCamp;
};
