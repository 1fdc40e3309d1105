#pragma once

#include "ui/popup/popup_base.h"

class Item;

/// The books that greeting many monsters has won, and the monsters that are still waiting.
class PopupSearchReportGreeting : public Popup<PopupType::SearchReportGreeting> {
public:
    void InitPopup(const List<Shared<Item>>& books);
    /// From all areas while the monster report is open, and otherwise from the stored reports.
    void UpdateMonsterList();
    /// Lets the report bring this popup back after a battle.
    void SaveGreetingRewardItem();
    void Message(Button& button) override;

private:
    void QuickCatchMonster(Button& button);

    List<Shared<Item>> _rewardItemList;
};
